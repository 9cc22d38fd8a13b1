#pragma once
// The rules of putting a frame on the screen: which frames are drawn under the frame-skip
// setting, where the 1280 x 720 picture lands in the back buffer, and what a screenshot is called.

#include <cstdint>
#include <string>

#include "platform/Clock.h"
#include "talos/Graphics/GraphicsTypes.h"

// Counts the frames since the last drawn one: with a frame skip n > 0 one frame in n + 1 is drawn,
// the first after n skipped ones; with n <= 0 every frame.
class FrameSkipCounter {
public:
    // Called once for every frame that could be drawn; true when this one is drawn.
    bool ShouldDraw(std::int32_t frameSkip);
    void Reset() { skipped_ = 0; }

private:
    std::int32_t skipped_ = 0;
};

// The destination of the 1280 x 720 picture in a back buffer of width x height pixels: as large as
// it fits at 16:9, centred, with bars above and below or left and right.
Talos::Graphics::TaRect LetterboxRect(float width, float height);

// The file name of a screenshot taken at the time: "yyyymmdd-hhmmss" and ".png" or ".jpg"; a
// later shot of the same second takes a number n >= 2 as well: "yyyymmdd-hhmmss-n".
std::string ScreenshotFileName(const platform::LocalTime& time, bool png, int number = 1);
