#pragma once
// The hungry ghost: she floats through walls and over water, hunts a Lirabel before anyone else,
// skips an attack now and then to drift about, and snatches food to eat (Voracity.h).

#include "rules/behavior/ActorImpl.h"

class Ossiane final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // Three turns in ten she moves instead of attacking; else the usual decision.
    int DecideAttack() override;
    // Straight at a Lirabel she hunts; toward anyone else only half the time (a random step when
    // beside it or with no target).
    bool MoveStep() override;
    // A Lirabel is her most urgent foe while she keeps her wits.
    bool ClassifyAsEnemy(TargetClass& out, const CActor& other) const override;
    bool HasOwnTargetRule() const override { return true; }
};
