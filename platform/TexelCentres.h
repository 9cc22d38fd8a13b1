#pragma once
// Whether a textured quad samples every texel at its centre, so that the nearest texel draws the
// same picture as filtered texels.

#include <array>

namespace platform {

// A quad's corner on the target (pixels, edges on whole numbers) and in its texture (texels).
struct QuadCorner {
    double x, y;
    double u, v;
};

// True when the quad (corners in order round it) is an upright rectangle on whole pixels whose
// texture runs one texel a pixel along each side (mirrored or not), texel edges on pixel edges:
// each pixel's centre then falls on a texel's centre.
bool SamplesTexelCentres(const std::array<QuadCorner, 4>& corners);

}  // namespace platform
