#pragma once
// The flight of one sealing orb: between its start and end times the object spirals out from the
// centre, reaching 200 px at 30 % of the flight, drawing back to 30 px at 60 % and ending 720 px
// out, while it turns almost twice round from its base angle.

#include <array>

#include "command/Command.h"

class IGameObj;

class CSpiralOrbAnim final : public CTimedCommand {
public:
    CSpiralOrbAnim(IGameObj* orb, std::array<float, 2> centre, float baseAngle, float start, float end)
        : orb_(orb), centre_(centre), baseAngle_(baseAngle), start_(start), end_(end) {}
    int GetType() const override { return CmdRotation; }
    bool Update(float dt) override;

    // The orb's distance from the centre and its turn at the share of the flight (0 to 1).
    static float RadiusAt(float share);
    static float AngleAt(float share);

private:
    IGameObj* orb_;
    std::array<float, 2> centre_;
    float baseAngle_;
    float start_;
    float end_;
};
