#pragma once
// The memory eater: she eats a level out of the actor beside her (a weak enemy is erased outright)
// and turns herself into a Velkhorn; turned as an enemy, she copies the fighting values of another
// enemy of the floor.

#include "rules/attacks/SkillAttack.h"
#include "rules/behavior/ActorImpl.h"

class Ostrel final : public IActorImpl {
public:
    static constexpr int kPoseClip = 25;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};

class LevelDown final : public CSkillAttack {
public:
    static constexpr int kKind = 44;
    static constexpr int kUseRate = 20;

    LevelDown();

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    void Execute() override;

    // The level eaten out of the target, its lines straight into the log; `shown` marks the death of
    // an erased enemy as seen.
    static void EatHistory(CActor* user, IGameObj* target, bool shown);
};

class Transformation final : public CSkillAttack {
public:
    static constexpr int kKind = 45;
    static constexpr int kUseRate = 10;

    Transformation();

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    // Whether the player sees the user's cell.
    bool IsShown() const override { return IsUserVisible(); }
    void Execute() override;
};

// The actor becomes a Velkhorn; an enemy takes over the fighting values of another living enemy of
// the floor, picked at random.
void TransformIntoVelkhorn(CActor* actor);
