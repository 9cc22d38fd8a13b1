// The items' hits and breakages: the hit of a thrown or used item, the curse of an item, the spill of
// a broken gap container's contents and the hidden enemy an item lets out.

#include "rules/action/damage/DamageBuilders.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/damage/DamageBuilderParts.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/action/item/ItemUpkeep.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"

using namespace damage_parts;

namespace {

// One row ties an item category to the hit kind it reports and to the attack id of that category's
// kind 0; the other kinds count up from there.
struct ItemHitKind {
    int category;
    int hitKind;
    int idBase;
};

// Food of kind 5 gives hit kind 6 and attack id 183 + 5 = 188. A category without a row keeps the
// defaults set in ApplyItemHit, hit kind 255 and attack id -1.
constexpr ItemHitKind kItemHitKinds[] = {
    {eItemCategory::Food, 6, 183}, {eItemCategory::Drug, 7, 209},    {eItemCategory::Card, 8, 233},
    {eItemCategory::Tag, 9, 272},  {eItemCategory::Sukima, 10, 297}, {eItemCategory::Trap, 11, 312},
};

}  // namespace

// Fills the attack from the item's category and kind, resolves it on the target and, when the
// result carries CursedBack, resolves it once more on the actor the result names. Both passes
// write into the same result, so the caller sees the state after the last one.
void ApplyItemHit(CActor* attacker, IGameObj* target, AttackInfo& info, DamageResult& result,
                  const IItemImpl& item) {
    info.attacker = attacker;
    info.target = target;
    info.hitKind = 255;
    info.damageKind = DamageEffectOnly;
    info.effectKind = EffectCondition;
    result.attackId = -1;
    for (const ItemHitKind& row : kItemHitKinds) {
        if (row.category == item.Category()) {
            info.hitKind = row.hitKind;
            result.attackId = static_cast<std::int16_t>(row.idBase + item.Kind());
        }
    }
    // The attack info and the attack id are already filled here, so a call without a target still
    // gives the caller both of them.
    if (target == nullptr) {
        return;
    }
    Resolve(target, info, result);
    // The second pass takes its condition and flags from the first result, with Reflected cleared
    // so that it does not start out marked as reflected. CursedBack is set again afterwards
    // because the second pass writes to the same flags and the caller must still find it.
    if ((result.flags & DamageResult::CursedBack) != 0 && result.target != nullptr) {
        info.condition = result.condition;
        info.flags = static_cast<std::uint16_t>(result.info.flags & ~AttackInfo::Reflected);
        info.target = result.target;
        result.target->ResolveAttack(info, result);
        result.flags |= DamageResult::CursedBack;
    }
}

namespace {

// The kinds a curse turns foods and drugs into.
constexpr int kSpoiledFood = 5;
constexpr int kSpoiledSpoiledFood = 6;
constexpr int kCursedDrug = 24;

// The kind the item turns into when cursed; −1 when it keeps its kind.
int CursedKindOf(const IItemImpl& item) {
    // Food of kind 5 becomes kind 6 and other food that can rot becomes kind 5. Food that cannot
    // rot reaches the last line and yields -1, so a curse only marks it.
    if (item.Category() == eItemCategory::Food && item.CanRot()) {
        return item.Kind() == kSpoiledFood ? kSpoiledSpoiledFood : kSpoiledFood;
    }
    return item.Category() == eItemCategory::Drug ? kCursedDrug : -1;
}

}  // namespace

// Callers must go on with the returned pointer: it is either the same item or a replacement, and
// in the second case the item passed in has been removed from the manager. A protected item, one
// that cannot be cursed and one whose replacement could not be made come back unchanged.
IItemImpl* CurseItem(IItemImpl& item) {
    if (!item.CanBeCursed() || item.HasFlag(ItemFlag::Protected)) {
        return &item;
    }
    const int kind = CursedKindOf(item);
    // Without a kind to turn into, the item stays the same object and only gains the Cursed flag.
    if (kind < 0) {
        item.SetFlags(ItemFlag::Cursed);
        return &item;
    }
    CDungeonItemManager* manager = GetDungeonItemManager();
    IItemImpl* replacement = manager != nullptr ? manager->CreateItem(item.Category(), kind) : nullptr;
    if (replacement == nullptr) {
        return &item;
    }
    // CreateItem may hand back something other than what was asked for, so category and kind are
    // both compared before the swap; a mismatch is removed again and the original stays in place.
    if (replacement->Category() != item.Category() || replacement->Kind() != kind) {
        manager->RemoveItem(replacement, false);  // only the fallback could be made
        return &item;
    }
    // The swap needs the old item still in its place, so it has to come before the removal.
    replacement->SwapPlaces(item);
    manager->RemoveItem(&item, false);
    return replacement;
}

namespace {

constexpr int kBreakSound = 50;
// With a delay of 0.12 a hop starts at 0.12 and lands at 0.27, which is also when the item's line
// appears.
constexpr float kSpillHop = 0.15f;
constexpr float kSpillHeight = 40;
// The object flag of an item still flying to its cell.
constexpr std::uint32_t kFlyingItem = 0x02;

// The cells a spill tries, from the container's cell outward, each ring clockwise from the north.
constexpr TaPoint kSpillCells[] = {{0, 0},  {0, -1},  {1, -1},  {1, 0},  {1, 1},  {0, 1},  {-1, 1},
                                   {-1, 0}, {-1, -1}, {0, -2},  {1, -2}, {2, -2}, {2, -1}, {2, 0},
                                   {2, 1},  {2, 2},   {1, 2},   {0, 2},  {-1, 2}, {-2, 2}, {-2, 1},
                                   {-2, 0}, {-2, -1}, {-2, -2}, {-1, -2}};

// The next cell of the order from `next` on that takes the item; the order's end when none does.
std::size_t FindSpillCell(const CDungeonMap& map, const IItemImpl& item, TaPoint centre, std::size_t next) {
    // Returns an index into kSpillCells, not a cell; the table's size, 25, means that no cell was
    // left. Cells that refuse this item are passed over for good, since the caller carries the
    // index on to the next item.
    for (; next < std::size(kSpillCells); ++next) {
        const TaPoint cell{centre.x + kSpillCells[next].x, centre.y + kSpillCells[next].y};
        if (CCell::AcceptsItem(&item, map.GetCell(cell.x, cell.y), map)) {
            return next;
        }
    }
    return next;
}

void AppendObjectCall(CCommandController& commands, Delegator* call, float at) {
    commands.Append(new CCmdCallFunction(call, at));
}

// Shows an item object at the delay and hops it from the start to its place; the time its line comes.
float AppendFall(CCommandController& commands, IGameObj& object, std::array<float, 2> from,
                 std::array<float, 2> to, bool seen, float delay) {
    // The caller has hidden the object beforehand, so this queued call is what makes it appear,
    // even when no hop is shown.
    AppendObjectCall(commands, RunnableMethod<IGameObj, bool>::Create(&object, &IGameObj::SetVisible, true),
                     delay);
    // An unseen fall takes no time: its line comes at the delay itself instead of 0.15 later.
    if (!seen) {
        return delay;
    }
    commands.Append(new CCmdParabolicMove(&object, from, to, kSpillHeight, delay, delay + kSpillHop));
    return delay + kSpillHop;
}

}  // namespace

// The items are moved on the map right away, while hops, lines and the removal of objects are
// queued for later times. Nothing at all happens, not even the container's removal, when the map,
// the container or its contents are absent.
void SpillSukimaContents(CCommandController& commands, IGameObj* container, TaPoint cell, float delay) {
    CDungeonMap* map = Map();
    const IMapItems* items = map != nullptr ? map->GetServices().items : nullptr;
    // The lookup gives a const item, but taking out its contents and charging for it change it,
    // hence the cast.
    IItemImpl* box = items != nullptr && container != nullptr
                         ? const_cast<IItemImpl*>(items->ContentOf(*container))
                         : nullptr;
    ItemContents* contents = box != nullptr ? box->Contents() : nullptr;
    if (contents == nullptr) {
        return;
    }
    CGameObjManager& objects = *map->GetServices().objects;
    // Start pixel and visibility are read before the container is inactivated below, and every
    // later hop reuses them.
    const std::array<float, 2> start = CellPixel(cell, *container);
    const bool containerSeen = map->IsVisible(*container, cell);
    if (containerSeen) {
        commands.Append(new CCmdPlaySE(kBreakSound, delay));
        if (IGameObj* effect = CreateEffectOn(*container, eEffectType::HollowCrumble, 1, 50, -45)) {
            commands.Append(
                new CCmdPlayEffect(effect, nullptr, false, delay, CCmdPlayEffect::kUntilClipEnds));
        }
        delay += 0.12f;
    }
    // The container's own cell is the first one the spill tries, so the container is inactivated
    // before the search begins.
    map->InactivateObject(*container);
    // Must be read before the loop empties the list. With three items each gets its own line with
    // this flag set, and the summary after the loop is appended without it.
    const bool backlogOnly = contents->Items().size() > 1;
    const bool cursed = box->HasFlag(ItemFlag::Cursed);
    std::size_t next = 0;
    int fallen = 0;
    // Takes from the front until nothing is left, so the items fall in the order they were stored.
    // A cursed container curses each item on its way out, and from then on only the pointer
    // CurseItem returned is used.
    while (IItemImpl* taken = contents->TakeAt(0)) {
        IItemImpl* item = cursed ? CurseItem(*taken) : taken;
        // The index runs on across the items, and the increment after a hit keeps two items of one
        // spill off the same cell. A cell counts as used even if PlaceItem then returns null.
        next = FindSpillCell(*map, *item, cell, next);
        if (next < std::size(kSpillCells)) {
            const TaPoint place{cell.x + kSpillCells[next].x, cell.y + kSpillCells[next].y};
            ++next;
            IGameObj* object = map->PlaceItem(place, item, RPForce);
            if (object == nullptr) {
                continue;
            }
            // Both changes are undone by queued commands: AppendFall shows the object at the
            // delay, and the flying flag is cleared when its line comes.
            object->SetVisible(false);
            object->SetFlags(kFlyingItem);
            // A fall is shown if either end of it can be seen, so an item landing in view still
            // hops out of an unseen container.
            const bool seen = containerSeen || map->IsVisible(*object, place);
            const float line = AppendFall(commands, *object, start, CellPixel(place, *object), seen, delay);
            AppendLine(commands, ItemFellLine(item->GetDisplayName()), line, backlogOnly);
            AppendObjectCall(
                commands,
                RunnableMethod<IGameObj, std::uint32_t>::Create(object, &IGameObj::ClearFlags, kFlyingItem),
                line);
            AppendObjectCall(commands,
                             RunnableMethod<IGameObj, eGameObjPriority>::Create(
                                 object, &IGameObj::SetPriority, eGameObjPriority::DepthSorted),
                             line);
            // The terrain's reaction and the shop charge happen now, while the commands are being
            // built, and not when the hop lands on screen.
            LetFeatureReact(*map, place, *object);
            ++fallen;
            ChargeWareOutsideShop(*map, *item, place);
            continue;
        }
        // No cell was left, so the item is lost: it is charged at once, and an object is made for
        // it only to show the fall until its queued removal.
        ChargeUnpaidWare(*item);
        IGameObj* object = objects.CreateItem(item);
        if (object == nullptr) {
            continue;
        }
        object->SetVisible(false);
        // Start and end are the same pixel, so the lost item hops on the spot.
        const float line = AppendFall(commands, *object, start, start, containerSeen, delay);
        AppendLine(commands, ItemLostLine(item->GetDisplayName()), line, backlogOnly);
        // The object's end hands its item to the dungeon item manager, which deletes it.
        AppendObjectCall(commands,
                         RunnableMethod<CGameObjManager, IGameObj*>::Create(
                             &objects, &CGameObjManager::RemoveObject, object),
                         line);
    }
    // The time matches the landing of the seen items; lost items are not counted.
    if (fallen >= 1) {
        AppendLine(commands, ItemsFellLine(fallen), delay + kSpillHop, false);
    }
    // The container is charged too, after its contents. Its object is removed by a queued call at
    // the delay, which was raised by 0.12 if the breakage is seen.
    ChargeUnpaidWare(*box);
    AppendObjectCall(commands,
                     RunnableMethod<CGameObjManager, IGameObj*>::Create(
                         &objects, &CGameObjManager::RemoveObject, container),
                     delay);
}

namespace {

// The actor that carries a hidden enemy until it takes that enemy's form.
constexpr int kDisguisedEnemyType = 41;
constexpr float kRevealDelay = 0.3f;

// Whether a revealed enemy may come out on the cell: floor of a room, corridor, entrance or door,
// nobody standing there, and a terrain feature on it that lets actors in.
bool TakesRevealedEnemy(const CDungeonMap& map, const CCell* cell) {
    // A null cell is refused, so FreeRing can pass on whatever GetCell returns for a position.
    if (cell == nullptr || !cell->IsFloor() || cell->GetOccupant(eGameObjType::Actor) != nullptr) {
        return false;
    }
    const IGameObj* feature = cell->GetOccupant(eGameObjType::Landform);
    const IMapLandforms* landforms = map.GetServices().landforms;
    return feature == nullptr || landforms == nullptr || landforms->AllowsActor(*feature);
}

// The free cells of the ring at the distance around the centre.
std::vector<TaPoint> FreeRing(const CDungeonMap& map, TaPoint centre, int distance) {
    std::vector<TaPoint> cells;
    for (int dy = -distance; dy <= distance; ++dy) {
        for (int dx = -distance; dx <= distance; ++dx) {
            const TaPoint cell{centre.x + dx, centre.y + dy};
            // Keeps only the outline of the square: at distance 2, (2, 1) belongs to the ring and
            // (1, 1) does not. That leaves at most 8 cells at distance 1 and 16 at distance 2.
            if (std::max(std::abs(dx), std::abs(dy)) == distance &&
                TakesRevealedEnemy(map, map.GetCell(cell.x, cell.y))) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

// The outer ring is tried only when the inner one has no free cell, and the item's own cell is
// never used. Returns null when both rings are full or the actor could not be created.
CActor* LetOutHiddenEnemy(CDungeonMap& map, const IItemImpl& item, TaPoint cell) {
    std::vector<TaPoint> cells = FreeRing(map, cell, 1);
    if (cells.empty()) {
        cells = FreeRing(map, cell, 2);
    }
    if (cells.empty()) {
        return nullptr;
    }
    // The modulo needs a non-empty list, which the check above ensures.
    const TaPoint place = cells[GetActorWorld().GetRandom().Next() % cells.size()];
    // The item's hidden-type slot holds the rank the disguising enemy was spawned at.
    CActor* enemy = AsActor(map.CreateActor(item.HiddenEnemyType(), kDisguisedEnemyType,
                                            eActorCategory::Enemy, item.HiddenEnemyLevel(), place, 0));
    if (enemy == nullptr) {
        return nullptr;
    }
    // The enemy gets one action speed's worth of points on top of those it was created with.
    enemy->SetActionPoints(enemy->GetActionPoints() + enemy->GetActionSpeed());
    return enemy;
}

}  // namespace

// Having no hidden enemy, no map, no free cell or a failed creation all end in the same line, that
// the item vanished.
void RevealHiddenEnemy(CCommandController& commands, const IItemImpl& item, TaPoint cell, float delay) {
    CDungeonMap* map = Map();
    CActor* enemy = item.HasHiddenEnemy() && map != nullptr ? LetOutHiddenEnemy(*map, item, cell) : nullptr;
    if (enemy == nullptr) {
        AppendLine(commands, ItemVanishedLine(item.GetDisplayName()), delay, false);
        return;
    }
    // With a delay of 0.5 the effect and the line start at 0.5 and the enemy shows at 0.8. An
    // enemy out of sight is left as created and only the line is appended.
    if (IsSeen(*enemy)) {
        enemy->SetVisible(false);
        PushTargetEffect(commands, enemy, delay, true);
        commands.Append(new CCmdSetVisibility(enemy, true, delay + kRevealDelay));
    }
    AppendLine(commands, HiddenEnemyLine(item.GetDisplayName(), *enemy), delay, false);
}
