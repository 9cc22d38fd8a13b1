#pragma once
// The shadow girl: her only attack is a covert strike that lands at half or full strength. From
// Rank02 on she fades from view (StealthEx) and back on a cycle, holds back one time in five inside
// rooms and wanders half at random.

#include <cstdint>

#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"

class CovertAttack final : public CStrikeAttack {
public:
    static constexpr float kFull = 1.0f;
    static constexpr float kHalf = 0.5f;

    CovertAttack();
    // Full or half strength by a draw, then the strike's own preparation.
    bool Prepare() override;
};

class Nimbra final : public IActorImpl {
public:
    // The voice line she rarely says as she fades.
    static constexpr int kRareFadeVoice = 3120;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    void OnAppear() override;
    // One turn of the fade cycle.
    void OnUpkeep() override;
    int DecideAttack() override;
    bool MoveStep() override;
    // The base record, then the fade counter (16 bits).
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;

    std::uint16_t GetFadeCounter() const { return fadeCounter_; }
    // The turns she stays in view before she fades, by rank and hit points.
    int VisibleSpan() const;

private:
    int RankIndex() const;
    void Fade();

    std::uint16_t fadeCounter_ = 0;
};
