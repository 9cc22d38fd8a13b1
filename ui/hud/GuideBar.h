#pragma once
// The strip at the bottom right of the dungeon screen that names the buttons of the moment: one of
// twenty-two fixed guide sets, slid in and out in 0.2 s. Requests pass only while the guide bar is
// switched on (the ShowGuideBar setting, off by default).

#include <cstdint>
#include <span>

#include "talos/FontLib/BmpFont.h"
#include "talos/Graphics/SpriteSink.h"
#include "talos/Graphics/TextureCache.h"
#include "ui/draw/UiSprite.h"

// One key icon (or none) and its label.
struct GuideEntry {
    const Talos::Graphics::TaRect* icon = nullptr;
    const char* label = nullptr;
};

class GuideBar {
public:
    enum class State : std::int32_t { Hidden = 0, SlidingIn = 1, SlidingOut = 2, Shown = 3 };
    static constexpr int kSetCount = 22;
    static constexpr float kSlideSeconds = 0.2f;

    // Draws with the sink and the guide font (both outlive the bar; nothing is drawn without a
    // font); `enabled` tells whether requests pass.
    GuideBar(Talos::Graphics::ISpriteSink& sink, const Talos::FontLib::CBmpFont* font, const bool& enabled);

    // The image whose first texture the bar draws with; while null or loading nothing is drawn.
    void SetImage(const Talos::Graphics::TextureCacheEntry* image) { image_ = image; }
    // Asks for a set; nothing while the bar is switched off or for a number outside 0..21.
    void Show(int set);
    // Slides the bar out at once unless it is hidden; forgets the request.
    void Hide();
    void Update(float dt);
    void Draw() const;

    // The width of a set: per entry its icon, its label with spacing 2 and 4 more, then 16.
    static float MeasureSet(int set, const Talos::FontLib::CBmpFont& font);
    static std::span<const GuideEntry> EntriesOf(int set);

    State GetState() const { return state_; }
    int GetRequestedSet() const { return requested_; }
    int GetCurrentSet() const { return current_; }
    // The requested set, else the one on screen; -1 for none.
    int GetShownOrRequestedSet() const { return requested_ >= 0 ? requested_ : current_; }

private:
    void DrawAt(const Talos::Graphics::IDeviceTexture& texture, float x, float alpha) const;
    void DrawEntries(const Talos::Graphics::IDeviceTexture& texture, float x, float alpha) const;

    Talos::Graphics::ISpriteSink& sink_;
    const Talos::FontLib::CBmpFont* font_;
    const bool& enabled_;
    const Talos::Graphics::TextureCacheEntry* image_ = nullptr;
    State state_ = State::Hidden;
    int requested_ = -1;
    int current_ = -1;
    float timer_ = 0;
};
