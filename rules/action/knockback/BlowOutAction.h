#pragma once
// Knock-back (type 19): objects fly in a straight line by force, one in a direction or a group
// away from a centre. A flight ends at a wall, an actor or a solid terrain feature (hurting the
// blown actor and the one it hit), after the reach, or on turbulent air, which flings a floating
// actor to a random room. Objects of one direction fly one after another, nearest first; other
// directions fly at the same time.

#include <vector>

#include "actor/battle/DamageRecords.h"
#include "rules/action/Action.h"

class CActor;
class CCell;

struct BlowOutTarget {
    enum Flags : int {
        StoppedByWall = 0x1,
        HitActor = 0x2,
        HitLandform = 0x4,
        CaughtByAir = 0x8,
        SeenAtStart = 0x10,
        SeenAtEnd = 0x20,
        CollidedSeen = 0x40,
        SeenAtWarp = 0x80,
        Collisions = StoppedByWall | HitActor | HitLandform,
        Seen = SeenAtStart | SeenAtEnd | CollidedSeen | SeenAtWarp,
    };

    IGameObj* object = nullptr;
    int direction = 0;
    int flags = 0;
    IGameObj* collided = nullptr;
    CCell* startCell = nullptr;
    CCell* endCell = nullptr;
    CCell* warpCell = nullptr;
    int distance = 0;
    int cells = 0;
    float delay = 0;
    DamageResult result;
    DamageResult collidedResult;
};

class CBlowOutAction final : public CPresentedAction {
public:
    static constexpr float kSecondsPerCell = 0.05f;
    static constexpr float kCollisionPause = 0.5f;
    static constexpr float kAirLength = 0.8857143f;

    // One object in the direction. Without `forced` a heavy actor stands firm.
    CBlowOutAction(IGameObj* source, IGameObj* object, int direction, bool forced);
    // Every object away from the centre.
    CBlowOutAction(IGameObj* source, const TaPoint& centre, const std::vector<IGameObj*>& objects,
                   bool forced);

    int GetType() const override { return ActionBlowOut; }
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    const std::vector<BlowOutTarget>& GetTargets() const { return targets_; }

    int hitKind = 9;
    int attackId = 279;
    int reach = 10;
    int power = 10;
    bool ignoreTerrain = false;
    bool wallDamage = false;
    bool turbulentAir = true;
    // The player, when hurt by its flight, loses one random seal of its equipment as a dropped orb.
    bool knockOffSeal = false;

    // Deferred steps: the object onto the cell, onto its warp cell, and the end of the flights.
    void StepObject(IGameObj* object, CCell* cell);
    void MoveToWarpCell(IGameObj* object, CCell* cell);
    void ApplyResults(int index);
    void Conclude();
    // One of the seals attached to the player's weapon, shield and amulet, chosen at random, falls
    // from its cell as an orb; nothing without a seal.
    static void KnockOffSeal(CActor& player);

private:
    void AddTarget(BlowOutTarget target, bool forced);
    void ComputePaths();
    bool StopsAt(BlowOutTarget& target, CCell* current, CCell* next);
    void ComputeDamage();
    void Schedule();
    float Present(int index);
    void ApplyAtOnce(int index);
    std::vector<CCell*> Line(const BlowOutTarget& target) const;
    void Log(const BlowOutTarget& target, float at, bool immediate);

    IGameObj* source_;
    std::vector<BlowOutTarget> targets_;
};
