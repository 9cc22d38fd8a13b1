/*
 * Works out which frames are drawn, where the picture lands and what a screenshot is called; only
 * the frame-skip count is kept between calls.
 */
#include "app/Presentation.h"

#include <cstdio>

namespace {

constexpr float kCanvasWidth = 1280.0f;
constexpr float kCanvasHeight = 720.0f;

}  // namespace

bool FrameSkipCounter::ShouldDraw(std::int32_t frameSkip) {
    if (frameSkip <= 0) {
        return true;
    }
    // With a skip of 2 the count runs 1, 2 (skipped), then 3, which draws and starts again from 0.
    if (++skipped_ <= frameSkip) {
        return false;
    }
    skipped_ = 0;
    return true;
}

Talos::Graphics::TaRect LetterboxRect(float width, float height) {
    // The result holds edges, not sizes: 1920 x 1200 gives a fitted height of 1080 and the
    // rectangle 0, 60, 1920, 1140.
    const float fittedHeight = width * kCanvasHeight / kCanvasWidth;
    if (height >= fittedHeight) {
        const float top = (height - fittedHeight) * 0.5f;
        return {0.0f, top, width, height - top};
    }
    const float left = (width - height * kCanvasWidth / kCanvasHeight) * 0.5f;
    return {left, 0.0f, width - left, height};
}

std::string ScreenshotFileName(const platform::LocalTime& time, bool png, int number) {
    char name[64];
    std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    std::string file = name;
    if (number > 1) {
        file += "-" + std::to_string(number);
    }
    return file + (png ? ".png" : ".jpg");
}
