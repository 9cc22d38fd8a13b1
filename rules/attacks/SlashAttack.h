#pragma once
// The sword slash: the weapon strike with a rotating slash as its impact. Several characters strike
// with it as their basic attack.

#include "rules/attacks/StrikeAttack.h"

class SlashAttack final : public CStrikeAttack {
public:
    static const StrikeEffect kSlashImpact;

    // The strike's set-up with the slash as the normal impact; the critical impact stays the strike's.
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
};
