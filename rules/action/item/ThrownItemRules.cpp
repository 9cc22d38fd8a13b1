/*
 * Puts a throw into the terms of the battle formulas and lets the target react to it. The rules
 * object keeps attacker and target in one context and fills in the item at each question, so it
 * serves a single pair and must not outlive them. The free functions treat an object that is no
 * actor as unable to catch or deflect.
 */
#include "rules/action/item/ThrownItemRules.h"

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"

ThrownItemRules::ThrownItemRules(CActor* thrower, IGameObj& target) {
    context_.attacker = thrower;
    context_.target = &target;
}

int ThrownItemRules::HitChance(const IItemImpl& item) {
    context_.item = &item;
    return CalcHitChance(context_, AttackThrow) ? 100 : 0;
}

int ThrownItemRules::Damage(const IItemImpl& item) {
    context_.item = &item;
    return CalcThrownItemDamage(context_);
}

int CatchChance(const IGameObj& target) {
    const CActor* actor = AsActor(&target);
    const int seals = actor != nullptr ? actor->CountOrb(SlotAll, eOrbType::Catch) : 0;
    // Two seals give 50 and four give 100, which HitTarget's draw of 0 to 99 cannot escape.
    return seals > 0 ? 25 + 25 * (seals - 1) : 0;
}

bool DeflectsThrownItem(CCommandController& commands, IGameObj& target, IItemImpl& item, int rangeLeft,
                        float delay) {
    // The conditions under which an actor cannot turn a thrown item aside.
    constexpr int kHelpless[] = {eConditionType::Trip,       eConditionType::Sleep,  eConditionType::Freeze,
                                 eConditionType::Sheltered,  eConditionType::Dozing, eConditionType::Slumber,
                                 eConditionType::Hibernation};
    CActor* actor = AsActor(&target);
    IActorImpl* behaviour = actor != nullptr ? ActorImplOf(*actor) : nullptr;
    if (behaviour == nullptr || behaviour->IsImpaired()) {
        return false;
    }
    for (int condition : kHelpless) {
        if (actor->HasCondition(condition)) {
            return false;
        }
    }
    // Asked last, since the behaviour is handed the command list and may act on it; a helpless
    // actor must not get that far.
    return behaviour->DeflectThrownItem(commands, item, rangeLeft, delay);
}
