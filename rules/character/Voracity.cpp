/*
 * Turns a snatched food into a meal with consequences for the eater. Execute faces the target and
 * fixes the bite time, EatOrRefuse decides whether a shield seal blocks the theft, ChooseMeal
 * picks the food, and Eat applies sleep, hibernation or death. The choice is made at once, as are
 * the robbed mark on a foe and the removal of a seal. The messages, the item's deletion and the
 * condition or death go through helpers or branches that queue commands at a given time when the
 * attack is shown, and act immediately when it is not.
 */
#include "rules/character/Voracity.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/status/ActorStatus.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/DirectionType.h"
#include "rules/action/ActorNotices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

// Names for a foe's imaginary food when no snack of its own is chosen. The draw takes its modulus
// from the array size, so a name added here needs only the declared length raised with it.
constexpr std::array<std::string_view, 38> kWaffles = {"でっかいワッフル", "おっきいワッフル",
                                                       "ワッフル",         "フルーツワッフル",
                                                       "ワッフルモドキ",   "どろどろワッフル",
                                                       "越後ショート",     "エクレア",
                                                       "シュークリーム",   "岩咲桜",
                                                       "こんがりワッフル", "黒焦げワッフル",
                                                       "焼きたけのこ",     "スモールワッフル",
                                                       "固いワッフル",     "まろやかワッフル",
                                                       "スターワッフル",   "解毒作用ワッフル",
                                                       "滋養強壮ワッフル", "霧幽境一辛いワッフル",
                                                       "なないろワッフル", "ゆっけ",
                                                       "ビーフジャーキー", "ゴーフル",
                                                       "やきいも",         "どら焼き",
                                                       "たい焼き",         "ホットケーキ",
                                                       "カステラ",         "バウムクーヘン",
                                                       "みるく饅頭",       "雪の便り",
                                                       "秋の月餅",         "うみねこ饅頭",
                                                       "たい焼き・希少種", "粘り気のある塊",
                                                       "なないろのなにか", "レバ刺"};

// A snack some actor types carry.
struct Snack {
    std::string_view name;
    // Compared with ActorStatus::type; a type may stand in several entries, as 44 and 67 do, and
    // then one of them is drawn.
    std::vector<int> types;
};

// The vectors inside need construction at run time, so the table is built once, on the first call,
// and shared afterwards.
const std::vector<Snack>& Snacks() {
    static const std::vector<Snack> snacks = {{"焼き芋", {34}},     {"点心", {67}},         {"タイヤ", {67}},
                                              {"あぶらあげ", {44}}, {"きつねうどん", {44}}, {"桃缶", {60}}};
    return snacks;
}

constexpr int kAttackClip = 8;
constexpr int kHurtVoice = 1;
constexpr int kSkillVoice = 3;
// Rank numbers (Rank01 = 0) from which she reaches into gap containers, a partner hibernates after
// eating, a partner grows Strong from it, and she eats a GuardSteal orb.
constexpr int kGapRank = 3;
constexpr int kHibernationRank = 3;
constexpr int kStrongRank = 4;
constexpr int kOrbEaterRank = 4;
// The lunge begins at about 0.267 s and the bite lands kBite later, at about 0.467 s, which is the
// `at` passed on to the meal.
constexpr float kStart = 16.0f / 60.0f;
constexpr float kBite = 0.2f;

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

// A null item counts as not rotten. A foe's snack is a name without an item, so eating one can
// never lead to the death branch.
bool IsRotten(const IItemImpl* item) {
    return item != nullptr && item->Category() == eItemCategory::Food &&
           (item->Kind() == eFoodType::JunkWaffle || item->Kind() == eFoodType::BurntWaffle);
}

// Food with a hidden enemy type of 0 or more is left out of the choice.
bool IsPlainFood(const IItemImpl& item) {
    return item.Category() == eItemCategory::Food && item.HiddenEnemyType() < 0;
}

// Joins the four parts without separators, so the particles and punctuation must come with
// `middle` and `tail`.
std::string Named(const CActor& user, std::string_view middle, const std::string& what,
                  std::string_view tail) {
    return std::string(user.GetDisplayName()) + std::string(middle) + what + std::string(tail);
}

}  // namespace

Voracity::Voracity() {
    rangeType = RangeAdjacent;
    range = 1;
    useRate = 20;
}

// Rank alone is not enough: a user off the player's side sleeps at any rank, and so does a missing
// user. On the player's side, rank index 2 still gives Sleep and 3 gives Hibernation.
int Voracity::AfterMealCondition() const {
    const CActor* user = GetUser();
    const bool hibernates =
        user != nullptr && user->IsPlayerSide() && user->GetStatus().rank >= kHibernationRank;
    return hibernates ? eConditionType::Hibernation : eConditionType::Sleep;
}

// An empty name is the signal for no meal, and EatOrRefuse tests the name, not the item, because a
// foe's snack has no item. The call changes state for a foe and draws random numbers, so it must
// run once per attack and not as a mere query.
Voracity::Meal Voracity::ChooseMeal(CActor& target) {
    Meal meal;
    if (target.IsPlayerSide()) {
        std::vector<IItemImpl*> foods;
        for (IItemImpl* item : target.Inventory().Items()) {
            if (IsPlainFood(*item)) {
                foods.push_back(item);
            }
            // Contents are asked for only on a Sukima item; the null check then covers every other
            // category as well as a container that yields none.
            const ItemContents* contents =
                item->Category() == eItemCategory::Sukima ? item->Contents() : nullptr;
            if (contents != nullptr && GetUser()->GetStatus().rank >= kGapRank) {
                // Inner foods join the same list as the loose ones, so each single food has the
                // same weight in the draw, whether it lies in the bag or in a container.
                std::copy_if(contents->Items().begin(), contents->Items().end(), std::back_inserter(foods),
                             [](const IItemImpl* inner) { return IsPlainFood(*inner); });
            }
        }
        if (!foods.empty()) {
            // The emptiness check above also keeps the modulus from being zero.
            meal.item = foods[Random().Next() % foods.size()];
            // The name is built now because the item may be removed before the message about it is
            // shown.
            meal.name = meal.item->BuildDisplayName();
        }
        return meal;
    }
    ActorStatus& status = target.GetStatus();
    // The flag marks a foe already robbed. The empty meal returned here makes the caller report
    // that nothing was found.
    if ((status.stateFlags & ActorStartledDrop) != 0) {
        return meal;
    }
    meal.name = "<icon = 3>";
    std::vector<std::string_view> snacks;
    // Snacks are considered only when this draw is true; otherwise the list stays empty and a
    // waffle is named. A foe of type 67 then gets one of its two snacks, while a type without an
    // entry gets a waffle either way.
    if (Random().NextBool()) {
        for (const Snack& snack : Snacks()) {
            if (std::find(snack.types.begin(), snack.types.end(), status.type) != snack.types.end()) {
                snacks.push_back(snack.name);
            }
        }
    }
    meal.name += snacks.empty() ? kWaffles[Random().Next() % kWaffles.size()]
                                : snacks[Random().Next() % snacks.size()];
    // Set as soon as a name is chosen, so a second attempt on the same foe comes back empty.
    status.stateFlags |= ActorStartledDrop;
    return meal;
}

void Voracity::Execute() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = target->GetCellPosition();
    // The turn happens even when nothing is shown, since facing is part of the actor's state and
    // not just of its animation.
    user->GetStatus().facing = static_cast<std::uint8_t>(
        VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y)));
    // Stays 0 for a hidden attack, where the helpers act at once and do not use the time.
    float at = 0;
    if (IsShownFlag() && GetCommands() != nullptr) {
        PushStopDashCall(target, 0);
        PushActorHitEffect(*GetCommands(), user, eEffectType::hatsudoY, 0);
        Append(new CCmdAttackAnim(user, false, kStart, kAttackClip));
        Append(new CCmdSystemVoice(user, kSkillVoice, kStart, false, false));
        at = kStart + kBite;
        Append(new CCmdDamageAnim(target, false, at));
        Append(new CCmdSystemVoice(target, kHurtVoice, at, false, false));
        Append(new CCmdIdleAnim(target, at + 0.3f, true));
    }
    EatOrRefuse(*user, *target, at);
}

// Chooses between a meal, a stolen seal and a refusal. Both failure messages and the stolen seal
// fall through to the idle animation at the end, while a meal returns early and leaves the rest to
// Eat.
void Voracity::EatOrRefuse(CActor& user, CActor& target, float at) {
    const bool shown = IsShownFlag() && GetCommands() != nullptr;
    // Only an actor of the Player category is protected by the seal; another member of the party
    // can be robbed even with one on its shield.
    const bool guarded = target.GetStatus().category == eActorCategory::Player &&
                         target.HasOrb(SlotShield, eOrbType::GuardSteal);
    if (!guarded) {
        const Meal meal = ChooseMeal(target);
        if (!meal.name.empty()) {
            Eat(user, target, meal, at);
            return;
        }
        Say(Named(user, "は", target.GetDisplayName(),
                  "のポケットをあさった。\nしかしワッフルは見つからなかった"),
            at);
    } else if (IItemImpl* shield = target.Shield(); shield != nullptr &&
                                                    user.GetStatus().rank >= kOrbEaterRank &&
                                                    !shield->HasEffectiveSeal(eOrbType::GuardSteal)) {
        // The seal goes immediately, even in a shown attack, whereas the message and the orb's
        // drop carry the time `at`.
        shield->RemoveSeal(eOrbType::GuardSteal);
        if (IItemImpl* orb = GetDungeonItemManager()->CreateItem(eItemCategory::Orb, eOrbType::GuardSteal)) {
            Say(Named(user, "は<icon = 8>", orb->GetName(), "印を奪い取ってたべた！"), at);
            // The new orb is handed to a drop action at the eater's own cell.
            PushItemActionParallel(new CDropItemAction(user.GetCellPosition(), orb, at));
        }
    } else {
        Say(Named(user, "は", target.GetDisplayName(), "からアイテムを奪えなかった"), at);
    }
    if (shown) {
        Append(new CCmdIdleAnim(&user, at + kBite, true));
    }
}

// Ends in one of two ways: sound food puts a condition on the eater, and rotten food kills her
// without applying any condition.
void Voracity::Eat(CActor& user, CActor& target, const Meal& meal, float at) {
    const bool shown = IsShownFlag() && GetCommands() != nullptr;
    if (!IsRotten(meal.item)) {
        if (shown) {
            if (IGameObj* bite = CreateEffectOn(target, eEffectType::boshoku, 1.5f, 50, -10)) {
                Append(new CCmdPlayOneShotEffect(bite, at));
            }
            Append(new CCmdPlaySE(eSEType::SE0104, at));
        }
        Say(Named(user, "は", meal.name, "を奪い取ってたべた！"), at);
        DeleteItem(meal.item, at);
        PutCondition(user, target, AfterMealCondition(), at + kBite);
        // Strong comes on top of the sleep or hibernation, at the same moment.
        if (user.IsPlayerSide() && user.GetStatus().rank >= kStrongRank) {
            PutCondition(user, target, eConditionType::Strong, at + kBite);
        }
        return;
    }
    // From here on everything, including the death, is timed one bite later than for sound food:
    // about 0.667 s instead of 0.467 s in a shown attack.
    at += kBite;
    if (shown) {
        if (IGameObj* rot = CreateEffectOn(user, eEffectType::kohagi, 1.5f, 50, -110)) {
            Append(new CCmdPlayOneShotEffect(rot, at));
        }
        Append(new CCmdDamageAnim(&user, false, at));
        Append(new CCmdPlaySE(eSEType::SE0302, at));
    }
    Say(Named(user, "は", meal.name, "を奪い取ってたべた！\nしかしワッフルは腐っていた！"), at);
    DeleteItem(meal.item, at);
    DeadInfo death;
    death.victim = &user;
    // The robbed actor is recorded as the killer, although it did nothing but carry the food.
    death.killer = &target;
    death.visible = shown ? 1 : 0;
    death.attackKind = AttackFixed;
    death.attackId = static_cast<std::int16_t>(kKind);
    death.flags = 1;
    if (shown) {
        // Queued at the same time as the collapse, so a shown death is not registered while the
        // lunge is still playing.
        Append(new CCmdCallFunction(RunnableFunctoin<DeadInfo>::Create(&RegisterDeath, death), at));
    } else {
        RegisterDeath(death);
    }
}

void Voracity::Say(const std::string& line, float at) {
    if (IsShownFlag() && GetCommands() != nullptr) {
        PushLogMessage(line, false, at);
    } else {
        PostMessage(line, false);
    }
}

// The roles are reversed from the attack: the robbed target is passed as the source and the eater
// as the one who receives the condition.
void Voracity::PutCondition(CActor& user, CActor& target, int condition, float at) {
    if (IsShownFlag() && GetCommands() != nullptr) {
        ApplyDamageWithCommands(*GetCommands(), &target, &user, AttackFixed, kKind, condition, -1, at, false,
                                false);
    } else {
        ApplyDamageAndLog(&target, &user, AttackFixed, kKind, condition, -1, false);
    }
}

// Does nothing for a foe's snack, which has no item behind it.
void Voracity::DeleteItem(IItemImpl* item, float at) {
    CDungeonItemManager* items = GetDungeonItemManager();
    if (item == nullptr || items == nullptr) {
        return;
    }
    if (IsShownFlag() && GetCommands() != nullptr) {
        // The item must stay alive until this queued call runs, so nothing else may delete it in
        // the meantime.
        Append(new CCmdCallFunction(RunnableMethod<CDungeonItemManager, IItemImpl*, bool>::Create(
                                        items, &CDungeonItemManager::RemoveItem, item, false),
                                    at));
    } else {
        items->RemoveItem(item, false);
    }
}
