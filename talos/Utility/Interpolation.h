#pragma once
// Curves through control points, evaluated on one segment at a time (t from 0 to 1 over the
// segment), in single precision. A path through c0 ... cm uses InterpolateQuadraticFirst(c0, c1,
// c2) on its first segment, InterpolateCatmullRom(c(i-1), ci, c(i+1), c(i+2)) on inner segments
// and InterpolateQuadraticLast(c(m-2), c(m-1), cm) on its last, per coordinate.

namespace Talos::Utility {

// The uniform Catmull-Rom spline between p1 (t = 0) and p2 (t = 1).
float InterpolateCatmullRom(float t, float p0, float p1, float p2, float p3);

// The quadratic through p0 at t = 0, p1 at t = 1 and p2 at t = 2, on its first segment.
float InterpolateQuadraticFirst(float t, float p0, float p1, float p2);

// The quadratic through p0 at t = -1, p1 at t = 0 and p2 at t = 1, on its last segment.
float InterpolateQuadraticLast(float t, float p0, float p1, float p2);

}  // namespace Talos::Utility
