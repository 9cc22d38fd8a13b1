#pragma once
// The title menu's four sprite groups: pictures of "menu_title.cat" placed by the title's sprite
// table. A group is shown or hidden as a whole; a shown group fades its pictures in.
//
// Group 0 is the menu with "start" lit, group 1 the menu with "quit" lit, groups 3 and 2 the
// cursor beside "start" and beside "quit".
//
// The pictures are drawn through ITitleSprite. The animation images of the animation system are
// meant to take its place (an image keyed by the catalogue entry of an image-resource manager over
// "menu_title.cat", at the entry's place, with a linear alpha track of kFadeSeconds); until they
// are part of the game, CatalogueTitleSprite draws the picture of the title's own texture cache
// with the same fade.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "talos/Graphics/GraphicsTypes.h"
#include "talos/Graphics/SpriteSink.h"
#include "talos/Graphics/TextureCache.h"

inline constexpr int kTitleSpriteGroups = 4;

// One picture of a group: a rectangle of a catalogue entry drawn with its top left at (x, y).
struct TitleSpriteEntry {
    std::uint32_t image = 0;
    Talos::Graphics::TaRect source;
    float x = 0;
    float y = 0;
};

// The title's sprite table: the pictures of group 0 ... 3.
const std::vector<TitleSpriteEntry>& TitleSpriteTable(int group);

class ITitleSprite {
public:
    static constexpr float kFadeSeconds = 0.2f;

    virtual ~ITitleSprite() = default;
    // Starts the fade-in from transparent.
    virtual void Play() = 0;
    virtual void Update(float dt) = 0;
    // Inside a draw callback; nothing while the picture is not loaded.
    virtual void Draw() = 0;
};

using TitleSpriteMaker = std::function<std::unique_ptr<ITitleSprite>(const TitleSpriteEntry&)>;

// A picture of the title's texture cache, drawn through the sprite sink.
class CatalogueTitleSprite final : public ITitleSprite {
public:
    // Either may be null: then nothing is drawn.
    CatalogueTitleSprite(const TitleSpriteEntry& entry, Talos::Graphics::TextureCacheEntry* picture,
                         Talos::Graphics::ISpriteSink* sprites)
        : entry_(entry), picture_(picture), sprites_(sprites) {}
    void Play() override { elapsed_ = 0; }
    void Update(float dt) override { elapsed_ += dt; }
    void Draw() override;

private:
    TitleSpriteEntry entry_;
    Talos::Graphics::TextureCacheEntry* picture_;
    Talos::Graphics::ISpriteSink* sprites_;
    float elapsed_ = 0;
};

// The four groups and which of them are shown.
class TitleSpriteGroups {
public:
    // Builds every group's pictures with the maker.
    explicit TitleSpriteGroups(const TitleSpriteMaker& maker);
    // Shows exactly the groups of the bit set (bit g for group g); a group that was hidden starts
    // its fade-in, one that stays shown goes on.
    void Show(std::uint32_t groups);
    std::uint32_t Shown() const { return shown_; }
    // Advances the shown groups.
    void Update(float dt);
    // Draws the shown groups in order.
    void Draw();

private:
    // Calls the visitor with every picture of the shown groups, in order.
    template <class Visitor>
    void ForEachShown(Visitor visit) {
        for (int group = 0; group < kTitleSpriteGroups; ++group) {
            if ((shown_ & 1u << group) != 0) {
                for (const std::unique_ptr<ITitleSprite>& sprite : groups_[static_cast<std::size_t>(group)]) {
                    visit(*sprite);
                }
            }
        }
    }

    std::array<std::vector<std::unique_ptr<ITitleSprite>>, kTitleSpriteGroups> groups_;
    std::uint32_t shown_ = 0;
};
