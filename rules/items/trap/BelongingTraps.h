#pragma once
// The traps that harm what the victim carries or wears: rot spoils the player's food (and costs
// others their levels), the slip-on trap strips the equipment, rust wears a weapon or shield down
// (and weakens or softens others).

#include "rules/items/trap/TrapImpl.h"

class CRottenTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
    // One to five levels down (a rank for a rank-based enemy), by the actor's category.
    void LowerLevels(CActor* actor);

private:
    void SpoilFood(CCommandController& commands, CActor& player, float delay);
};

class CSlipOnTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;

private:
    void StripPlayer(CCommandController& commands, CActor& player, float delay);
};

class CRustTrap final : public CTrapImpl {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
};
