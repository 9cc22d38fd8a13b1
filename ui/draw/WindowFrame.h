#pragma once
// Nine-slice window frames: four corners at their own size, the edges and the centre stretched
// between them.

#include <array>

#include "talos/Graphics/GraphicsTypes.h"
#include "talos/Graphics/SpriteSink.h"

// Nine source rectangles: top-left, top, top-right, left, centre, right, bottom-left, bottom,
// bottom-right.
using NineSliceSet = std::array<Talos::Graphics::TaRect, 9>;

// The window skin's two frame sets, 3 x 3 cells of 24 pixels each.
extern const NineSliceSet kWindowFrameInner;  // top-left cell at (256, 72)
extern const NineSliceSet kWindowFrameOuter;  // top-left cell at (256, 0)

// The set stretched over (x, y, w, h), row by row, left to right. The corners keep the size of the
// top-left source, clamped to half the frame so a frame smaller than two corners never turns
// inside out.
void DrawNineSliceFrame(const NineSliceSet& set, Talos::Graphics::ISpriteSink& sink,
                        const Talos::Graphics::IDeviceTexture& texture, float x, float y, float w, float h);
// The window skin's inner, then outer set over the same rectangle.
void DrawWindowFrame(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& texture,
                     float x, float y, float w, float h);
