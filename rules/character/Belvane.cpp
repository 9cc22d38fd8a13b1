/*
 * Turns things into food through two skills. Fertility works on an adjacent target and branches on
 * its category: a player's item becomes a waffle in the bag, a seal on a partner's amulet becomes
 * a waffle for the user, and an enemy becomes a dropped food. Harvest does the like to whatever
 * lies under the user's own feet. In both, Execute calls the static Change at once or queues it
 * behind the animation, so Change looks things up again when it runs. SetupAttackMethods installs
 * the pose clip both skills play and decides who gets which skill.
 */
#include "rules/character/Belvane.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/SoundCommands.h"
#include "item/carry/Inventory.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "item/model/PlainItem.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/SheetClips.h"
#include "rules/character/SlingItem.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kPoseRate = 12;
constexpr int kSkillVoice = 3;
constexpr int kTouchSound = 6;
constexpr float kPoseTime = 0.266667f;
constexpr float kChangeTime = 0.416667f;
constexpr float kHarvestIdle = 0.666667f;
// Rank indexes above which she changes things into the big waffle, and reaches into gap containers
// and partners' amulets.
constexpr int kBigWaffleAbove = 1;
constexpr int kGapContainerAbove = 2;
// Compared with >=, while the two limits above are compared with >. Gap containers and amulets
// therefore both open at index 3, the big waffle at index 2.
constexpr int kAmuletFromRank = 3;
// Counted per orb: one blocks half of the attempts, two block them all.
constexpr int kSkillGuardPercent = 50;
constexpr int kLitFloor = 0x08;

// The order matters: a rank draws from the front of this list, so moving an entry changes which
// ranks can make it. No count below may exceed the 16 entries.
constexpr std::array<int, 16> kHarvestFoods = {
    eFoodType::MockWaffle,        eFoodType::JunkWaffle,  eFoodType::Eclair,
    eFoodType::SmallWaffle,       eFoodType::HardWaffle,  eFoodType::MellowWaffle,
    eFoodType::PotatoWaffle,      eFoodType::DetoxWaffle, eFoodType::Waffle,
    eFoodType::BakedWaffle,       eFoodType::CreamPuff,   eFoodType::StarWaffle,
    eFoodType::NutritiousWaffle,  eFoodType::FieryWaffle, eFoodType::RainbowWaffle,
    eFoodType::HarvestMoonParfait};
// The leading foods each rank makes, Rank01 .. Rank05.
constexpr std::array<int, 5> kHarvestCounts = {2, 2, 8, 15, 16};

unsigned Draw() {
    return GetActorWorld().GetRandom().Next();
}

int RankOf(const CActor& actor) {
    return actor.GetStatus().rank;
}

bool IsBelvane(const CActor& actor) {
    return actor.GetStatus().type == eActorType::Belvane;
}

IItemImpl* MakeWaffle(int userRank) {
    CDungeonItemManager* items = GetDungeonItemManager();
    const int kind = userRank > kBigWaffleAbove ? eFoodType::BigWaffle : eFoodType::Waffle;
    return items != nullptr ? items->CreateItem(eItemCategory::Food, kind) : nullptr;
}

bool BagHoldsFood(const CActor& actor) {
    return std::any_of(actor.Inventory().Items().begin(), actor.Inventory().Items().end(),
                       [](const IItemImpl* item) { return item->Category() == eItemCategory::Food; });
}

bool AmuletHasSeal(const CActor& actor) {
    const IItemImpl* amulet = actor.Amulet();
    return amulet != nullptr && !amulet->Seals().empty();
}

void Log(const std::string& line) {
    PostMessage(line, false);
}

// The list is built again here because the bag may have changed since the target was chosen. An
// ItemProtection orb ends the attempt without a message, an empty list with one.
void ChangePlayerItem(const CActor& user, CActor& player) {
    if (player.HasOrb(SlotAll, eOrbType::ItemProtection)) {
        return;
    }
    const std::vector<IItemImpl*> items = Fertility::ChangeableItems(player, RankOf(user));
    if (items.empty()) {
        Log("ワッフルに変えるためのアイテムがない！");
        return;
    }
    IItemImpl* old = items[Draw() % items.size()];
    // The name is taken before the replacement; afterwards the old item is not read again.
    const std::string oldName = old->BuildDisplayName();
    const int kind = RankOf(user) > kBigWaffleAbove ? eFoodType::BigWaffle : eFoodType::Waffle;
    IItemImpl* food = player.Inventory().ReplaceWith(*old, eItemCategory::Food, kind);
    if (food != nullptr) {
        Log(Format("%sは%sを\n%sに変えた！", NameOf(user), oldName.c_str(),
                   food->BuildDisplayName().c_str()));
    }
}

void ChangePartnerSeal(CActor& user, CActor& partner) {
    const int guards = partner.CountOrb(SlotAmulet, eOrbType::SkillGuard);
    // The draw runs from 0 to 99: with no orb nothing is below 0, with one orb 0 to 49 block the
    // change, with two every draw is below 100. The cast keeps the comparison signed.
    if (static_cast<int>(Draw() % 100) < guards * kSkillGuardPercent) {
        return;
    }
    IItemImpl* amulet = partner.Amulet();
    if (amulet == nullptr || amulet->Seals().empty()) {
        return;
    }
    const auto position = static_cast<int>(Draw() % amulet->Seals().size());
    // The food is made before the seal is touched, so a failed creation costs the partner nothing.
    IItemImpl* food = MakeWaffle(RankOf(user));
    if (food == nullptr) {
        return;
    }
    // The seal has to be read before RemoveSealAt, after which the position no longer points to
    // it.
    const std::string seal =
        KindName(eItemCategory::Orb, amulet->Seals()[static_cast<std::size_t>(position)]);
    Log(Format("%sは<icon = 12>%sを\n%sに変えた！", NameOf(user), seal.c_str(),
               food->BuildDisplayName().c_str()));
    amulet->RemoveSealAt(position);
    user.AddItem(food);
}

// The enemy is removed only once there is a food to leave in its place; if none can be made it
// stays on the floor. Its name and cell are read before the removal, and callers must not use the
// enemy afterwards.
void ChangeEnemy(const CActor& user, CActor& enemy) {
    Log(Format("%sは%sをにぎった！", NameOf(user), NameOf(enemy)));
    IItemImpl* food = waffle_harvest::DrawFood(RankOf(user));
    CDungeonMap* map = GetActorWorld().GetMap();
    if (food == nullptr || map == nullptr) {
        return;
    }
    Log(Format("%sは秋のちからにより%sになった！", NameOf(enemy), food->BuildDisplayName().c_str()));
    QueueBehaviorAction(new CDropItemAction(enemy.GetCellPosition(), food, 0));
    map->RemoveObject(enemy);
}

// Goods for sale, stairs and two further categories are refused, other things that are not traps
// are accepted. A trap passes when it is not a Warp trap and is either discovered or on a floor
// with the lit flag.
bool MayHarvest(const IItemImpl& item) {
    const int category = item.Category();
    if (item.IsForSale() || category == eItemCategory::Other || category == eItemCategory::Power ||
        category == eItemCategory::Stair) {
        return false;
    }
    if (category != eItemCategory::Trap) {
        return true;
    }
    const bool lit = (GetActorWorld().GetFloorFlags() & kLitFloor) != 0;
    return item.Kind() != eTrapType::Warp && (!item.IsUndiscoveredTrap() || lit);
}

}  // namespace

namespace waffle_harvest {

// Ranks outside the table are clamped to its ends: -1 gives 2 foods, 7 gives 16.
int FoodCountForRank(int rank) {
    return kHarvestCounts[static_cast<std::size_t>(std::clamp<int>(rank, 0, kHarvestCounts.size() - 1))];
}

// The count is at least 2, so the modulo is always defined. Rank index 2 draws among the first 8
// foods, MockWaffle to DetoxWaffle; index 3 reaches everything but the last. Null comes back
// without an item manager, so callers have to check.
IItemImpl* DrawFood(int rank) {
    CDungeonItemManager* items = GetDungeonItemManager();
    const auto index = static_cast<std::size_t>(Draw() % static_cast<unsigned>(FoodCountForRank(rank)));
    return items != nullptr ? items->CreateItem(eItemCategory::Food, kHarvestFoods[index]) : nullptr;
}

}  // namespace waffle_harvest

Fertility::Fertility() {
    rangeType = RangeAdjacent;
    range = 1;
}

// CanTarget and ChangePlayerItem both ask this method, so choosing a target and changing an item
// follow one rule. Equipped items and the Other category are left out, gap containers too up to
// rank index 2.
std::vector<IItemImpl*> Fertility::ChangeableItems(const CActor& player, int userRank) {
    std::vector<IItemImpl*> items;
    for (IItemImpl* item : player.Inventory().Items()) {
        const bool gap = item->Category() == eItemCategory::Sukima;
        if (!item->HasFlag(ItemFlag::Equipped) && item->Category() != eItemCategory::Other &&
            (!gap || userRank > kGapContainerAbove)) {
            items.push_back(item);
        }
    }
    return items;
}

// The player's side may aim at enemies only, the opposing side at players and partners only; other
// categories, Boss included, are refused. ItemProtection is not asked here, so the skill can be
// spent on a protected player without result.
bool Fertility::CanTarget(CActor* user, IGameObj* target) const {
    const CActor* victim = AsActor(target);
    if (user == nullptr || victim == nullptr || !IsBelvane(*user)) {
        return false;
    }
    switch (victim->GetStatus().category) {
        case eActorCategory::Player:
            return !user->IsPlayerSide() && !ChangeableItems(*victim, RankOf(*user)).empty();
        case eActorCategory::Friend:
            // The waffle made from a seal goes into the user's own bag, and a user already
            // carrying food does not try for another.
            return !user->IsPlayerSide() && RankOf(*user) >= kAmuletFromRank && AmuletHasSeal(*victim) &&
                   !BagHoldsFood(*user);
        case eActorCategory::Enemy:
            return user->IsPlayerSide();
        default:
            return false;
    }
}

// Static, because it can run from a queued call that carries just the two actors. The target's
// category is read at that moment.
void Fertility::Change(CActor* user, CActor* target) {
    if (user == nullptr || target == nullptr) {
        return;
    }
    switch (target->GetStatus().category) {
        case eActorCategory::Player:
            ChangePlayerItem(*user, *target);
            break;
        case eActorCategory::Friend:
            ChangePartnerSeal(*user, *target);
            break;
        case eActorCategory::Enemy:
            ChangeEnemy(*user, *target);
            break;
        default:
            break;
    }
}

void Fertility::Execute() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    FaceTarget(user, target);
    if (IsShownFlag() && GetCommands() != nullptr) {
        Present(*user, *target);
        Append(new CCmdCallFunction(
            RunnableFunctoin<CActor*, CActor*>::Create(&Fertility::Change, user, target), kChangeTime));
        return;
    }
    // In the shown case PushFaceCall turns the target; here nothing is queued, so it is turned
    // directly before the change.
    FaceTarget(target, user);
    target->ChangeMotion(target->GetStatus().facing);
    Change(user, target);
}

// The pose starts at 0.267. Turning, touch sound and hurt clip share 0.417 with the Change call
// that Execute queues afterwards, so the result appears together with the touch. Both idle times
// add the clip's own length to its start, so a longer clip is not cut off.
void Fertility::Present(CActor& user, CActor& target) {
    PushActorHitEffect(*GetCommands(), &user, eEffectType::hatsudoY, 0);
    PushStopDashCall(&target, 0);
    Append(new CCmdPlayAnim(&user, kPoseClip, false, kPoseTime));
    Append(new CCmdIdleAnim(&user, kPoseTime + ClipSeconds(user, kPoseClip), true));
    Append(new CCmdSystemVoice(&user, kSkillVoice, kPoseTime, false, false));
    PushFaceCall(&target, &user, kChangeTime);
    Append(new CCmdPlaySE(kTouchSound, kChangeTime));
    PushDamageAnim(kChangeTime, &target);
    Append(new CCmdIdleAnim(&target, kChangeTime + ClipSeconds(target, CCmdDamageAnim::kHurtClip), true));
    if (target.GetStatus().category == eActorCategory::Enemy) {
        PushTargetEffect(*GetCommands(), &target, kChangeTime, false);
    }
}

Harvest::Harvest() {
    rangeType = RangeAdjacent;
    range = 0;
}

// Null means either that nothing lies there or that it may not be harvested. CanUse and Change
// both go through here, so a thing that has gone or become forbidden by the time of the queued
// call is left alone.
IItemImpl* Harvest::HarvestableUnder(const CActor& user) {
    IItemImpl* item = CSlingItem::ItemUnder(user);
    return item != nullptr && MayHarvest(*item) ? item : nullptr;
}

bool Harvest::CanUse(CActor* user) const {
    return user != nullptr && HarvestableUnder(*user) != nullptr;
}

bool Harvest::IsShown() const {
    return GetUser() != nullptr && IsSeen(*GetUser());
}

void Harvest::Change(CActor* user) {
    IItemImpl* old = user != nullptr ? HarvestableUnder(*user) : nullptr;
    // The cast of a null or different owner gives null, so an item not held by a floor object ends
    // the harvest before the first message.
    auto* floorItem = old != nullptr ? dynamic_cast<CItem*>(old->Owner()) : nullptr;
    if (floorItem == nullptr) {
        return;
    }
    const std::string oldName = old->BuildDisplayName();
    PostMessage(Format("%sは足元の%sをにぎった！", NameOf(*user), oldName.c_str()), false);
    IItemImpl* food = waffle_harvest::DrawFood(RankOf(*user));
    // Without a new food the old item stays where it is, although the first message has already
    // been posted.
    if (food == nullptr) {
        return;
    }
    PostMessage(
        Format("%sは秋のちからにより\n%sになった！", oldName.c_str(), food->BuildDisplayName().c_str()),
        false);
    // The floor object is kept and only its content changes. The old item is detached first, then
    // the food is attached and set up, and the old item is removed from the manager last, when
    // nothing on the floor refers to it any more.
    old->SetPlace(ItemLocation::None, nullptr);
    floorItem->AttachImpl(food);
    floorItem->SetUp();
    if (CDungeonItemManager* items = GetDungeonItemManager()) {
        items->RemoveItem(old, false);
    }
}

void Harvest::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    // The return matters: going on would queue a second change or use a null controller.
    if (!IsShownFlag() || GetCommands() == nullptr) {
        Change(user);
        return;
    }
    PushActorHitEffect(*GetCommands(), user, eEffectType::hatsudoY, 0);
    Append(new CCmdPlayAnim(user, Fertility::kPoseClip, false, kPoseTime));
    Append(new CCmdIdleAnim(user, kHarvestIdle, true));
    Append(new CCmdSystemVoice(user, kSkillVoice, kPoseTime, false, false));
    Append(new CCmdCallFunction(RunnableFunctoin<CActor*>::Create(&Harvest::Change, user), kChangeTime));
}

void Belvane::SetupAttackMethods() {
    owner_.SetClip(Fertility::kPoseClip, SouthPoseClip(kPoseRate));
    // Emptied first, so a repeated setup does not add each attack twice.
    ClearAttackMethods();
    const bool playerSide = owner_.IsPlayerSide();
    AddMethod(std::make_unique<CStrikeAttack>());
    auto fertility = std::make_unique<Fertility>();
    fertility->useRate = playerSide ? 1 : 15;
    AddMethod(std::move(fertility));
    // Tests for Friend itself rather than the player's side, so a Belvane of the Player category
    // gets no Harvest here.
    if (owner_.GetStatus().category == eActorCategory::Friend) {
        auto harvest = std::make_unique<Harvest>();
        harvest->useRate = 1;
        AddMethod(std::move(harvest));
    }
}
