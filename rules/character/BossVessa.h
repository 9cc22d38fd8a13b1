#pragma once
// The ice boss: she throws blocks of ice (IceMass.h), casts a freezing ray (FrozenRay.h) and, as a boss
// or a partner, the great burst (GlacialBurst.h). A boss casts the burst at her first decision and at
// every 29th after it, counted by her freeze counter, which the saves keep; a partner casts it once,
// when badly hurt.

#include <cstdint>

#include "rules/behavior/ActorImpl.h"

class BossVessa final : public IActorImpl {
public:
    static constexpr int kBurstMethod = 3;
    static constexpr std::int32_t kRhythm = 30;

    using IActorImpl::IActorImpl;
    // The base record, then the freeze counter (4 bytes).
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    void SetupAttackMethods() override;
    // A boss attacks at once when the burst is due; otherwise its counter advances.
    int DecideAttack() override;
    // A boss whose burst is due casts it; every other step is the base's.
    bool AttackStep() override;
    // The counter back to 0 (the burst is due again), then the base's reset.
    void ResetDecision() override;

    std::int32_t GetFreezeCounter() const { return freezeCounter_; }
    // The burst was prepared: the counter advances.
    void CountCast() { ++freezeCounter_; }

private:
    bool IsBoss() const;
    bool BurstDue() const { return freezeCounter_ == 0 || freezeCounter_ >= kRhythm; }

    std::int32_t freezeCounter_ = 0;
};
