/*
 * Keeps an eye, a target, an up vector and a perspective, and builds both matrices afresh from
 * them on each call, so a setter takes effect at the next read. The reference on the graphics root
 * is held from constructor to destructor.
 */
#include "talos/Graphics/Camera.h"

#include <cmath>

#include "talos/Graphics/Graphics.h"

namespace Talos::Graphics {
namespace {

TaVector3 Subtract(const TaVector3& a, const TaVector3& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

TaVector3 Cross(const TaVector3& a, const TaVector3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

float Dot(const TaVector3& a, const TaVector3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The vector scaled to length 1; a zero vector stays zero.
TaVector3 Normalize(const TaVector3& v) {
    const float length = std::sqrt(Dot(v, v));
    if (length == 0) {
        return {0, 0, 0};
    }
    return {v[0] / length, v[1] / length, v[2] / length};
}

}  // namespace

TaCamera::TaCamera(ITalosGraphics* graphics) : graphics_(graphics) {
    if (graphics_ != nullptr) {
        graphics_->AddRef();
    }
}

TaCamera::~TaCamera() {
    if (graphics_ != nullptr) {
        graphics_->Release();
    }
}

void TaCamera::SetPerspective(float fov, float aspect, float nearPlane, float farPlane) {
    fov_ = fov;
    aspect_ = aspect;
    near_ = nearPlane;
    far_ = farPlane;
    flag_ = false;
}

TaMatrix4 TaCamera::GetProjectionMatrix() const {
    const float f = 1.0f / std::tan(fov_ / 2);
    TaMatrix4 m{};
    m[0] = f / aspect_;
    m[5] = f;
    // Depth runs from 0 at the near plane to 1 at the far one: with near 1 and far 10000, z = -1
    // gives 0 / 1 and z = -10000 gives 10000 / 10000. The two planes must differ.
    m[10] = far_ / (near_ - far_);
    m[11] = near_ * far_ / (near_ - far_);
    m[14] = -1;
    return m;
}

TaMatrix4 TaCamera::GetViewMatrix() const {
    const TaVector3 z = Normalize(Subtract(eye_, target_));
    // An up vector parallel to the line of sight makes this product zero, and the x and y rows
    // with it.
    const TaVector3 x = Normalize(Cross(up_, z));
    const TaVector3 y = Cross(z, x);
    TaMatrix4 m{};
    const TaVector3* rows[3] = {&x, &y, &z};
    for (int r = 0; r < 3; ++r) {
        const TaVector3& axis = *rows[r];
        m[r * 4 + 0] = axis[0];
        m[r * 4 + 1] = axis[1];
        m[r * 4 + 2] = axis[2];
        // Brings the eye to the origin; the default target then lies on the z axis at about
        // -243.5.
        m[r * 4 + 3] = -Dot(axis, eye_);
    }
    m[15] = 1;
    return m;
}

}  // namespace Talos::Graphics
