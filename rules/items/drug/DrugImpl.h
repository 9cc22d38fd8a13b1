#pragma once
// The base of every drug: drunk by its user, or thrown at an actor that then takes the same
// effect with the thrower as its source. Each kind implements its effect; the base holds the
// catalogue operations and the steps several kinds share.

#include "rules/items/effects/ConsumableItem.h"

class CActor;
class CCommandController;

class CDrugImpl : public CConsumableImpl {
public:
    std::string GetReading() const override;
    std::string GetDescription() const override;
    void Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) override;
    void OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) override;

    // The kind's effect on the target; the source is the thrower, null when drunk.
    virtual void DrinkEffect(CCommandController& commands, CActor* source, CActor& target, float delay) = 0;
    // What a WideRange share passes from the player to a partner besides the heal.
    virtual void SecondEffect(CCommandController& /*commands*/, CActor& /*user*/, CActor& /*partner*/,
                              float /*delay*/) {}

    // The attack id of the kind's hits, heals and deaths; −1 for the kinds that have none.
    int AttackId() const { return AttackIdOfKind(Kind()); }
    static int AttackIdOfKind(int kind);
    // The floor's clear sight: stealthy actors and traps show. The first time on a floor, the
    // player's TrapSearch seal may break (5 %).
    static void RevealTraps(CActor& actor);

protected:
    // The player drinking (or hit) below or at its maximum fullness gains 5, 15 with Edacity.
    static void PushFullnessGain(CCommandController& commands, const CActor& target, float delay);
    // The player's WideRange seals pass `amount` hit points (none when 0) and SecondEffect to the
    // partners they reach, with the seal's line even when none is near.
    void ShareWithWideRange(CCommandController& commands, CActor& user, int amount, float delay);
    // Whether the effect on the target is shown: the target, or the thrower, is seen.
    static bool IsShown(const CActor* source, const CActor& target);
    // The condition put on the target by the drug's hit (shown or made at once).
    void ConditionHit(CCommandController& commands, CActor* source, CActor& target, int condition,
                      float delay);
    // A hit of the strike power on the target (shown or made at once).
    void StrikeHit(CCommandController& commands, CActor* source, CActor& target, int power, float delay);
    // The poison creature dies of the drug, with the line.
    void Destroy(CCommandController& commands, CActor* source, CActor& target, const char* format,
                 float delay);
    // The poison creature loses a level, with the line.
    static void Weaken(CCommandController& commands, CActor* source, CActor& target, const char* format,
                       float delay);
};

// Whether the actor is one of the poison creatures (types 31 and 66).
bool IsPoisonCreature(const CActor& target);
// A poison creature that is not a boss and not silenced.
bool IsSusceptiblePoisonCreature(const CActor& target);
// Whether the target's power can fall: above 1 and no Antibody or Healthy carried.
bool CanLosePower(const CActor& target);
// The actor's power one lower, and the line that says so.
void LosePower(CActor* actor);
inline constexpr const char* kPowerLostLine = "%sはちからが<color = 255, 130, 140>%d</color>さがった！";
