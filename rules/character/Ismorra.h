#pragma once
// The frail magician: she casts a paper tag's magic along her line, coughs, calls her assistants and,
// fused with one of them, chants for turns until the great explosion goes off. As an enemy she rests
// when weakened, may call for help when a hit brings her to half, and explodes when one leaves her
// at 30 % or below.

#include <cstdint>
#include <string>

#include "rules/behavior/ActorImpl.h"

class CCommandController;

class Ismorra final : public IActorImpl {
public:
    static constexpr int kChantClip = 25;
    static constexpr int kRestClip = 24;
    static constexpr int kMagicMethod = 1;
    static constexpr int kCoughMethod = 2;
    static constexpr int kSummonMethod = 3;
    static constexpr int kExplosionMethod = 4;
    static constexpr int kCoughPercent = 30;
    static constexpr const char* kGreatMagicianTitle = "大魔法使い";

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    void Update(float dt) override;
    int DecideAttack() override;
    bool AttackStep() override;
    void ResetDecision() override;
    // The fused assistant dies with her; an enemy set off by an explosion, and any other side's
    // Ismorra, explodes. Always true.
    bool OnDying(const DeadInfo& death) override;
    // Her own reaction: she reports her own death (death kind 15).
    bool OnCounter(const TurnReaction& reaction) override;
    void OnAttacked(const AttackInfo& attack, DamageResult& result) override;
    // The base record, then the fusion level, the chant counter (16 bits each) and the partner id.
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;

    // The assistant fused into her: a first fusion starts the chant, another strengthens it.
    void FuseWith(CActor& imbrel);
    // Ends the fusion; a partner's or boss's assistant, put to sleep (or under the condition), comes
    // back beside her.
    void Unfuse(int condition);
    void SetGreatMagicianName();
    // Puts the assistant back on a free cell near her; false when none is found or it is not seen.
    bool ReleaseImbrel(CCommandController& commands, IGameObj* imbrel);
    // An enemy, not impaired and not fused, at half of her hit points or below.
    bool IsWinded() const;

    // The turns of the chant at the current fusion level (the rank's length halved per level; 0 from
    // a shift of 31 on).
    int ChantLength() const;
    std::uint16_t GetFusionLevel() const { return fusionLevel_; }
    std::uint16_t GetChantCounter() const { return chantCounter_; }
    std::int32_t GetPartnerId() const { return partnerId_; }

private:
    void ClearFusion();
    void Chant();
    void PushMethod(int index);
    CActor* FindPartner() const;
    void RefuseKeptImbrel();
    void ReactAsEnemy(const AttackInfo& attack, const DamageResult& result);
    void SoftenHitWhileFused(const AttackInfo& attack, DamageResult& result);
    int RankIndex() const;

    std::uint16_t fusionLevel_ = 0;
    std::uint16_t chantCounter_ = 0;
    std::int32_t partnerId_ = -1;
};

// The table's value for the rank index (clamped to Rank01 … Rank06).
int IsmorraRankValue(const int (&table)[6], int rankIndex);
// The behaviour object of an Ismorra actor, or null.
Ismorra* AsIsmorra(const CActor& actor);
