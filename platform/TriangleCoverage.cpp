#include "platform/TriangleCoverage.h"

#include <algorithm>
#include <cstddef>

namespace platform {
namespace {

// Clipping a convex polygon by one plane adds at most one corner: three, one for the eye, four for
// the sides of the rectangle; room is left for rounding in near-degenerate triangles.
constexpr std::size_t kMostCorners = 16;
// The least w kept, so that the projection never divides by zero.
constexpr double kNearestW = 1e-9;

struct Point {
    double x, y;
};

template <class Corner>
struct Polygon {
    std::array<Corner, kMostCorners> corners{};
    std::size_t size = 0;
    void Add(const Corner& corner) {
        if (size < corners.size()) {
            corners[size++] = corner;
        }
    }
};

template <class Corner>
Corner Between(const Corner& from, const Corner& to, double share) {
    Corner between{};
    for (std::size_t i = 0; i < from.size(); ++i) {
        between[i] = from[i] + (to[i] - from[i]) * share;
    }
    return between;
}

Point Between(const Point& from, const Point& to, double share) {
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

// The part of the polygon where `inside` (a signed distance to a plane) is not negative.
template <class Corner, class Distance>
Polygon<Corner> Clip(const Polygon<Corner>& polygon, Distance&& inside) {
    Polygon<Corner> kept;
    for (std::size_t i = 0; i < polygon.size; ++i) {
        const Corner& from = polygon.corners[i];
        const Corner& to = polygon.corners[(i + 1) % polygon.size];
        const double fromDistance = inside(from), toDistance = inside(to);
        if (fromDistance >= 0) {
            kept.Add(from);
        }
        if ((fromDistance < 0) != (toDistance < 0)) {
            kept.Add(Between(from, to, fromDistance / (fromDistance - toDistance)));
        }
    }
    return kept;
}

Point Project(const ClipCorner& corner, const Viewport& viewport) {
    return {viewport.x + (corner[0] / corner[3] + 1) * 0.5 * viewport.width,
            viewport.y + (corner[1] / corner[3] + 1) * 0.5 * viewport.height};
}

Polygon<Point> Project(const Polygon<ClipCorner>& polygon, const Viewport& viewport) {
    Polygon<Point> projected;
    for (std::size_t i = 0; i < polygon.size; ++i) {
        projected.Add(Project(polygon.corners[i], viewport));
    }
    return projected;
}

bool Within(const Point& point, const PixelRect& bounds) {
    return point.x >= bounds.left && point.x <= bounds.right && point.y >= bounds.top &&
           point.y <= bounds.bottom;
}

Polygon<Point> ClipToRect(Polygon<Point> polygon, const PixelRect& bounds) {
    polygon = Clip(polygon, [&](const Point& point) { return point.x - bounds.left; });
    polygon = Clip(polygon, [&](const Point& point) { return bounds.right - point.x; });
    polygon = Clip(polygon, [&](const Point& point) { return point.y - bounds.top; });
    return Clip(polygon, [&](const Point& point) { return bounds.bottom - point.y; });
}

// Positive for corners running clockwise with rows going down.
double SignedArea(const Point* corners, std::size_t size) {
    double twice = 0;
    const Point* from = &corners[size - 1];
    for (std::size_t i = 0; i < size; ++i) {
        const Point& to = corners[i];
        twice += from->x * to.y - to.x * from->y;
        from = &to;
    }
    return twice / 2;
}

}  // namespace

double TriangleAreaOnTarget(const std::array<ClipCorner, 3>& corners, const Viewport& viewport,
                            const PixelRect& bounds) {
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top) {
        return 0;
    }
    // Most triangles lie wholly in front of the eye and within the rectangle: nothing to clip.
    if (std::all_of(corners.begin(), corners.end(),
                    [](const ClipCorner& corner) { return corner[3] >= kNearestW; })) {
        const std::array<Point, 3> projected{Project(corners[0], viewport), Project(corners[1], viewport),
                                             Project(corners[2], viewport)};
        if (std::all_of(projected.begin(), projected.end(),
                        [&](const Point& point) { return Within(point, bounds); })) {
            return SignedArea(projected.data(), projected.size());
        }
    }
    Polygon<ClipCorner> triangle;
    for (const ClipCorner& corner : corners) {
        triangle.Add(corner);
    }
    const Polygon<ClipCorner> seen =
        Clip(triangle, [](const ClipCorner& corner) { return corner[3] - kNearestW; });
    if (seen.size < 3) {
        return 0;
    }
    const Polygon<Point> onTarget = ClipToRect(Project(seen, viewport), bounds);
    return onTarget.size < 3 ? 0 : SignedArea(onTarget.corners.data(), onTarget.size);
}

}  // namespace platform
