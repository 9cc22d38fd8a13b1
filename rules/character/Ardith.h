#pragma once
// The fire user: her kick of fire melts the ice women when she kicks for the player's side and burns
// or thaws the player's belongings; she burns what is thrown at her, drinks fire as healing, may
// rise again when she falls, and strikes with certain criticals (CriticalStrike.h).

#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"

class KickOfFire final : public CStrikeAttack {
public:
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    // The strike's rolls; a partner's landed kick on an ice woman then melts her with a blow of all
    // her hit points.
    bool Prepare() override;
    // The player's belongings may burn, and frozen ones thaw.
    void OnHit(IGameObj* target, const DamageResult& result) override;
    void LogHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly) override;
    void PushHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly,
                        float at) override;

    // The burn of the player's bag by the kicker's rank, and the thaw; the lines straight into the log.
    static void BurnBelongings(const CActor& kicker, CActor& player);
};

class Ardith final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // She rises again by chance (always when Unhinged), unless silenced.
    bool OnDying(const DeadInfo& death) override;
    // A partner drinks fire: its damage heals her instead.
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override;
    // Anything thrown at her but a White tag burns up.
    bool DeflectThrownItem(CCommandController& commands, IItemImpl& item, int rangeLeft,
                           float delay) override;

    // The chance in percent that she rises again, Unhinged aside.
    int RevivalChance() const;

private:
    bool IsSilenced() const;
    bool IsFire(const AttackInfo& attack, const DamageResult& result) const;
};
