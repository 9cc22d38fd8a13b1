/*
 * Drives the shared screen fade from a command. Update waits for the delay, then starts the fade
 * only if the screen fade is settled and the window is open; otherwise it stays until the running
 * fade settles.
 */
#include "command/FadeCommand.h"

#include "command/CommandServices.h"
#include "media/ScreenFade.h"

namespace {

// One colour byte as 0..1: 0x80 becomes 128 / 255, about 0.502.
float ByteOf(std::uint32_t argb, int shift) {
    return static_cast<float>((argb >> shift) & 0xff) / 255;
}

bool IsSettled(const ScreenFade& fade) {
    return fade.state == ScreenFade::kClear || fade.state == ScreenFade::kCovered;
}

}  // namespace

CCmdFade::CCmdFade(float delay, float duration, int mode, int drawMode, bool wait, std::uint32_t argb)
    : delay_(delay),
      duration_(duration),
      mode_(mode),
      drawMode_(drawMode),
      wait_(wait),
      color_{ByteOf(argb, 16), ByteOf(argb, 8), ByteOf(argb, 0), ByteOf(argb, 24)} {}

bool CCmdFade::Update(float dt) {
    ScreenFade* fade = GetCommandServices().fade;
    if (fade == nullptr) {
        return true;
    }
    const float clock = Tick(dt);
    if (clock < delay_) {
        return false;
    }
    // A fade in or out is started once; the covered state is renewed while the window is open.
    const bool mayStart = mode_ == Cover || !faded_;
    // With delay 1 and duration 0.5 the window is 1 to 1.5 s; if another fade settles at 1.6 s,
    // the command finishes without starting its own. A duration of 0 leaves no window at all.
    if (IsSettled(*fade) && clock < delay_ + duration_ && mayStart) {
        StartFade();
        return !wait_;
    }
    // Reached after the own fade has started, while another one runs, or once the window has
    // closed.
    return IsSettled(*fade);
}

void CCmdFade::StartFade() {
    ScreenFade& fade = *GetCommandServices().fade;
    fade.blendMode = static_cast<std::uint32_t>(drawMode_);
    switch (mode_) {
        case FadeIn:
            fade.Start(ScreenFade::kFadingIn, duration_, color_[0], color_[1], color_[2], fade.blendMode);
            break;
        case FadeOut:
            fade.Start(ScreenFade::kFadingOut, duration_, color_[0], color_[1], color_[2], fade.blendMode);
            break;
        case Cover:
            fade.Start(ScreenFade::kCovered, 0, color_[0], color_[1], color_[2], fade.blendMode);
            break;
        // An unknown mode leaves faded_ unset, though the blend mode has been written by then.
        default:
            return;
    }
    faded_ = true;
}
