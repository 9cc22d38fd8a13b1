#pragma once
// The sound-wave strike: a weapon strike made from where the user stands, its impact a sound wave;
// up to Rank03 it ignores the target's defence.

#include "rules/attacks/StrikeAttack.h"

class FlashAttack final : public CStrikeAttack {
public:
    static const StrikeEffect kWaveImpact;

    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
};
