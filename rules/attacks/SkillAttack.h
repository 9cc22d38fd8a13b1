#pragma once
// The light base of most character skills: it keeps the user, the target and a one-shot effect
// with its sound and pose, and leaves the hits and their pictures to each skill, offering the line
// targets, effects on cells and struck actors, and the kill registered when the picture reaches it.

#include "actor/battle/AttackMethod.h"
#include "world/DeadInfo.h"

class CSkillAttack : public CAttackMethod {
public:
    // The pose sound.
    static constexpr int kPoseSound = 8;

    // The effect, its scale and offsets and sound back to their defaults, and the pose for the
    // user's facing.
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    // The target alone is affected.
    bool Prepare() override;
    // The shown or the hidden execution of the skill.
    void Execute() override;

    // Every living actor but the user in range (and, for the adjacent and line ranges, in the
    // user's facing).
    virtual void CollectLineTargets();

    // The skill's effect on the object's cell with its sound, at the time.
    void PushCellEffect(IGameObj* object, float at);
    // The impact of the effect on a struck actor, with its sound (PushActorHitEffect).
    void PushHitEffect(IGameObj* actor, CCommandController* commands, int effect, float at);
    // Registers the death when the picture reaches the time.
    void PushDeadInfoCall(const DeadInfo& death, float at);
    // The actors of type 25 near the user.
    int CountNearbyType25Actors() const;

    int effect = -1;
    float effectScale = 1.5f;
    float effectX = 50;
    float effectY = 30;
    int effectSound = -1;
    int poseClip = 8;
    int poseSound = kPoseSound;

protected:
    virtual void ExecuteShown() {}
    virtual void ExecuteHidden() {}
};
