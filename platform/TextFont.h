#pragma once
// Text drawn with an outline font through a drawing device, for the engine's debug text: glyphs
// are rendered when first needed into a texture that the font keeps.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/DrawingDevice.h"

namespace platform {

class ITextFont {
public:
    virtual ~ITextFont() = default;
    // Draws the Shift-JIS text into the device's current target with its top-left corner at
    // (x, y), blended over what is there in the ARGB colour, not clipped, a new line after each
    // "\n"; the device's drawing state is left as it was. False when the device refuses to draw.
    virtual bool Draw(float x, float y, std::string_view text, std::uint32_t argb) = 0;
    // The distance of two lines in pixels.
    virtual int LineHeight() const = 0;
};

// A font of the face `height` pixels tall drawing through the device, which must outlive it. The
// game's faces are Japanese gothic faces, all served by the IPA Gothic font; null when its file is
// missing or cannot be read, or when the height is not positive.
std::unique_ptr<ITextFont> OpenTextFont(IDrawingDevice& device, int height, std::string_view face);

}  // namespace platform
