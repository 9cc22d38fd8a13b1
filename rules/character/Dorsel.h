#pragma once
// The spinning doll of misfortune: she strikes spinning (a partner hits the enemies around her),
// lets bad luck pour onto the actor beside her, and her spin may turn an item thrown at her aside.

#include "rules/behavior/ActorImpl.h"

class Dorsel final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // With a chance of 25 % a rank, the item drops at her feet or flies on toward the nearest actor
    // a straight walk from her reaches (a random direction when none).
    bool DeflectThrownItem(CCommandController& commands, IItemImpl& item, int rangeLeft,
                           float delay) override;

    // The direction the deflected item flies in.
    int ChooseDeflection() const;
};
