#pragma once
// The story scene's backlog: the screen dimmed, at most three earlier lines of the text ring with
// the selected one marked, a scroll bar and a help row that slides in over 0.15 s. Lines count back
// from the newest (0); the view never goes newer than its lowest line, the one on display when it
// opened. Without its text ring it draws nothing.

#include <cstdint>

#include "text/RichTextBuffer.h"
#include "ui/menu/MenuScreen.h"

class AdvBacklogView {
public:
    static constexpr std::uint32_t kHelpSlidingIn = 0x1;
    static constexpr std::uint32_t kHelpHidden = 0x2;
    static constexpr int kShownLines = 3;
    static constexpr float kHelpSlideSeconds = 0.15f;

    explicit AdvBacklogView(IMenuScreen& screen) : screen_(screen) {}

    void SetText(const RichTextBuffer* ring) { text_ = ring; }
    // Lines and timer 0; the help-hidden flag stays.
    void Reset();
    // Opens on the line: lowest, first visible and selected all at it; the help row slides in.
    void Show(int line);
    // Up one older, down one newer, left three older, right three newer (repeated buttons).
    void MoveSelection();
    void Update(float dt);
    void Draw() const;

    // The number of lines the view can show: 1 when at most one, else up to three.
    int VisibleCount() const;

    std::int32_t lowestLine = 0;
    std::int32_t firstVisible = 0;
    std::int32_t selected = 0;
    std::uint32_t flags = 0;

private:
    void Select(int line);
    void DrawFrame(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin) const;
    void DrawThumb(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin) const;
    void DrawHelp(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin) const;

    IMenuScreen& screen_;
    const RichTextBuffer* text_ = nullptr;
    float timer_ = 0;
};
