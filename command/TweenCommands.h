#pragma once
// The commands that move a value of their target between a start and an end time: location along a
// line or an arc, scale, rotation, opacity and tint.

#include <array>
#include <cstdint>

#include "command/TargetCommand.h"

using Point2f = std::array<float, 2>;

// The easing kinds of the move, rotation and scaling commands: 1 smoothstep, 2 ease-in, 3 ease-out,
// any other value linear.
float EaseByKind(int kind, float t);

// A pair of values of the target eased from one to another (easing kinds of EaseByKind).
class CEasedPairCommand : public CRangeCommand {
protected:
    CEasedPairCommand(IGameObj* target, Point2f from, Point2f to, float startTime, float endTime, int easing)
        : CRangeCommand(target, startTime, endTime), from_(from), to_(to), easing_(easing) {}
    virtual void Set(IGameObj& target, const Point2f& value) = 0;

private:
    void ApplyAt(IGameObj& target, float progress) override;

    Point2f from_;
    Point2f to_;
    int easing_;
};

// The pixel position.
class CCmdMoveLocation final : public CEasedPairCommand {
public:
    CCmdMoveLocation(IGameObj* target, Point2f from, Point2f to, float startTime, float endTime, int easing)
        : CEasedPairCommand(target, from, to, startTime, endTime, easing) {}
    int GetType() const override { return CmdMoveLocation; }

private:
    void Set(IGameObj& target, const Point2f& at) override { target.SetPixelPosition(at[0], at[1]); }
};

// The scale.
class CCmdScaling final : public CEasedPairCommand {
public:
    CCmdScaling(IGameObj* target, Point2f from, Point2f to, float startTime, float endTime, int easing)
        : CEasedPairCommand(target, from, to, startTime, endTime, easing) {}
    int GetType() const override { return CmdScaling; }

private:
    void Set(IGameObj& target, const Point2f& scale) override { target.SetScale(scale[0], scale[1]); }
};

// A flight along an arc `height` pixels above the straight line at its middle.
class CCmdParabolicMove final : public CRangeCommand {
public:
    CCmdParabolicMove(IGameObj* target, Point2f from, Point2f to, float height, float startTime,
                      float endTime)
        : CRangeCommand(target, startTime, endTime), from_(from), to_(to), height_(height) {}
    int GetType() const override { return CmdParabolicMove; }

private:
    void ApplyAt(IGameObj& target, float progress) override;

    Point2f from_;
    Point2f to_;
    float height_;
};

class CCmdRotation final : public CRangeCommand {
public:
    CCmdRotation(IGameObj* target, float from, float to, float startTime, float endTime, int easing)
        : CRangeCommand(target, startTime, endTime), from_(from), to_(to), easing_(easing) {}
    int GetType() const override { return CmdRotation; }

private:
    void ApplyAt(IGameObj& target, float progress) override;

    float from_;
    float to_;
    int easing_;
};

// Opacity: easing out when it rises, in when it falls.
class CCmdSetAlpha final : public CRangeCommand {
public:
    CCmdSetAlpha(IGameObj* target, std::uint8_t from, std::uint8_t to, float startTime, float endTime)
        : CRangeCommand(target, startTime, endTime), from_(from), to_(to) {}
    int GetType() const override { return CmdSetAlpha; }

private:
    void ApplyAt(IGameObj& target, float progress) override;

    std::uint8_t from_;
    std::uint8_t to_;
};

// A flicker of the opacity between `base` and 1; the opacity stays as last set at the end.
class CCmdWiggle final : public CRangeCommand {
public:
    CCmdWiggle(IGameObj* target, float startTime, float endTime, float cycles, float amplitude, float base)
        : CRangeCommand(target, startTime, endTime), cycles_(cycles), amplitude_(amplitude), base_(base) {}
    int GetType() const override { return CmdWiggle; }

private:
    void ApplyAt(IGameObj& target, float progress) override;
    void ApplyEnd(IGameObj&) override {}

    float cycles_;
    float amplitude_;
    float base_;
};

// A colour as red, green, blue and alpha in 0..1.
using ColorF = std::array<float, 4>;

// The tint (red, green and blue; alpha unused) moved linearly.
class CCmdSetColor final : public CRangeCommand {
public:
    CCmdSetColor(IGameObj* target, const ColorF& from, const ColorF& to, float startTime, float endTime)
        : CRangeCommand(target, startTime, endTime), from_(from), to_(to) {}
    int GetType() const override { return CmdSetColor; }

private:
    void ApplyAt(IGameObj& target, float progress) override;

    ColorF from_;
    ColorF to_;
};
