#pragma once
// The title menu's four sprite groups: animation images over the pictures of "menu_title.cat",
// placed by the title's sprite table. A group is shown or hidden as a whole; when it is shown,
// each of its pictures fades in and slides from the left into its place, one after the other.
//
// Group 0 is the menu with "start" lit, group 1 the menu with "quit" lit (each a row picture per
// entry), groups 3 and 2 the cursor beside "start" and beside "quit".

#include <array>
#include <cstdint>
#include <vector>

#include "talos/Graphics/AnimationImage.h"
#include "talos/Graphics/GraphicsTypes.h"

namespace Talos::Graphics {
class IAnimationImageSource;
class ITalosSpriteDraw;
}  // namespace Talos::Graphics

inline constexpr int kTitleSpriteGroups = 4;

// One picture of a group: a rectangle of a catalogue entry whose top left comes to rest at (x, y).
struct TitleSpriteEntry {
    std::uint32_t image = 0;
    Talos::Graphics::TaRect source;
    float x = 0;
    float y = 0;
    float delaySeconds = 0;  // after its group is shown, before the picture starts to come in
};

// The title's sprite table: the pictures of group 0 ... 3.
const std::vector<TitleSpriteEntry>& TitleSpriteTable(int group);

// How long a picture takes to come in, and from how far left it slides.
inline constexpr float kTitleFadeSeconds = 0.2f;
inline constexpr float kTitleSlidePixels = 48;

// The animation image of a table entry: keyed by the entry's catalogue entry, frame 0, with
// tracks that fade it in (linear) and slide it into place (easing out) after its delay.
Talos::Graphics::AnimationImage MakeTitleImage(const TitleSpriteEntry& entry);

// The four groups and which of them are shown.
class TitleSpriteGroups {
public:
    // Every group's images from the sprite table.
    TitleSpriteGroups();
    // Shows exactly the groups of the bit set (bit g for group g); a group that was hidden starts
    // coming in, one that stays shown goes on.
    void Show(std::uint32_t groups);
    std::uint32_t Shown() const { return shown_; }
    // Advances the shown groups.
    void Update(float dt);
    // Draws the shown groups in order with the pictures of the source.
    void Draw(Talos::Graphics::ITalosSpriteDraw& sprites,
              Talos::Graphics::IAnimationImageSource& images) const;
    const std::vector<Talos::Graphics::AnimationImage>& Images(int group) const;

private:
    std::array<std::vector<Talos::Graphics::AnimationImage>, kTitleSpriteGroups> groups_;
    std::uint32_t shown_ = 0;
};
