#pragma once
// The cloud-wrapped fighter: while she wears the cloud armour her punches hit harder and she may use
// her cloud skills; she gives the armour away with them and regains it after a number of rounds. An
// enemy without the armour attacks no one and heads for the nearest way out of its room.

#include <cstdint>

#include "rules/behavior/ActorImpl.h"

class Mabelle final : public IActorImpl {
public:
    static constexpr int kEnemyRegainRounds = 20;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // Counts the rounds without the armour and gives it back after the limit.
    void OnRoundStart() override;
    int DecideAttack() override;
    bool MoveStep() override;
    // The base record, then the rounds counted without the armour.
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;

    // The rounds after which she wears the armour again.
    int RegainLimit() const;
    std::int32_t GetBareRounds() const { return bareRounds_; }

private:
    bool IsBareEnemy() const;

    std::int32_t bareRounds_ = 0;
};
