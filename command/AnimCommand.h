#pragma once
// The tween command: a track of keys, each adding a curve to one of six channels of its target
// (x and y offset, scale x and y, rotation, opacity). The channels are sums, so a track that leaves
// the scale at 1 carries a key of amplitude 1 on the scale channels.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "command/TargetCommand.h"

struct TweenKey {
    enum eChannel : std::uint8_t { X = 0, Y = 1, ScaleX = 2, ScaleY = 3, Rotation = 4, Alpha = 5 };
    // 0 the amplitude at once, 1 linear, 2 ease-in, 3 ease-out, 4 smoothstep, 5 pulse wave of the
    // period; other curves add nothing.
    enum eCurve : std::uint8_t { Constant = 0, Linear = 1, EaseIn = 2, EaseOut = 3, Smooth = 4, Pulse = 5 };

    std::uint8_t channel = X;
    std::uint8_t curve = Constant;
    float amplitude = 0;
    float period = 0;
    float startTime = 0;
    float endTime = 0;
    float clock = 0;
};

class CCmdAnim final : public CTargetCommand {
public:
    static constexpr int kChannelCount = 6;

    // The keys are copied; the anchor point (optional, x and y added to the position channels) must
    // outlive the command.
    CCmdAnim(IGameObj* target, float delay, const std::array<float, 2>* anchor,
             std::span<const TweenKey> keys)
        : CTargetCommand(target), delay_(delay), anchor_(anchor), keys_(keys.begin(), keys.end()) {}
    int GetType() const override { return CmdAnim; }
    bool Update(float dt) override;

private:
    // Advances every key and answers the channel sums; `running` tells whether a key has time left.
    std::array<float, kChannelCount> Advance(float dt, bool& running);
    void ApplyTo(IGameObj& target, const std::array<float, kChannelCount>& sums) const;

    float delay_;
    const std::array<float, 2>* anchor_;
    std::vector<TweenKey> keys_;
};
