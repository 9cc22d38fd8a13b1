#pragma once
// Numbers drawn from digit sprites of an atlas, right to left from the last digit.

#include <array>
#include <cstdint>

#include "talos/Graphics/GraphicsTypes.h"
#include "talos/Graphics/SpriteSink.h"

// Source rectangles of the digits 0 to 9.
using DigitRects = std::array<Talos::Graphics::TaRect, 10>;

extern const DigitRects kSmallDigitRects;   // 12 x 16, the menu texture's list digits
extern const DigitRects kAmountDigitRects;  // 15 x 20, the cash box's amount digits

// The value's last digit at (x, y) at the size of digit 0's rectangle, each further digit
// `advance` further left; at least one digit. A negative value draws as 0.
void DrawDigits(std::int64_t value, const DigitRects& digits, Talos::Graphics::ISpriteSink& sink,
                const Talos::Graphics::IDeviceTexture& texture, float x, float y, float advance);
// Nine amount digits with leading zeros, the last at (702, 375), 15 pixels apart.
void DrawAmountDigits(std::int64_t value, Talos::Graphics::ISpriteSink& sink,
                      const Talos::Graphics::IDeviceTexture& texture);
