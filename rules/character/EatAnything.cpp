/*
 * Takes one loose item from the target's bag, swallows it and heals the user, or kills her when
 * the item is an EchigoShort. Prepare draws the item into chosen_ and both execute forms work from
 * it, so Prepare has to run first. The shown form queues SwallowItem and Heal as timed calls among
 * the animations, while the hidden form calls them at once and posts its lines directly. In both
 * forms a guarded target ends the attack before anything is swallowed or healed.
 */
#include "rules/character/EatAnything.h"

#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/Corlis.h"
#include "rules/items/ItemLoss.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kAttackClip = 8;
// Times are in seconds: the bite falls at about 0.27, the gulp at 0.67 and the healing at 0.77, so
// the item is swallowed before its effect shows.
constexpr float kBite = 16.0f / 60.0f;
constexpr float kGulp = kBite + 0.4f;
constexpr float kHealing = kBite + 0.5f;

bool IsEchigoShort(const IItemImpl* item) {
    return item != nullptr && item->Category() == eItemCategory::Food &&
           item->Kind() == eFoodType::EchigoShort;
}

// The roles are turned round here: the user of the attack is the victim, and the target whose item
// she ate counts as the killer.
DeadInfo PoisonedBy(CActor& user, IGameObj* target, bool shown) {
    DeadInfo death;
    death.victim = &user;
    death.killer = target;
    death.visible = shown ? 1 : 0;
    death.attackKind = AttackFixed;
    death.attackId = static_cast<std::int16_t>(EatAnything::kKind);
    death.flags = 1;
    return death;
}

}  // namespace

EatAnything::EatAnything(Corlis& eater) : eater_(eater) {
    rangeType = RangeAdjacent;
    range = 1;
    useRate = 10;
}

// The stomach must hold fewer items than the rank number: at rank number 3, two items still allow
// a meal and three do not. At rank number 0 she can never use it.
bool EatAnything::CanUse(CActor* user) const {
    const CInventory* stomach = eater_.Stomach();
    return user != nullptr && user->GetStatus().hitPoints < user->GetStatus().maxHitPoints &&
           stomach != nullptr && static_cast<int>(stomach->Items().size()) < user->GetStatus().rank;
}

bool EatAnything::CanTarget(CActor* user, IGameObj* target) const {
    const CActor* player = AsActor(target);
    return user != nullptr && player != nullptr && player->GetStatus().category == eActorCategory::Player &&
           !LooseBagItems(*player).empty();
}

bool EatAnything::Prepare() {
    CSkillAttack::Prepare();
    // Cleared first, so that a target with nothing loose does not leave the item of an earlier use
    // in place.
    chosen_ = nullptr;
    const CActor* target = AsActor(GetTarget());
    if (target != nullptr) {
        const std::vector<IItemImpl*> loose = LooseBagItems(*target);
        if (!loose.empty()) {
            // The modulo needs a list that is not empty, which the test above ensures; with
            // nothing loose no random number is drawn.
            chosen_ = loose[GetActorWorld().GetRandom().Next() % loose.size()];
        }
    }
    return true;
}

// The returned text is also the verdict: callers take an empty string as "not guarded" and stop on
// any other.
std::string EatAnything::GuardLine(const CActor& user, const CActor& target) const {
    if (!target.HasOrb(SlotAll, eOrbType::GuardSteal)) {
        return {};
    }
    return std::string(user.GetDisplayName()) + "は" + target.GetDisplayName() +
           "からアイテムを奪い取ることができなかった";
}

// Reads chosen_ without a test, so callers must have ruled out null first.
std::string EatAnything::SwallowLine(const CActor& user) const {
    return std::string(user.GetDisplayName()) + "は" + chosen_->BuildDisplayName() + "を丸のみしてしまった！";
}

void EatAnything::ExecuteShown() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr || GetCommands() == nullptr) {
        ExecuteHidden();
        return;
    }
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
    PushFaceCall(target, user, kBite);
    PushAttackPose(user, true, kAttackClip, eSEType::SE0103, kBite);
    // With nothing to eat, the opening effect and the bite still play, but no item moves and
    // nobody is healed. The hidden form does nothing at all in this case.
    if (chosen_ == nullptr) {
        return;
    }
    if (const std::string guard = GuardLine(*user, *target); !guard.empty()) {
        PushLogMessage(guard, false, kBite);
        return;
    }
    PushLogMessage(SwallowLine(*user), false, kBite);
    FaceTarget(target, user);
    Append(new CCmdDamageAnim(target, false, kBite));
    Append(new CCmdIdleAnim(target, kGulp, true));
    // The item is bound now and swallowed when the bite lands; until then it is still where
    // Prepare found it.
    Append(new CCmdCallFunction(
        RunnableMethod<EatAnything, IItemImpl*>::Create(this, &EatAnything::SwallowItem, chosen_), kBite));
    // This test runs while the commands are being queued, before the call above has removed the
    // item, so reading its kind is still valid.
    if (IsEchigoShort(chosen_)) {
        Append(new CCmdDamageAnim(user, false, kGulp));
        PushDeadInfoCall(PoisonedBy(*user, target, true), kGulp);
        return;
    }
    if (IGameObj* potion = CreateEffectOn(*user, eEffectType::potion, 2, 50, 0)) {
        potion->SetAnchor(0.5f, 0.5f);
        potion->SetPriority(eGameObjPriority::Screen);
        Append(new CCmdPlayOneShotEffect(potion, kGulp));
    }
    // Queued half a second after the swallowing; the poisoned branch has already returned, so she
    // is never both healed and killed by one meal.
    Append(new CCmdCallFunction(RunnableMethod<EatAnything>::Create(this, &EatAnything::Heal), kHealing));
}

void EatAnything::ExecuteHidden() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr || chosen_ == nullptr) {
        return;
    }
    FaceTarget(user, target);
    if (const std::string guard = GuardLine(*user, *target); !guard.empty()) {
        PostMessage(guard, false);
        return;
    }
    PostMessage(SwallowLine(*user), false);
    // An EchigoShort swallowed unseen is gone as well as one swallowed in sight.
    const bool poisoned = IsEchigoShort(chosen_);
    // Whether the item is poisonous had to be read before this call, since it removes an
    // EchigoShort from the dungeon's items and chosen_ may not be read afterwards.
    SwallowItem(chosen_);
    if (!poisoned) {
        Heal();
    } else if (ITurnOrder* turns = CurrentTurnOrder()) {
        turns->AddDeadInfo(PoisonedBy(*user, target, false));
    }
}

void EatAnything::SwallowItem(IItemImpl* item) {
    CInventory* stomach = eater_.Stomach();
    CDungeonItemManager* items = GetDungeonItemManager();
    if (item == nullptr) {
        return;
    }
    // An EchigoShort never enters the stomach, so it takes up no room there.
    if (IsEchigoShort(item)) {
        if (items != nullptr) {
            items->RemoveItem(item, false);
        }
        return;
    }
    // This fixed limit of kMostSwallowed is separate from the rank limit in CanUse; at the limit
    // the item is not added.
    if (stomach != nullptr && stomach->Items().size() < static_cast<std::size_t>(kMostSwallowed)) {
        stomach->AddItem(item);
    }
}

void EatAnything::Heal() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    // Worked out when the call runs, not when it is queued: with 18 of 50 hit points left at that
    // moment, the heal is for 32. At full health no heal is resolved.
    const int missing = user->GetStatus().maxHitPoints - user->GetStatus().hitPoints;
    if (missing > 0) {
        ApplyResultToTarget(user, ResolveHealHit(user, user, AttackFixed, kKind, missing, 0));
    }
}
