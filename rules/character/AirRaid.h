#pragma once
// Drayce's shot: a burst of flame down the line she faces; its heat thaws what the player carries.

#include "rules/attacks/ShootAttack.h"

class AirRaid final : public CShootAttack {
public:
    AirRaid();

    // The strike's set-up, then both impacts become the flame burst.
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    // The player's own weapon healing; a hit on the player thaws its bag.
    void OnHit(IGameObj* target, const DamageResult& result) override;
};
