#include "platform/TexelCentres.h"

#include <cmath>

namespace platform {
namespace {

// Far below what a filter's weights resolve (a 256th of a texel), above the rounding of the
// transform's arithmetic.
constexpr double kTolerance = 1e-3;

bool IsWhole(double value) {
    return std::abs(value - std::round(value)) <= kTolerance;
}

bool Same(double a, double b) {
    return std::abs(a - b) <= kTolerance;
}

// The side from `from` to `to` runs along one axis on the target and the same axis in the
// texture, one texel a pixel.
bool IsUnscaledSide(const QuadCorner& from, const QuadCorner& to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double du = to.u - from.u, dv = to.v - from.v;
    const bool horizontal = Same(dy, 0) && Same(dv, 0) && Same(std::abs(du), std::abs(dx));
    const bool vertical = Same(dx, 0) && Same(du, 0) && Same(std::abs(dv), std::abs(dy));
    return horizontal != vertical;
}

}  // namespace

bool SamplesTexelCentres(const std::array<QuadCorner, 4>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QuadCorner& corner = corners[i];
        if (!IsWhole(corner.x) || !IsWhole(corner.y) || !IsWhole(corner.u) || !IsWhole(corner.v) ||
            !IsUnscaledSide(corner, corners[(i + 1) % corners.size()])) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
