/*
 * Moves or removes actors and items for three cards. Undertow swallows its user at the waterside,
 * Erasure removes the enemy it is thrown at or that enemy's whole type, and DimensionConnect
 * brings allies or one item to the user. The Declare and OnThrownHit methods mostly queue
 * commands, and static functions handed to DeferCall change the floor at the time given. These
 * functions fetch the map when they run and do nothing to it if there is none.
 */
#include "rules/items/card/TravelCards.h"

#include <algorithm>
#include <span>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemUse.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/Shuffle.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/items/card/CardScene.h"
#include "rules/items/card/CardTexts.h"
#include "rules/items/card/CardWorld.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

constexpr float kSwallowedFor = 0.5f;
constexpr float kCarriedAfter = 5.0f;
// Compared with a roll from 1 to 100: 10 or less turns an item into water, 11 or more leaves it.
constexpr int kWaterPercent = 10;
constexpr std::uint32_t kCarriedCategories = 0x3ff;
constexpr float kVanishDelay = 0.3f;
constexpr int kCallVoice = 10;

CDungeonMap* Map() {
    return GetActorWorld().GetMap();
}

bool IsEnemySide(const CActor& actor) {
    const int category = actor.GetStatus().category;
    return category == eActorCategory::Enemy || category == eActorCategory::Boss;
}

// Enemies and bosses count as one side. An actor that belongs to neither group has no allies, not
// even its own kind.
bool SameSide(const CActor& a, const CActor& b) {
    return (a.IsPlayerSide() && b.IsPlayerSide()) || (IsEnemySide(a) && IsEnemySide(b));
}

// The worn pieces and the card itself stay what they are.
bool StaysDry(const CActor& player, const IItemImpl& item, const IItemImpl& card) {
    // Compares addresses, so an empty equipment slot, being null, matches no item.
    return &item == &card || &item == player.Weapon() || &item == player.Shield() || &item == player.Amulet();
}

// Containers of these kinds turn to water as a whole rather than filling with it.
bool FillsWithWater(const IItemImpl& item) {
    return item.Category() == eItemCategory::Sukima && item.Kind() != eSukimaType::SpareSukima &&
           item.Kind() != eSukimaType::StorageSukima;
}

// The cast holds only for items of the Sukima category; ConvertBelongings makes sure of that with
// FillsWithWater before it queues the call.
void AddWater(IItemImpl* container) {
    static_cast<CSukimaImpl&>(*container).AddNewItem(eItemCategory::Drug, eDrugType::NaturalWater);
}

void ReplaceWithWater(IItemImpl* item, IItemImpl* water) {
    item->Unequip();
    // The swap comes before the removal: the water takes over the place of the old item, which is
    // then taken out of the game.
    item->SwapPlaces(*water);
    if (CDungeonItemManager* manager = GetDungeonItemManager()) {
        manager->RemoveItem(item, false);
    }
}

void RemoveFromMap(IGameObj* object) {
    if (CDungeonMap* map = Map()) {
        map->RemoveObject(*object);
    }
}

// One distant floor item drops next to the user; false when none can.
bool PullOneItem(CActor& user, CDungeonMap& map) {
    const IMapItems* items = map.GetServices().items;
    CGameObjManager* objects = map.GetServices().objects;
    if (items == nullptr || objects == nullptr) {
        return false;
    }
    const TaPoint at = user.GetCellPosition();
    const bool stronghold = map.GetFloorType() == eFloorType::Stronghold;
    std::vector<IGameObj*> distant;
    for (IGameObj* object : objects->GetObjects(eGameObjType::Item)) {
        const IItemImpl* content = items->ContentOf(*object);
        const TaPoint cell = object->GetCellPosition();
        // Objects without content are passed over, and so are the stairs of a stronghold, which
        // must stay where they are.
        if (content == nullptr || (stronghold && content->Category() == eItemCategory::Stair)) {
            continue;
        }
        // The user's own cell and the eight around it count as near. For a user at (10, 10) an
        // item at (11, 9) is skipped and one at (12, 10) is a candidate.
        if (std::abs(cell.x - at.x) > 1 || std::abs(cell.y - at.y) > 1) {
            distant.push_back(object);
        }
    }
    // Shuffled so that the item pulled is a random one; the loop goes on to the next only if no
    // drop cell is found.
    ShuffleForward(std::span<IGameObj*>(distant), GetActorWorld().GetRandom());
    for (IGameObj* object : distant) {
        IItemImpl* content = const_cast<IItemImpl*>(items->ContentOf(*object));
        TaPoint drop = at;
        if (!map.FindItemDropCell(drop, content, at)) {
            continue;
        }
        PostMessage(Format("%sは%sを近くに呼びよせた！", NameOf(user), content->BuildDisplayName().c_str()),
                    false);
        // The old cell is read while the object is still on the map, as the drop action needs it
        // for its starting point. The content is detached and its object removed before the drop
        // is queued, so the item does not lie in two places.
        const TaPoint from = object->GetCellPosition();
        content->Detach();
        map.RemoveObject(*object);
        GetCardWorld().Push(new CDropItemAction(drop, content, 0, &from));
        return true;
    }
    return false;
}

}  // namespace

void Undertow::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    CDungeonMap* map = Map();
    const TaPoint at = user.GetCellPosition();
    const CCell* cell = map != nullptr ? map->GetCell(at.x, at.y) : nullptr;
    if (cell == nullptr || GetCardWorld().IsOnGuardDuty(user) ||
        user.GetStatus().category == eActorCategory::Boss) {
        AppendNothingHappened(commands, t);
        return;
    }
    // Queued ahead of the next two checks, so their early returns and the full effect share it.
    AppendReturnToIdle(commands, user, t);
    if (map->GetFloorType() != eFloorType::Normal) {
        commands.Append(new CCmdLogMessage("しかし何も起こらなかった。\nここでは効果がないようだ", t, false));
        return;
    }
    if ((cell->GetBorderFlags() & CellNextToWater) == 0) {
        commands.Append(
            new CCmdLogMessage("しかし何も起こらなかった。\n水際で使わないと効果がないようだ", t, false));
        return;
    }
    CardScene scene(commands, user);
    commands.Append(new CCmdSetVisibility(&user, false, t));
    scene.Sound(181, t + 0.1f);
    // The whirl turns until the swallowing ends (it would hold the presentation for good otherwise).
    const bool player = user.GetStatus().category == eActorCategory::Player;
    if (IGameObj* whirl = NewCardEffect(eEffectType::senko)) {
        // A cell is 100 pixels wide and high here: cell (3, 2) gives (350, 230), the middle across
        // and 30 pixels below the top edge.
        whirl->SetPixelPosition(static_cast<float>(at.x * 100 + 50), static_cast<float>(at.y * 100 + 30));
        whirl->SetScale(1.5f, 1.5f);
        commands.Append(
            new CCmdPlayEffect(whirl, nullptr, false, t, t + (player ? kCarriedAfter : kSwallowedFor)));
    }
    commands.Append(new CCmdLogMessage(Format("%sは水路に飲みこまれた！！", NameOf(user)), t, false));
    // Anyone but the player is dealt with by SwallowActor after 0.5 s; the floor change and the
    // water concern the player alone.
    if (!player) {
        DeferCall(commands, t + kSwallowedFor, &Undertow::SwallowActor, &user);
        return;
    }
    // The order counts: the calls appended after this wait carry time 0 and rely on it for the 5 s
    // delay.
    commands.Append(new CCmdWait(true, t + kCarriedAfter));
    DeferCall(commands, 0, &Undertow::RequestNextFloor);
    ConvertBelongings(commands, user);
}

// Rolls the dice and creates the water at once, but leaves every change to the inventory to
// deferred calls, so the list being walked stays valid.
void Undertow::ConvertBelongings(CCommandController& commands, CActor& player) {
    std::vector<IItemImpl*> carried;
    player.CollectInventoryByCategory(carried, kCarriedCategories);
    auto& random = GetActorWorld().GetRandom();
    CDungeonItemManager* manager = GetDungeonItemManager();
    for (IItemImpl* item : carried) {
        // Items that stay dry are sorted out first and use up no roll.
        if (StaysDry(player, *item, *this) || random.NextInt(1, 100) > kWaterPercent) {
            continue;
        }
        if (FillsWithWater(*item)) {
            const auto& container = static_cast<const CSukimaImpl&>(*item);
            // One call for each free place: a capacity of 5 with 3 items inside queues two. A full
            // container gets none and keeps its contents.
            for (int free = container.Capacity() - container.Count(); free > 0; --free) {
                DeferCall(commands, 0, &AddWater, item);
            }
            continue;
        }
        // Without water to put in its place the item stays as it is.
        if (IItemImpl* water = manager != nullptr
                                   ? manager->CreateItem(eItemCategory::Drug, eDrugType::NaturalWater)
                                   : nullptr) {
            // The water already exists at this point but has no place in the inventory until the
            // deferred swap.
            DeferCall(commands, 0, &ReplaceWithWater, item, water);
        }
    }
}

void Undertow::RequestNextFloor() {
    GetCardWorld().RequestNextFloor();
}

void Undertow::SwallowActor(CActor* actor) {
    // Declare has hidden the user, so a partner must be made visible again here; nothing else
    // happens to it.
    if (actor->GetStatus().category == eActorCategory::Friend) {
        actor->SetVisible(true);
        return;
    }
    // Set before the map is checked, so the actor counts as fallen even without one, and
    // CallAllies, which skips hit points of 0 or less, passes it over.
    actor->SetHitpoint(0);
    CDungeonMap* map = Map();
    if (map == nullptr) {
        return;
    }
    map->InactivateObject(*actor);
    if (CGameObjManager* objects = map->GetServices().objects) {
        objects->RemoveObject(actor);
    }
}

void Erasure::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    AppendNothingHappened(commands, t);
    AppendReturnToIdle(commands, user, t);
}

// The hit chance is set in both cases. Only a cursed card fixes the damage, at 1, and answers
// true; otherwise the damage is left alone.
bool Erasure::ResolveThrowHit(ThrownHit& hit, IThrowFormulas& formulas) const {
    hit.hitPercent = formulas.HitChance(*this);
    if (!HasFlag(ItemFlag::Cursed)) {
        return false;
    }
    hit.damage = 1;
    return true;
}

void Erasure::OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) {
    CCommandController* presentation = commands.Presentation();
    // Null when the thrower is missing or is no actor; the return to idle is then left out.
    CActor* user = dynamic_cast<CActor*>(thrower);
    CActor* target = AsActor(hit);
    if (presentation == nullptr) {
        return;
    }
    // The category alone is not enough, since an actor of category Enemy may also carry one of the
    // boss races. A hit on something that is no actor fails here too.
    const bool ordinary = target != nullptr && target->GetStatus().category == eActorCategory::Enemy &&
                          !target->GetStatus().HasRace(eActorRace::Boss) &&
                          !target->GetStatus().HasRace(eActorRace::ExtraBoss);
    if (!ordinary) {
        if (user != nullptr) {
            AppendReturnToIdle(*presentation, *user, delay);
        }
        AppendNothingHappened(*presentation, delay);
        return;
    }
    // A guard is released from duty and removed alone; its type is not recorded, so other guards
    // stay.
    if (target->GetStatus().HasRace(eActorRace::Guard)) {
        if (GetCardWorld().IsOnGuardDuty(*target)) {
            GetCardWorld().ReleaseGuard(*target);
        }
        DeferCall(*presentation, delay + kVanishDelay, &RemoveFromMap, static_cast<IGameObj*>(target));
    } else {
        const int type = target->GetStatus().type;
        // The type is recorded at once, while the enemies on the floor vanish 0.3 s after the hit.
        // With a delay of 1 s the message comes at 1 s, the sound and the removal at 1.3 s. The
        // target needs no removal of its own, as it shares the type.
        GetCardWorld().SetEradicatedType(type);
        DeferCall(*presentation, delay + kVanishDelay, &Erasure::EradicateKind, type);
    }
    presentation->Append(new CCmdPlaySE(189, delay + kVanishDelay));
    presentation->Append(new CCmdLogMessage(Format("%sの存在が消滅した", NameOf(*target)), delay, false));
}

void Erasure::EradicateKind(int type) {
    for (CActor* actor : GetActorWorld().GetActors()) {
        // Both tests are needed: an actor with the same type number in another category stays.
        if (actor->GetStatus().category == eActorCategory::Enemy && actor->GetStatus().type == type) {
            RemoveFromMap(actor);
        }
    }
}

void DimensionConnect::Declare(CCommandController& commands, CActor& user, IItemImpl*, float t) {
    DeferCall(commands, t, &DimensionConnect::CallAllies, &user);
    AppendReturnToIdle(commands, user, t);
}

void DimensionConnect::CallAllies(CActor* user) {
    CDungeonMap* map = Map();
    if (map == nullptr) {
        return;
    }
    // The longer side of the map as search radius lets a free cell be found far from the user when
    // the near ones are taken: 60 for a map of 60 by 40.
    const int radius = std::max(map->GetWidth(), map->GetHeight());
    bool called = false;
    for (CActor* actor : GetActorWorld().GetActors()) {
        // A Scapegoat condition on an ally excludes that ally; on the user it excludes everyone,
        // so the card falls back to pulling an item. Allies already beside the user are not
        // skipped and count as called.
        if (actor == user || actor->GetStatus().hitPoints <= 0 || !SameSide(*actor, *user) ||
            actor->HasCondition(eConditionType::Scapegoat) || user->HasCondition(eConditionType::Scapegoat)) {
            continue;
        }
        TaPoint cell;
        if (!map->FindFreeCellAround(cell, *actor, radius, user->GetCellPosition(), false)) {
            continue;
        }
        // Each ally is placed before the next search, so its cell is no longer free for the one
        // that follows.
        map->PlaceObject(cell.x, cell.y, *actor);
        actor->GetVoice().Play(-1, kCallVoice);
        PostMessage(Format("%sを呼びよせた！", NameOf(*actor)), false);
        called = true;
    }
    // PullOneItem runs only if no ally was moved, and the message appears only if it fails as
    // well.
    if (!called && !PullOneItem(*user, *map)) {
        PostMessage(CardText::kNothingHappened, false);
    }
}
