#pragma once
// The trapper: she walks to the items of her room, stands on one and slings it at an actor within
// her reach (SlingItem.h): a hostile Mirelle pelts the player's side with whatever lies on the
// floor, a partner tosses items to the player and traps at the foes.

#include "rules/behavior/ActorImpl.h"

class Mirelle final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    int DecideAttack() override;
    bool AttackStep() override;
    std::optional<TaPoint> GetDestination() override;

private:
    // Not impaired and standing on an item she may sling.
    bool ReadyToSling() const;
    // The nearest actor the sling reaches, a Scapegoat beside her before any other; null for none.
    CActor* ChooseSlingTarget() const;
};
