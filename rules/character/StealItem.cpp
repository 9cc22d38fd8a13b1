/*
 * Opens a gap beside a target and takes items through it. Execute either queues the whole show,
 * with the theft as a timed call inside it, or performs the theft at once; both ways end in
 * SwallowItems. That asks Gather for candidates, which depend on the target's category, and cuts
 * them to the allowed number. The items are then set aside for a deeper floor or, when there is
 * none, scattered over the rooms of this one. An empty list from Gather ends the theft, its
 * message already posted.
 */
#include "rules/character/StealItem.h"

#include <algorithm>
#include <span>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/Room.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/character/SheetClips.h"
#include "rules/character/ThiefTargets.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr float kOpen = 16.0f / 60.0f;
constexpr float kWidest = 0.6222f;
constexpr float kClosed = 0.9778f;
constexpr float kSwallow = 0.8278f;
constexpr float kGapWidth = 1.5f;
constexpr const char* kNothing = "吸い込めるアイテムがなかった！";

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

// Never below 1: ranks 1 and 2 both give 1, rank 3 gives 2.
int RankLessOne(const CActor& user) {
    return std::max(1, user.GetStatus().rank - 1);
}

// The items the gap found; with none, the line that says so.
std::vector<IItemImpl*> Offered(std::vector<IItemImpl*> items) {
    if (items.empty()) {
        PostMessage(kNothing, false);
    }
    return items;
}

std::string Opening(const CActor& user) {
    return std::string(user.GetDisplayName()) + "はスキマを開いた！";
}

}  // namespace

StealItem::StealItem() {
    rangeType = RangeAdjacent;
    range = 1;
    useRate = 20;
}

bool StealItem::CanTarget(CActor* user, IGameObj* target) const {
    return IsThiefTarget(user, target);
}

int StealItem::SwallowCount() const {
    const CActor* user = GetUser();
    return user == nullptr || user->IsPlayerSide() ? 1 : RankLessOne(*user);
}

int StealItem::DestinationFloor() const {
    const ITrapWorld& floors = GetTrapWorld();
    const int deeper = GetUser() != nullptr ? RankLessOne(*GetUser()) : 1;
    // On floor 8 of 9 a user of rank 3 aims for floor 10 and gets 9. On the last floor the result
    // is the current floor, which SwallowItems takes as the sign to scatter.
    return std::min(floors.FloorNumber() + deeper, floors.LastFloorNumber());
}

void StealItem::Execute() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    FaceTarget(user, target);
    // Without a command controller the theft still happens, by the immediate path below.
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*user, *target);
        return;
    }
    FaceTarget(target, user);
    target->ChangeMotion(target->GetStatus().facing);
    PostMessage(Opening(*user), false);
    SwallowItems(target);
}

void StealItem::ExecuteShown(CActor& user, CActor& target) {
    CCommandController& commands = *GetCommands();
    PushLogMessage(Opening(user), false, 0);
    PushActorHitEffect(commands, &user, eEffectType::hatsudoY, 0);
    PushStopDashCall(&target, 0);
    Append(new CCmdPlayAnim(&user, kOpeningClip, false, kOpen));
    Append(new CCmdPlayAnim(&user, kOpenClip, false, kOpen + ClipSeconds(user, kOpeningClip)));
    Append(new CCmdSystemVoice(&user, kSkillVoice, kOpen, false, false));
    // The target turns only when the gap opens, whereas the immediate path turns it right away.
    PushFaceCall(&target, &user, kOpen);
    Append(new CCmdDamageAnim(&target, false, kOpen));
    Append(new CCmdSystemVoice(&target, kHurtVoice, kOpen, false, false));
    Append(new CCmdIdleAnim(&user, kClosed, true));
    Append(new CCmdIdleAnim(&target, kClosed, true));
    if (IGameObj* gap = CreateEffectOn(target, eEffectType::Sukima, kGapWidth, 50, -105)) {
        // Flattened at once because the first scaling starts only at kOpen. The height then grows
        // to 1.5 by kWidest and returns to 0 by kClosed, while the width stays the same.
        gap->SetScale(kGapWidth, 0);
        // The gap's clip loops: it plays until the gap has closed.
        Append(new CCmdPlayEffect(gap, nullptr, false, kOpen, kClosed));
        Append(new CCmdScaling(gap, {kGapWidth, 0}, {kGapWidth, kGapWidth}, kOpen, kWidest, 0));
        Append(new CCmdScaling(gap, {kGapWidth, kGapWidth}, {kGapWidth, 0}, kWidest, kClosed, 0));
    }
    // The items are chosen when this call runs, while the gap is closing, and not when it is
    // queued. It holds pointers to this skill and to the target, so both must last until then.
    Append(new CCmdCallFunction(
        RunnableMethod<StealItem, CActor*>::Create(this, &StealItem::SwallowItems, &target), kSwallow));
}

std::vector<IItemImpl*> StealItem::Gather(CActor& target, int count) {
    const int category = target.GetStatus().category;
    if (category == eActorCategory::Friend) {
        return GatherSeals(target, count);
    }
    if (category != eActorCategory::Player) {
        return GatherLoot(target, count);
    }
    if (target.HasOrb(SlotShield, eOrbType::GuardSteal)) {
        PostMessage("防犯印の効果でアイテムを吸われなかった！", false);
        // Returned without Offered, so that the line about finding nothing does not follow the
        // guard's own message.
        return {};
    }
    std::vector<IItemImpl*> loose;
    for (IItemImpl* item : target.Inventory().Items()) {
        if (!item->HasFlag(ItemFlag::Equipped)) {
            loose.push_back(item);
        }
    }
    // The whole shuffled list is returned and count is not applied here; SwallowItems keeps the
    // front of it. With five loose items and a count of 1, each of the five can be the one taken.
    ShuffleForward(std::span<IItemImpl*>(loose), Random());
    return Offered(std::move(loose));
}

std::vector<IItemImpl*> StealItem::GatherSeals(CActor& partner, int count) {
    IItemImpl* amulet = partner.Amulet();
    if (amulet == nullptr || amulet->Seals().empty()) {
        return Offered({});
    }
    if (partner.HasOrb(SlotAmulet, eOrbType::GuardSkillSteal)) {
        PostMessage("スキル盗み耐性の効果でアイテムを吸われなかった！", false);
        return {};
    }
    std::vector<IItemImpl*> orbs;
    CDungeonItemManager* items = GetDungeonItemManager();
    // The seals are checked again on each pass because the list shrinks, and the remainder below
    // needs a size above zero.
    for (int i = 0; i < count && !amulet->Seals().empty() && items != nullptr; ++i) {
        const int position = static_cast<int>(Random().Next() % amulet->Seals().size());
        if (IItemImpl* orb =
                items->CreateItem(eItemCategory::Orb, amulet->Seals()[static_cast<std::size_t>(position)])) {
            // The seal goes only once its orb exists. A failed creation uses up one of the tries
            // and leaves the seal in place.
            amulet->RemoveSealAt(position);
            orbs.push_back(orb);
        }
    }
    return Offered(std::move(orbs));
}

std::vector<IItemImpl*> StealItem::GatherLoot(CActor& target, int count) {
    const CDungeonItemManager* items = GetDungeonItemManager();
    const CActor* user = GetUser();
    // The pending count is compared once, before any roll. At rank 3 a pending count of 2 still
    // lets both rolls go ahead, while a count of 3 stops the theft.
    if (items == nullptr || user == nullptr ||
        static_cast<int>(items->PendingCount()) >= user->GetStatus().rank) {
        return Offered({});
    }
    std::vector<IItemImpl*> loot;
    for (int i = 0; i < count; ++i) {
        IItemImpl* item = target.RollDrop();
        if (item == nullptr) {
            // The first empty roll ends the search, and what was rolled before it is kept.
            break;
        }
        loot.push_back(item);
    }
    return Offered(std::move(loot));
}

void StealItem::SwallowItems(CActor* target) {
    CDungeonItemManager* items = GetDungeonItemManager();
    if (target == nullptr || items == nullptr) {
        return;
    }
    std::vector<IItemImpl*> swallowed = Gather(*target, SwallowCount());
    if (swallowed.empty()) {
        return;
    }
    // This can only shorten the list; it matters for a player's items, as the other two sources
    // already stop at the count.
    swallowed.resize(std::min(swallowed.size(), static_cast<std::size_t>(SwallowCount())));
    const int destination = DestinationFloor();
    // The added depth is at least 1, so below the last floor the destination is always deeper and
    // this branch is skipped.
    if (destination <= GetTrapWorld().FloorNumber()) {
        ScatterOverRooms(swallowed, *target);
        return;
    }
    for (IItemImpl* item : swallowed) {
        PostMessage(item->BuildDisplayName() + "がスキマに吸い込まれた！", false);
        items->SetAside(*item, destination);
    }
}

void StealItem::ScatterOverRooms(const std::vector<IItemImpl*>& items, const CActor& target) {
    CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return;
    }
    std::vector<TaPoint> cells;
    for (const CRoom& room : map->GetRooms()) {
        if (room.kind == eRoomType::BuriedTreasure) {
            continue;
        }
        for (int y = room.top; y <= room.bottom; ++y) {
            for (int x = room.left; x <= room.right; ++x) {
                // The first item stands for the whole list in this test, so the list must not be
                // empty; SwallowItems has returned by then if it is. The room bounds are
                // inclusive.
                if (CCell::AcceptsItem(items.front(), map->GetCell(x, y), *map)) {
                    cells.push_back({x, y});
                }
            }
        }
    }
    ShuffleForward(std::span<TaPoint>(cells), Random());
    const TaPoint from = target.GetCellPosition();
    std::size_t next = 0;
    for (IItemImpl* item : items) {
        PostMessage(item->BuildDisplayName() + "がスキマに吸い込まれた！", false);
        // Each item takes a cell of its own until they run out, and the rest fall where the target
        // stands: with three items and two cells, the third lands there.
        const TaPoint cell = next < cells.size() ? cells[next++] : from;
        PushItemActionParallel(new CDropItemAction(cell, item, 0, &from));
    }
}
