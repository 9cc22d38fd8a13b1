#pragma once
// What text and icon drawing need of the sprite drawer: screen-aligned textured quads in pixels of
// the 1280 x 720 canvas, drawn inside a draw callback of the render queue while the drawer is begun.

#include <cstdint>

#include "talos/Graphics/GraphicsTypes.h"
#include "talos/Graphics/TextureMaker.h"

namespace Talos::Graphics {

// A colour of four channels from 0 to 1.
struct DrawColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

inline constexpr DrawColor kWhite{1, 1, 1, 1};

class ISpriteSink {
public:
    virtual ~ISpriteSink() = default;
    // Back to alpha blending, colour modulation and white.
    virtual void ResetStates() = 0;
    // The frame-buffer blend of the next quads (a SpriteBlendMode); kept by sinks without blending.
    virtual void SetBlendMode(std::uint32_t /*mode*/) {}
    // The colour that the next quads' texels are multiplied with.
    virtual void SetColor(const DrawColor& color) = 0;
    // Draws the source rectangle of the texture (in texels) into the destination rectangle.
    virtual void DrawTexture(const IDeviceTexture& texture, const TaRect& destination,
                             const TaRect& source) = 0;
    // As DrawTexture, turned by the angle (radians, clockwise on the screen) about its centre.
    virtual void DrawTextureRotated(const IDeviceTexture& texture, const TaRect& destination,
                                    const TaRect& source, float angle) = 0;
    // Fills the rectangle with the colour, blended by the current blend mode.
    virtual void FillRect(const DrawColor& color, const TaRect& rect) = 0;
};

}  // namespace Talos::Graphics
