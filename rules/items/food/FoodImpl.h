#pragma once
// The base of every food: eaten by the player it fills the stomach and may raise its maximum,
// partners with CherryPicking nibble a share, and a partner who loves sweets catches a thrown one.
// The kinds with an effect of their own derive from it and eat first.

#include "rules/items/effects/ConsumableItem.h"

class CActor;
class CCommandController;

class CFoodImpl : public CConsumableImpl {
public:
    std::string GetDisplayName() const override { return GetName(); }
    std::string GetReading() const override { return KindReading(Category(), Kind()); }
    const char* GetPlayerName() const override { return nullptr; }
    void Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) override;
    // A partner who loves sweets catches the food: no hit, and OnThrownHit heals it.
    bool ResolveThrowHit(ThrownHit& hit, IThrowFormulas& formulas) const override;
    void OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) override;
    bool CanBeCursed() const override;
    bool CanBake() const override;
    // A protected food never rots, nor do the baked and spoiled kinds.
    bool CanRot() const override;

    // The eating every food shares: true when the fullness or its maximum rose. Only the player's
    // stomach changes.
    bool Eat(CCommandController& commands, CActor& eater, float time);
    // The WideRange share of a food's heal to the partners (amount below 1: all they lost).
    void ApplyWideRangeRecovery(CCommandController& commands, CActor& eater, int amount, float time);
    // The attack id of the food's heals and hits.
    int AttackId() const { return 183 + Kind(); }

protected:
    // The kind's own effect after the eating.
    virtual void AfterEating(CCommandController& /*commands*/, CActor& /*eater*/, float /*time*/) {}

private:
    void PushNibbles(CCommandController& commands, CActor& eater, float time);
};

// A partner whose amulet holds Sweets (never under Mochel).
bool IsSweetsPartner(const CActor* actor);
// The recovery sprite and sound on an actor a food heals.
void PushFoodRecoveryEffect(CCommandController& commands, const CActor& actor, float time);
