#pragma once
// The timekeeper: she strikes, appears behind a target that one of her side already stands next to
// and strikes it at once, and throws knives. The player's and a partner's knives hit at once; anyone
// else's hang in the air and fall on the target some turns later (KnifeDrop.h).

#include <optional>

#include "actor/battle/AttackMethod.h"
#include "rules/behavior/ActorImpl.h"
#include "talos/Primitive/Point.h"

class Teleportaion final : public CAttackMethod {
public:
    static constexpr int kKind = 101;

    // Its reach grows with the owner's rank: 5, 10 and 15 cells by diamond distance up to Rank04,
    // anywhere from Rank05 on.
    explicit Teleportaion(int rank);

    int GetKind() const override { return kKind; }
    // The target stands with its back to a cell the user may enter, and (unless the user is a
    // neutral character) someone of the user's side stands next to it.
    bool CanTarget(CActor* user, IGameObj* target) const override;
    // The cell behind the target becomes the destination; false when there is none to enter.
    bool Prepare() override;
    void Execute() override;
    bool IsShown() const override;
    // A jump is seen when the user is, or when the destination it lands on is.
    static bool IsJumpShown(const CDungeonMap* map, const CActor* user, std::optional<TaPoint> destination);

    // Queues the user's basic attack on the target.
    void AttackAfterTeleport(CActor* user, IGameObj* target);
    std::optional<TaPoint> GetDestination() const { return destination_; }

private:
    std::optional<TaPoint> destination_;
};

class ThrowKnives final : public CAttackMethod {
public:
    static constexpr int kKind = 102;
    static constexpr int kClip = 25;

    // A player-side thrower's knives fly down a line and hit at once; anyone else's are thrown at an
    // adjacent target and fall later.
    explicit ThrowKnives(int category);

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    void Execute() override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }

private:
    bool HitsAtOnce() const;
    void ExecuteShown();
    void ExecuteHidden();
    void PushThrow();
    void PushImmediateHit();
    // The knives that fall later: a delayed call holding the ids and the strike power.
    void PostFallingKnives();
};

class Dorveth final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    // The strike and the teleport; the knives too, except for an enemy below Rank03.
    void SetupAttackMethods() override;
};
