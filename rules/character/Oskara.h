#pragma once
// The strong-armed thrower: a plain strike, a power-up she takes on her own at the end of her turn
// (OgrePower.h), and her throw of one actor at another or onto a trap (LongCast.h).

#include "rules/behavior/ActorImpl.h"

class Oskara final : public IActorImpl {
public:
    static constexpr int kPowerUp = 1;
    static constexpr int kThrow = 2;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // At the end of her turn she now and then powers up (always while Unhinged).
    void OnUpkeep() override;
};
