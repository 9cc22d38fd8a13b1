#pragma once
// The shot of an archer: an arrow flies from the user along its facing and hits the first living
// actor in its way, at most ten cells off, with a flight picture as long as the distance flown.
// A partner's amulet may make it two or three arrows. Subclasses change what one hit does by
// overriding the two hit operations (the drug arrows), or the flight (the piercing arrow).

#include <array>
#include <optional>
#include <string>

#include "actor/battle/AttackMethod.h"
#include "talos/Primitive/Point.h"

class ArrowAttack : public CAttackMethod {
public:
    static constexpr int kRange = 10;
    // The flight, seconds per pixel of straight-line distance (100 pixels a cell).
    static constexpr float kFlightPerPixel = 0.0005f;

    // Reaches along the eight lines; the room-aware nearness grows with the user's rank.
    explicit ArrowAttack(int userRank);

    int GetKind() const override { return 0; }
    bool Prepare() override { return true; }
    void Execute() override;
    // The user is seen, or the line toward the target crosses a seen cell before anything stops it.
    bool IsShown() const override;

    // One arrow's hit on the target, presented from `at`; the hit points lost. A volley's lines go
    // to the backlog only.
    virtual int HitShown(CActor* target, float at, bool volley);
    // The same hit applied at once.
    virtual int HitHidden(CActor* target, bool volley);

    // What the arrow met and the seen stretch of its flight: the cell before the first seen one and
    // the last seen one.
    struct Flight {
        std::optional<TaPoint> firstSeen;
        std::optional<TaPoint> lastSeen;
        CActor* hit = nullptr;
    };
    Flight TraceFlight(int facing) const;
    // Arrows per use: a partner's plain shot counts the amulet's DoubleAttack and TripleAttack.
    int ShotCount() const;

protected:
    std::string FiredLine() const;
    // The arrow's picture along the seen stretch from `at`: from the border of the cell before it to
    // the pixel point `end` (both raised for a tall user); the arrival, or `at` when nothing of the
    // line is seen.
    float PushFlight(const Flight& flight, int facing, std::array<float, 2> end, float at, bool onTop);
    // The target standing beside the user turns to it.
    void FaceIfAdjacent(bool shown);
    // The user's shooting pose, seen; the time the arrow leaves.
    float PushShootingPose(bool voice);
    // `shots` arrows at the actor from `at`, each of several 0.08 s after the one before (`at`
    // moves on past them); the sum lost. The total line follows several arrows that took hit
    // points, unless `quiet`.
    int PushVolley(CActor* actor, int shots, float& at, bool volley, bool quiet);
    int LogVolley(CActor* actor, int shots, bool volley, bool quiet);
    void PushReportDeath(CActor* victim, float at);
    void ReportDeathNow(CActor* victim);

private:
    DamageResult ResolveHit(CActor& target, float at);
    void PushImpact(CActor& target, bool critical, float at);
};

// The rotation of an arrow flying in the direction (0 North … 7 NorthWest): West 0, turning on by a
// quarter of π a direction.
float ArrowRotation(int direction);
