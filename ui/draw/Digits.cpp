/*
 * Draws numbers by peeling off decimal digits from the right and copying a rectangle of the atlas
 * for each, with x moving left after every digit.
 */
#include "ui/draw/Digits.h"

using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::TaRect;

namespace {

constexpr DigitRects DigitRow(float left, float top, float width, float height, float step) {
    DigitRects rects{};
    for (int d = 0; d < 10; ++d) {
        rects[d] = TaRect{left + step * d, top, left + step * d + width, top + height};
    }
    return rects;
}

void DrawDigit(int digit, const DigitRects& digits, ISpriteSink& sink, const IDeviceTexture& texture, float x,
               float y) {
    // The size comes from digit 0, so the rectangles of a set must share one size. The digit
    // indexes the array and must lie between 0 and 9.
    const float width = digits[0].right - digits[0].left;
    const float height = digits[0].bottom - digits[0].top;
    sink.DrawTexture(texture, {x, y, x + width, y + height}, digits[digit]);
}

constexpr int kAmountDigitCount = 9;

}  // namespace

const DigitRects kSmallDigitRects = DigitRow(791, 320, 12, 16, 12);
const DigitRects kAmountDigitRects = DigitRow(802, 114, 15, 20, 15);

void DrawDigits(std::int64_t value, const DigitRects& digits, ISpriteSink& sink,
                const IDeviceTexture& texture, float x, float y, float advance) {
    std::uint64_t rest = value > 0 ? static_cast<std::uint64_t>(value) : 0;
    // The loop body runs before the test, so 0 still draws one digit. For 305 at x 100 with an
    // advance of 12, the 5 lands at 100, the 0 at 88 and the 3 at 76.
    do {
        DrawDigit(static_cast<int>(rest % 10), digits, sink, texture, x, y);
        rest /= 10;
        x -= advance;
    } while (rest != 0);
}

void DrawAmountDigits(std::int64_t value, ISpriteSink& sink, const IDeviceTexture& texture) {
    std::uint64_t rest = value > 0 ? static_cast<std::uint64_t>(value) : 0;
    float x = 702;
    // The count is fixed, so digits above the ninth are not drawn; the leftmost one stands at 582.
    for (int i = 0; i < kAmountDigitCount; ++i) {
        DrawDigit(static_cast<int>(rest % 10), kAmountDigitRects, sink, texture, x, 375);
        rest /= 10;
        x -= 15;
    }
}
