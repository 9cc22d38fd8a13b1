#pragma once
// The moon-mad rabbit: she shoots a beam, and her lunatic eye strikes whoever looks at her with a
// condition of her rank. From Rank03 on the eye drives a nearby player mad instead: the player does
// something with the bag that the player did not choose.

#include "actor/battle/AttackMethod.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"

// Her strike: the beam's impact with its own sound.
class BeamAttack final : public CStrikeAttack {
public:
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
};

class LunaticEye final : public CAttackMethod {
public:
    static constexpr int kKind = 124;
    static constexpr int kUseRate = 25;

    // A straight line of any length from Rank03 on, the actor beside her below that.
    explicit LunaticEye(int rank);

    int GetKind() const override { return kKind; }
    // Every actor meeting the gaze: on the line toward the chosen target as far as one can walk,
    // or only the chosen target beside her. Always true.
    bool Prepare() override;
    void Execute() override;
    bool IsShown() const override { return IsAreaShown(); }

    // The condition the gaze of a rank lays on whoever meets it.
    static int ConditionOfRank(int rank);
    // Whether the gaze drives the target mad rather than laying the condition: a player close
    // enough to a user of Rank03 or above, without a Convert shield or a Stability seal.
    static bool CanDriveMad(const CActor& user, const CActor& target);
    // The victim loses its turn to one item action it did not choose, or to a blow at whatever it
    // faces after turning at random.
    void DriveMad(CActor* victim);

private:
    void ExecuteShown(CActor& user);
    // Whether the actor looks back along the gaze coming from the user in the direction.
    static bool MeetsGaze(const CActor& actor, int direction);
};

class Calvassa final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
};
