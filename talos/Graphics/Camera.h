#pragma once
// The perspective camera of the renderer's fixed-function 3D layer: a right-handed projection and a
// look-at view, both built for column vectors (element (row, column) at index row x 4 + column);
// the graphics root transposes them when it sets them on the device.

#include <array>

#include "talos/Graphics/GraphicsTypes.h"

namespace Talos::Graphics {

using TaVector3 = std::array<float, 3>;

class ITalosGraphics;

class ITalosCamera : public ITalosRefCountObject {
public:
    virtual bool IsFlagSet() const = 0;
    virtual TaMatrix4 GetProjectionMatrix() const = 0;
    virtual void SetPerspective(float fov, float aspect, float nearPlane, float farPlane) = 0;
    virtual TaMatrix4 GetViewMatrix() const = 0;
};

class TaCamera final : public TaRefCounted<ITalosCamera> {
public:
    // References the root that made it (null: none).
    explicit TaCamera(ITalosGraphics* graphics = nullptr);
    // Releases the root.
    ~TaCamera() override;
    TaCamera(const TaCamera&) = delete;
    TaCamera& operator=(const TaCamera&) = delete;

    // The perspective: field of view in radians, aspect, near and far planes; clears the flag.
    void SetPerspective(float fov, float aspect, float nearPlane, float farPlane) override;
    // With f = 1 / tan(fov / 2): (0,0) f / aspect, (1,1) f, (2,2) far / (near - far),
    // (2,3) near far / (near - far), (3,2) -1; all others 0.
    TaMatrix4 GetProjectionMatrix() const override;
    // Rows (x, -x.eye), (y, -y.eye), (z, -z.eye), (0, 0, 0, 1) with z = normalize(eye - target),
    // x = normalize(up x z), y = z x x; a zero vector normalizes to zero, so an eye on its target
    // gives zero rotation rows instead of failing.
    TaMatrix4 GetViewMatrix() const override;

    float GetFov() const { return fov_; }
    void SetFov(float fov) { fov_ = fov; }
    float GetAspect() const { return aspect_; }
    float GetNear() const { return near_; }
    float GetFar() const { return far_; }
    const TaVector3& GetEye() const { return eye_; }
    void SetEye(const TaVector3& eye) { eye_ = eye; }
    const TaVector3& GetTarget() const { return target_; }
    void SetTarget(const TaVector3& target) { target_ = target; }
    const TaVector3& GetUp() const { return up_; }
    void SetUp(const TaVector3& up) { up_ = up; }
    // The flag is only stored and reported.
    bool IsFlagSet() const override { return flag_; }
    ITalosGraphics* GetGraphics() const { return graphics_; }
    void SetFlag() { flag_ = true; }

private:
    ITalosGraphics* graphics_;
    float fov_ = 0.785398163f;  // pi / 4
    float aspect_ = 4.0f / 3.0f;
    float near_ = 1;
    float far_ = 10000;
    bool flag_ = false;
    TaVector3 eye_{160, 90, 160};
    TaVector3 target_{0, 0, 0};
    TaVector3 up_{0, 1, 0};
};

}  // namespace Talos::Graphics
