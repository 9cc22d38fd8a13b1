#pragma once
// The commanding boss. As a Boss she commands the other Boss-category actors of her floor, her troops:
// she changes their formation (FormationChange.h), answers heavy losses with a war cry that revives
// them and banishes the partner that killed them, swaps places with a troop instead of dying, and
// strips the player's side of its buffs with a chilly wave every fifth decision (BresselCommands.h).
// As a partner she uses each formation once a floor, the last one when down to a third of her hit
// points. In every other category she strikes, throws her thunder and hacks (BresselStrikes.h,
// HackingCracking.h). The boss wears two auras.

#include <cstdint>
#include <vector>

#include "rules/behavior/ActorImpl.h"
#include "rules/character/BossAuras.h"

class BossBressel final : public IActorImpl {
public:
    // The boss's methods by index.
    enum BossMethod : int {
        BossThunder = 0,
        BossShipuuJin = 3,
        BossHajyoutate = 4,
        BossKyougeki = 5,
        BossHaisui = 6,
        BossBan = 7,
        BossChillyWave = 8,
        BossWarCry = 9,
        BossRevive = 10,
    };
    static constexpr int kPartnerHaisui = 6;
    static constexpr int kMostWarCries = 3;
    static constexpr int kWarCryLosses = 5;
    static constexpr int kPlanetJeqHit = 243;

    using IActorImpl::IActorImpl;
    // The base record, then a partner's formation bits, or the boss's counters, formation, war cries,
    // ban target and rear move.
    void Serialize(Serializer& out) const override;
    // Reads them back and wears the auras again; false when the record is short.
    bool Deserialize(Deserializer& in) override;
    void SetupAttackMethods() override;
    // A boss wears her auras; every category counts the troops.
    void OnAppear() override;
    void Update(float dt) override { auras_.Update(dt); }
    void DrawBehind(IActorCanvas& canvas, float x, float y) override { auras_.DrawBehind(canvas, x, y); }
    void DrawInFront(IActorCanvas& canvas, float x, float y) override { auras_.DrawInFront(canvas, x, y); }
    // A boss queues the chilly wave after every fifth decision, starting with the first.
    void OnUpkeep() override;
    int DecideAttack() override;
    bool MoveStep() override;
    bool AttackStep() override;
    // A boss with a troop left does not die: she queues the swap with one of them.
    bool OnDying(const DeadInfo& death) override;
    void ForgetTarget(std::vector<DeadInfo>& deaths) override;
    // A boss queues the reaction's formation and stands in formation 0.
    bool OnCounter(const TurnReaction& reaction) override;
    // A boss that survives a PlanetJeq hit regroups as ShipuuJin.
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override;
    // The auras taken off, the boss's state forgotten (the rear move kept), then the base's reset.
    void ResetDecision() override;

    // The living troops: the other Boss-category actors of the floor with hit points left.
    void CountTroops();
    int GetTroopCount() const { return troopCount_; }
    // A boss's formation 0..3, or a partner's bits of the formations used on the floor.
    int GetFormation() const { return formation_; }
    int GetActionCounter() const { return actionCounter_; }
    int GetDecisionCounter() const { return decisionCounter_; }
    int GetWarCries() const { return warCries_; }
    int GetChosenSkill() const { return chosenSkill_; }
    std::int32_t GetBanTarget() const { return banTarget_; }
    std::int32_t GetRememberedPartner() const { return rememberedPartner_; }
    bool IsRearMoveDone() const { return rearMoveDone_; }
    void MarkRearMoveDone() { rearMoveDone_ = true; }
    const BossAuras& GetAuras() const { return auras_; }

private:
    bool IsCategory(int category) const;
    int DecideAsBoss();
    bool AttackAsBoss();
    bool AttackAsPartner();
    bool BanChosenTarget();
    bool DefaultBossStep();
    // Queues the method of the index against the target (or none).
    bool Queue(int method, CActor* target = nullptr);
    std::vector<CActor*> LivingTroops() const;

    BossAuras auras_;
    std::uint8_t actionCounter_ = 0;
    std::uint8_t decisionCounter_ = 0;
    std::uint8_t formation_ = 0;
    std::uint8_t warCries_ = 0;
    std::uint8_t troopCount_ = 0;
    std::uint8_t bestKillBatch_ = 0;
    std::int8_t chosenSkill_ = -1;
    bool rearMoveDone_ = false;
    // Kept by object id: the partner may leave the floor before it is banished.
    std::int32_t rememberedPartner_ = -1;
    std::int32_t banTarget_ = -1;
};
