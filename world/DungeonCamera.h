#pragma once
// The dungeon camera: which part of the floor is on screen, in map pixels (100 per cell). It follows
// an object, locked to it or through a spring, shakes on request and gives the view rectangle that
// the map, the game objects and the visibility tests use.

#include <array>
#include <cstdint>

#include "map/GameObj.h"
#include "map/Layer.h"
#include "map/MapServices.h"

class CDungeonCamera final : public IMapCamera {
public:
    enum class eMode : std::int32_t { Free = 0, Follow = 1 };

    // In follow mode the follow step, while shaking the shake step; then the view origin. dt is the
    // frame time scaled by the game speed.
    void Update(float dt);
    // Free mode: the centre becomes (x, y). Follow mode: the target point, the previous one and the
    // centre become the followed object's pixel position, or (x, y) without one. Then the origin.
    void Reset(float x, float y);
    // Centre ± half the view size, the vertical pair minus the lift; the shake is not included.
    ObjRect GetViewRect() const override;
    // What the tile layers draw: the view rectangle and the origin (with the shake) as scroll position.
    LayerView GetLayerView() const;

    // A shake of amplitude A pixels over `duration` seconds with `swings` oscillations on each axis.
    // A duration of 0 or less shakes nothing; no swings leave the offsets at 0.
    void StartShake(float amplitude, float duration, int swings);

    // The object followed in follow mode (its pixel position); null follows the target point itself.
    void SetFollowed(const IGameObj* object) { followed_ = object; }
    void SetTargetPoint(float x, float y) { target_ = {x, y}; }
    void SetMode(eMode mode) { mode_ = mode; }
    // On: the centre moves towards the target by the spring; off: it sits on the target.
    void SetSmooth(bool smooth) { smooth_ = smooth ? 1 : 0; }
    void SetLift(float lift) { lift_ = lift; }
    void SetViewSize(int width, int height);
    void SetSpring(float stiffness, float velocityFactor);

    const std::array<float, 2>& GetCentre() const { return centre_; }
    const std::array<float, 2>& GetOrigin() const { return origin_; }
    const std::array<float, 2>& GetShakeOffset() const { return shakeOffset_; }
    bool IsShaking() const { return shaking_ != 0; }
    eMode GetMode() const { return mode_; }
    const IGameObj* GetFollowed() const { return followed_; }
    float GetLift() const { return lift_; }

private:
    void FollowStep(float dt);
    void ShakeStep(float dt);
    void UpdateOrigin();

    std::int16_t viewWidth_ = 1280;
    std::int16_t viewHeight_ = 720;
    float lift_ = 0;
    std::array<float, 2> centre_{0, 0};
    std::array<float, 2> origin_{0, 0};
    std::array<float, 2> target_{0, 0};
    std::array<float, 2> previousTarget_{0, 0};
    const IGameObj* followed_ = nullptr;
    float restDistance_ = 0;
    float stiffness_ = 10;
    float velocityFactor_ = 1;
    std::uint8_t smooth_ = 0;
    std::uint8_t shaking_ = 0;
    float shakeDuration_ = 0;
    float shakeElapsed_ = 0;
    float shakeAmplitude_ = 0;
    float shakePeriodX_ = 0;
    float shakePeriodY_ = 0;
    std::array<float, 2> shakeOffset_{0, 0};
    eMode mode_ = eMode::Free;
};
