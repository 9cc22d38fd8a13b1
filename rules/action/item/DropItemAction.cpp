/*
 * Drops an item near a cell, or loses it when no cell can take it. Execute settles the outcome
 * first: Landed handles an item placed on the map, Lost one that has only a temporary object for
 * its flight. If the flight can be seen, PresentFlight queues reveal, arc and landing, and Land
 * finishes the job; if not, the result is settled at once and Execute returns false. Power near
 * the player skips the drop and goes to a CCollectPowerAction.
 */
#include "rules/action/item/DropItemAction.h"

#include <cstdlib>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "landform/Landform.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/Room.h"
#include "rules/action/item/CollectPowerAction.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/ItemLines.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr int kLandingSound = 17;

bool IsPower(const IItemImpl& item) {
    return item.Category() == eItemCategory::Power;
}

void DeleteItem(IItemImpl* item) {
    if (CDungeonItemManager* manager = GetDungeonItemManager()) {
        manager->RemoveItem(item, false);
    }
}

}  // namespace

// Without an origin the item rises and falls on the centre cell itself.
CDropItemAction::CDropItemAction(const TaPoint& centre, IItemImpl* item, float delay, const TaPoint* origin)
    : item_(item), centre_(centre), origin_(origin != nullptr ? *origin : centre), delay_(delay) {}

CDungeonMap* CDropItemAction::Map() const {
    return GetMap() != nullptr ? GetMap() : GetActorWorld().GetMap();
}

bool CDropItemAction::NearPlayer(TaPoint cell) const {
    const CDungeonMap* map = Map();
    const IGameObj* player = map == nullptr ? nullptr : map->GetPlayer();
    if (player == nullptr) {
        return false;
    }
    const TaPoint at = player->GetCellPosition();
    // Diagonals count as near, and so does the player's own cell: from (3, 3) the cell (4, 4) is
    // near, (5, 3) is not.
    return std::abs(at.x - cell.x) <= 1 && std::abs(at.y - cell.y) <= 1;
}

// Called once the item has come to rest, because the cell found for it may be beside the player
// even when the drop's centre was not. Null objects and items other than power are ignored.
void CDropItemAction::CheckPowerPickup(CItem* object) {
    IItemImpl* item = object == nullptr ? nullptr : object->Content();
    CDungeonMap* map = GetActorWorld().GetMap();
    auto* player = map == nullptr ? nullptr : dynamic_cast<CActor*>(map->GetPlayer());
    if (item == nullptr || !IsPower(*item) || player == nullptr) {
        return;
    }
    const TaPoint cell = object->GetCellPosition();
    const TaPoint at = player->GetCellPosition();
    if (std::abs(at.x - cell.x) <= 1 && std::abs(at.y - cell.y) <= 1) {
        PushItemActionParallel(new CCollectPowerAction(cell, player, item));
    }
}

bool CDropItemAction::Execute() {
    ClearCommands();
    CDungeonMap* map = Map();
    if (item_ == nullptr || map == nullptr) {
        return false;
    }
    auto* player = dynamic_cast<CActor*>(map->GetPlayer());
    if (IsPower(*item_) && player != nullptr && NearPlayer(centre_)) {
        // The item isn't detached on this path; the collecting action does that itself.
        PushItemActionParallel(new CCollectPowerAction(centre_, player, item_));
        return false;
    }
    // The item leaves its former holder before it gets a place on the floor.
    item_->Detach();
    TaPoint cell = centre_;
    if (map->FindItemDropCell(cell, item_, centre_)) {
        IGameObj* object = map->PlaceItem(cell, item_, RPForce);
        if (object == nullptr) {
            // No object could be made for it: the item is gone rather than left without a place.
            DeleteItem(item_);
            return false;
        }
        return Landed(*object, cell);
    }
    // No cell can take the item, so this object is never placed; it exists only to show the item
    // flying before it vanishes.
    IGameObj* object =
        map->GetServices().objects == nullptr ? nullptr : map->GetServices().objects->CreateItem(item_);
    if (object == nullptr) {
        DeleteItem(item_);
        return false;
    }
    return Lost(*object);
}

bool CDropItemAction::Landed(IGameObj& object, TaPoint cell) {
    CDungeonMap& map = *Map();
    // The shop charge and the reaction of the cell's feature come before the visibility test, so
    // they happen for unseen drops too.
    ChargeWareOutsideShop(map, *item_, cell);
    LetFeatureReact(map, cell, object);
    const bool seen = map.IsVisible(object, origin_) || map.IsVisible(object, cell);
    if (IsPower(*item_)) {
        if (!seen) {
            // With no flight there is no Land call to check for the pickup, so it is done here.
            CheckPowerPickup(dynamic_cast<CItem*>(&object));
            return false;
        }
    } else {
        const std::string line = FormatItemLine("%sは地面に落ちた", *item_);
        if (!seen) {
            WriteLogLine(line);
            return false;
        }
        // Timed for the end of the flight; power lands without a line or a sound.
        Append(new CCmdLogMessage(line, delay_ + kFlightTime, false));
        Append(new CCmdPlaySE(kLandingSound, delay_ + kFlightTime));
    }
    PresentFlight(object, cell, true);
    return true;
}

bool CDropItemAction::Lost(IGameObj& object) {
    CDungeonMap& map = *Map();
    // A ware that is lost can't be returned, so its buy price is charged whether or not the loss
    // is seen.
    if (item_->HasFlag(ItemFlag::ForSale)) {
        ChargeShop(item_->GetBuyPrice());
    }
    const bool seenAtCentre = map.IsVisible(object, centre_);
    if (IsPower(*item_)) {
        if (!seenAtCentre) {
            DeleteItem(item_);
            map.GetServices().objects->RemoveObject(&object);
            return false;
        }
    } else {
        // The line is built before the item is deleted, since it needs the item's name.
        const std::string line = FormatItemLine("%sはなくなってしまった", *item_);
        // Sight of either the origin or the centre is enough to show the loss, whereas lost power
        // is shown only if the centre is visible.
        if (!seenAtCentre && !map.IsVisible(object, origin_)) {
            DeleteItem(item_);
            map.GetServices().objects->RemoveObject(&object);
            WriteLogLine(line);
            return false;
        }
        Append(new CCmdLogMessage(line, delay_ + kFlightTime, false));
    }
    PresentFlight(object, centre_, false);
    return true;
}

void CDropItemAction::PresentFlight(IGameObj& object, TaPoint landing, bool placed) {
    object_ = &object;
    object.SetFlags(kItemInFlight);
    object.SetPriority(eGameObjPriority::Top);
    // Hidden until Reveal, so that a delayed drop doesn't show before its turn. With a delay of
    // 0.5 s it appears at 0.5 s and lands kFlightTime later.
    object.SetVisible(false);
    Append(new CCmdCallFunction(RunnableMethod<CDropItemAction>::Create(this, &CDropItemAction::Reveal),
                                delay_));
    Append(new CCmdParabolicMove(&object, CellPixel(origin_, object), CellPixel(landing, object), kArcHeight,
                                 delay_, delay_ + kFlightTime));
    // Queued after the arc, which ends at the same moment. The flag tells Land whether the object
    // stays on the map or goes.
    Append(new CCmdCallFunction(
        RunnableMethod<CDropItemAction, bool>::Create(this, &CDropItemAction::Land, placed),
        delay_ + kFlightTime));
}

void CDropItemAction::Reveal() {
    object_->SetVisible(true);
}

void CDropItemAction::Land(bool placed) {
    object_->ClearFlags(kItemInFlight);
    object_->SetPriority(eGameObjPriority::DepthSorted);
    if (placed) {
        CheckPowerPickup(dynamic_cast<CItem*>(object_));
        return;
    }
    // Only a lost item gets here: it was kept through the flight for its object's sake, and now
    // both are removed.
    DeleteItem(item_);
    if (CDungeonMap* map = Map(); map != nullptr && map->GetServices().objects != nullptr) {
        map->GetServices().objects->RemoveObject(object_);
    }
}
