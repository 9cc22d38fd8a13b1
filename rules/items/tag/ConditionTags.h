#pragma once
// The tags whose whole effect is one condition put on the target (or nothing but the puff): the
// condition, its duration by the number of sheets and the target, and a few additions of their own.

#include "rules/items/tag/TagImpl.h"

#define FESTA_CONDITION_TAG(Name)                                                             \
    class Name final : public CTagImpl {                                                      \
    public:                                                                                   \
        bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count, \
                       float delay) override;                                                 \
    }

// Quick for 2n..3n turns on the player's side, until the floor ends on the others; the player
// steps over a floor sheet without taking it.
class CAccelerateTag final : public CTagImpl {
public:
    bool Activate(CCommandController& commands, CActor* user, IGameObj* stepper, float delay) override;
    bool TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                   float delay) override;
};
// Slow until the floor ends on an enemy, for 20n turns on the others.
FESTA_CONDITION_TAG(CDecelerateTag);
// Freeze for 30n turns; a guard at its post cries out.
FESTA_CONDITION_TAG(CFreezeTag);
// Silence; a floating target meets its cell again once it lands.
FESTA_CONDITION_TAG(CSilenceTag);
// Scapegoat for 20n turns.
FESTA_CONDITION_TAG(CMimicTag);
// CounterGrudge, passing on 25n percent of the damage with two sheets or more.
FESTA_CONDITION_TAG(CCounterGrudgeTag);
FESTA_CONDITION_TAG(CCounterCurse);
// Revival for anyone but the player, who gets only the puff.
FESTA_CONDITION_TAG(CReviveTag);
// Only the puff and a start.
FESTA_CONDITION_TAG(COldBanknote);
// Weaken, and Soften, for 5n turns.
FESTA_CONDITION_TAG(CPowerlessTag);
FESTA_CONDITION_TAG(CSoftenTag);

#undef FESTA_CONDITION_TAG
