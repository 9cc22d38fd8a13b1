/*
 * Turns requests from the actor rules into action objects on one action queue, so their effect
 * plays out when the queue reaches them and not inside the call. Each action is allocated with new
 * and its raw pointer handed to the queue. A request that lacks what it needs, such as a usable
 * counter method, an item manager, an event host or a map cell, pushes nothing, and only some of
 * the methods report that with false. The two overloads named Push serve different interfaces and
 * are told apart by their arguments.
 */
#include "rules/action/QueuedActorActions.h"

#include <algorithm>
#include <limits>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "rules/action/ActionManager.h"
#include "rules/action/AttackAction.h"
#include "rules/action/EventAction.h"
#include "rules/action/death/DemiseAction.h"
#include "rules/action/fire/BurnoutAction.h"
#include "rules/action/fire/DetonateAction.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/level/LevelUpAction.h"
#include "rules/action/level/ReviveAction.h"
#include "rules/attacks/CounterMethod.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/event/EventFiring.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"

namespace {

// The method a counter of the kind uses: the basic attack, except the player's own two counters
// (the second-to-last and the last method), which strike back with the value as their power. A
// player whose list does not end in the two counters has none to strike back with.
CAttackMethod* CounterMethodOf(const CActor& actor, int kind, int value) {
    const IActorImpl* impl = ActorImplOf(actor);
    if (impl == nullptr || impl->GetMethods().empty()) {
        return nullptr;
    }
    const auto& methods = impl->GetMethods();
    const bool player = actor.GetStatus().category == eActorCategory::Player;
    // An actor that is not the player ignores both kind and value, and the player falls back to
    // the first method for a kind other than 0 or 1.
    if (!player || (kind != 0 && kind != 1)) {
        return methods.front().get();
    }
    // With five methods, kind 0 gives index 3 and kind 1 gives index 4. For a list of one the
    // unsigned subtraction can wrap, so the index may be used only after the size test below.
    const std::size_t index = methods.size() - (kind == 0 ? 2 : 1);
    // At least three methods are required, so the basic attack at the front can never double as
    // one of the two counters.
    const bool counters = methods.size() >= 3 &&
                          dynamic_cast<const CPhysicalCounterMethod*>(methods[methods.size() - 2].get()) &&
                          dynamic_cast<const CPhysicalCounterMethod*>(methods.back().get());
    if (!counters) {
        return nullptr;
    }
    CAttackMethod* counter = methods[index].get();
    // The power is written into the actor's own method object, the same one the attack action is
    // given a pointer to.
    counter->fixedPower = value;
    return counter;
}

}  // namespace

bool QueuedActorActions::PushCounterAttack(CActor& actor, CActor& other, int kind, int value) {
    CAttackMethod* method = CounterMethodOf(actor, kind, value);
    // The range test takes the struck object first and the striking actor second, the reverse of
    // the action's constructor below.
    if (method == nullptr || !method->IsInRange(&other, &actor)) {
        return false;
    }
    auto* attack = new CAttackAction(&actor, &other, method);
    attack->SetCounter(true);
    return queue_.Push(attack);
}

bool QueuedActorActions::DropMoney(CActor& actor) {
    CDungeonItemManager* items = GetDungeonItemManager();
    IItemImpl* money =
        items != nullptr ? items->CreateItem(eItemCategory::Other, eOtherType::EndowedMoney) : nullptr;
    if (money == nullptr) {
        return false;
    }
    // The answer of the queue is not passed on: true means that the money item could be created.
    queue_.Push(new CDropItemAction(actor.GetCellPosition(), money, 0));
    return true;
}

void QueuedActorActions::PushRevive(CActor& actor, float delay, bool invincible) {
    auto* revive = new CReviveAction(&actor, nullptr, false, false);
    revive->SetInvincible(invincible);
    revive->SetStartDelay(delay);
    queue_.Push(revive);
}

bool QueuedActorActions::PushDemise(const std::vector<DeadInfo>& deaths) {
    // front() must not be called on an empty list, and a killer that is no actor casts to null, so
    // a demise can be queued without a taker.
    CActor* taker = deaths.empty() ? nullptr : dynamic_cast<CActor*>(deaths.front().killer);
    return queue_.Push(new CDemiseAction(deaths, taker));
}

void QueuedActorActions::PushKillExperience(CActor& killer, const std::vector<DeadInfo>& deaths) {
    queue_.Push(new CLevelUpAction(&killer, deaths));
}

void QueuedActorActions::PushLevelChange(CActor& actor, int steps) {
    queue_.Push(new CLevelUpAction(&actor, steps));
}

void QueuedActorActions::Push(CActor& actor, std::int64_t change) {
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
    // Clamping comes before the narrowing: 3000000000 becomes 2147483647, where a bare cast to a
    // 32-bit int would turn the gain into a loss of 1294967296.
    PushLevelChange(actor, static_cast<int>(std::clamp(change, kLowest, kHighest)));
}

void QueuedActorActions::PushEvent(CActor& actor) {
    PushObjectEvent(actor, eEventMode::TakeDamage, 0, 0);
}

void QueuedActorActions::PushTakeExpEvent(CActor& actor, int experience, int change) {
    PushObjectEvent(actor, eEventMode::TakeExp, experience, change);
}

void QueuedActorActions::PushObjectEvent(CActor& actor, int mode, int argumentC, int argumentD) {
    if (events_ == nullptr || actor.GetEvent(mode) == nullptr) {
        return;
    }
    // Creation can still yield null for an event the actor carries; otherwise ownership moves into
    // the action.
    if (std::unique_ptr<IEventImpl> event = CreateObjectEvent(*events_, actor, mode, argumentC, argumentD)) {
        queue_.Push(new CEventAction(&actor, std::move(event), nullptr));
    }
}

void QueuedActorActions::PushBurnOut(CActor& actor) {
    queue_.Push(new CBurnoutAction(&actor));
}

void QueuedActorActions::Push(CActor& exploding, TaPoint cell, int strength, int attackId) {
    CDungeonMap* map = GetActorWorld().GetMap();
    CCell* centre = map != nullptr ? map->GetCell(cell.x, cell.y) : nullptr;
    if (centre != nullptr) {
        queue_.Push(new CDetonateAction(&exploding, centre, strength, static_cast<short>(attackId), nullptr,
                                        nullptr));
    }
}
