#pragma once
// The battle rules of an item thrown at an actor, shared by every way of throwing one: the hit roll
// and the damage formula of thrown items, and the chance that the target catches the item.

#include "actor/battle/DamageFormulas.h"
#include "item/model/ItemImpl.h"

class CActor;
class CCommandController;
class IGameObj;

class ThrownItemRules final : public IThrowFormulas {
public:
    ThrownItemRules(CActor* thrower, IGameObj& target);
    int HitChance(const IItemImpl& item) override;
    int Damage(const IItemImpl& item) override;
    const IGameObj* Target() const override { return context_.target; }

private:
    DamageContext context_;
};

// The chance in percent that the target catches the item: 25 for one Catch seal, 25 more for each
// further one; 0 for an object that is no actor.
int CatchChance(const IGameObj& target);
// Offers the item flying at the target to the target's behaviour to turn aside, with `rangeLeft`
// cells of its flight left, arriving `delay` seconds into the presentation; false when the target
// is no actor, is impaired or helpless (tripped, asleep, frozen, sheltered, dozing), or lets it come.
bool DeflectsThrownItem(CCommandController& commands, IGameObj& target, IItemImpl& item, int rangeLeft,
                        float delay);
