#pragma once
// The screen fade command: starts a fade of the game's screen fade at its delay, as long as no other
// fade runs and its own window (delay + duration) is still open; a command that meets a running fade
// waits for it. With the wait flag it stays until its fade has run out.

#include <array>
#include <cstdint>

#include "command/Command.h"

class CCmdFade final : public CTimedCommand {
public:
    // Modes: 1 fade in from the colour, 2 fade out to it, 3 covered at once; others start nothing.
    enum eMode : int { FadeIn = 1, FadeOut = 2, Cover = 3 };

    // The colour is an ARGB word (its alpha unused).
    CCmdFade(float delay, float duration, int mode, int drawMode, bool wait, std::uint32_t argb);
    int GetType() const override { return CmdFade; }
    bool Update(float dt) override;

private:
    // Writes the draw mode and starts the fade of the mode.
    void StartFade();

    float delay_;
    float duration_;
    int mode_;
    int drawMode_;
    bool wait_;
    std::array<float, 4> color_;  // red, green, blue, alpha
    bool faded_ = false;
};
