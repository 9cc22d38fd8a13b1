#pragma once
// A strike whose every hit is critical, announced before it lands.

#include "rules/attacks/StrikeAttack.h"

class CriticalStrike final : public CStrikeAttack {
public:
    static constexpr int kKind = 5;

    explicit CriticalStrike(int rate);

    int GetKind() const override { return kKind; }
    // The strike's set-up with a certain critical roll.
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    void ExecuteShown() override;
    void ExecuteHidden() override;
};
