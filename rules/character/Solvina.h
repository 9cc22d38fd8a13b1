#pragma once
// The strongwoman: now and then she calls up one of three auras (SolvinaSkills.h), and the aura
// decides what she can do. The red aura lets her smash in a combo that goes on until a blow misses,
// the blue one halves her defence but turns weapon hits aside, the yellow one makes her quick and
// lets her teleport beside a foe, strike and teleport back. The aura ends with her death, a decision
// reset or a silencing hit, and a partner's after six turns.

#include <array>
#include <cstdint>
#include <memory>

#include "map/Effect.h"
#include "rules/behavior/ActorImpl.h"

class SuperSolvina;

class Solvina final : public IActorImpl {
public:
    enum Aura : std::int32_t { NoAura = 0, RedAura = 1, BlueAura = 2, YellowAura = 3 };
    static constexpr int kAuraCount = 3;
    // Percent chance of calling an aura at an upkeep with an opponent in reach (always while Unhinged).
    static constexpr std::uint32_t kAuraPercent = 10;
    // A partner's aura ends once this many upkeeps have passed since it was called.
    static constexpr std::int32_t kPartnerAuraTurns = 5;
    // The method list's order.
    static constexpr std::size_t kKick = 0;
    static constexpr std::size_t kBoost = 1;
    static constexpr std::size_t kSmash = 2;
    static constexpr std::size_t kTeleport = 3;

    using IActorImpl::IActorImpl;

    // The base record, then the active aura and the aura turn counter.
    void Serialize(Serializer& out) const override;
    // False for a short record or an aura outside 0..3; the read aura is applied.
    bool Deserialize(Deserializer& in) override;
    void SetupAttackMethods() override;
    // The active aura's effect plays on, and is drawn over her figure.
    void Update(float dt) override;
    void DrawInFront(IActorCanvas& canvas, float x, float y) override;
    // Perhaps calls an aura; a partner's aura runs out.
    void OnUpkeep() override;
    bool OnDying(const DeadInfo& death) override;
    void ResetDecision() override;
    // The blue aura parries weapon hits; a silencing hit ends the aura.
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override;

    // Casts the aura skill at the nearest opponent in reach: the next aura is picked and applied at
    // once and shown when the presentation reaches it. False when she cannot, the chance fails or
    // nobody is in reach.
    bool TrySuperSolvina();
    // The aura becomes the pending one and is applied; it shows once activated.
    void PrepareAura(int aura);
    // The aura chosen by the last cast becomes the one shown.
    void ActivatePendingAura() { activeAura_ = pendingAura_; }
    // The skill rates, the parry state, the speed and the defence of the aura; for a number outside
    // 0..3 only the speed is recomputed.
    void ApplyAura(int aura);
    // No aura: everything back to how the method list left it.
    void ResetAura();

    std::int32_t GetActiveAura() const { return activeAura_; }
    std::int32_t GetPendingAura() const { return pendingAura_; }
    std::int32_t GetAuraTurns() const { return auraTurns_; }

private:
    // The three aura effects made anew (none without the owned effects' host).
    void InitAuraEffects();
    CEffect* ActiveAuraEffect() const;
    bool CanCallAura() const;
    CActor* NearestOpponentInReach(const SuperSolvina& boost) const;
    // One of the auras other than the active one, by the shuffle.
    void PickNextAura();
    void SetSkillRates(int smashRate, int teleportRate);

    std::int32_t activeAura_ = NoAura;
    std::int32_t pendingAura_ = NoAura;
    std::int32_t auraTurns_ = 0;
    std::int32_t savedBaseDefence_ = 0;
    // The base defence the last aura change set.
    std::int32_t appliedDefence_ = 0;
    std::array<std::unique_ptr<CEffect>, kAuraCount> auraEffects_;
};
