#pragma once
// The area a triangle covers on its target, from its corners in OpenGL's clip space: the part in
// front of the eye, projected through the viewport, within a rectangle of the target.

#include <array>

#include "platform/DrawingTypes.h"

namespace platform {

// A corner in clip space: x, y, z, w.
using ClipCorner = std::array<double, 4>;

// The area in pixels of the triangle's part with w > 0, placed on the target by the viewport
// (x and y of -1 at its left and top), within `bounds` (rows from the top); positive when the
// corners run clockwise as seen on the target, negative when counter-clockwise, 0 when it covers
// nothing. Depth does not clip.
double TriangleAreaOnTarget(const std::array<ClipCorner, 3>& corners, const Viewport& viewport,
                            const PixelRect& bounds);

}  // namespace platform
