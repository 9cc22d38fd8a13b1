/*
 * Carries the inventory menu's requests into the current dungeon visit. Commands become action
 * objects for the visit's action queue, while the floor query, the trap step and the pick-up look
 * up the item object on the actor's cell afresh at each call. The map, the item object, the hook
 * and the item manager may be absent; the call then does nothing or returns an empty result.
 */
#include "dungeon/InventoryFloor.h"

#include "actor/Actor.h"
#include "dungeon/Dungeon.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "item/names/NameDictionary.h"
#include "persist/GameSetting.h"
#include "rules/action/item/EquipAction.h"
#include "rules/action/item/ExchangeItemAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/PutItemAction.h"
#include "rules/action/item/PutTagAction.h"
#include "rules/action/item/SukimaActions.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/action/item/UseItemAction.h"

namespace {

namespace Cmd = InventoryCommand;

// The throwing pose's clip offset that the inventory's throw asks for.
constexpr int kThrowMotion = 25;

// Guards the single-item actions against an empty list: they receive null instead of a read from
// an empty container.
IItemImpl* First(const ItemActionRequest& request) {
    return request.items.empty() ? nullptr : request.items.front();
}

}  // namespace

// Allocates a new action at each call and queues nothing itself; PushItemAction does that.
// Commands that share a class, such as equip and remove, build the same action, and the command is
// not passed on to it.
CAction* MakeItemAction(const ItemActionRequest& request) {
    CActor* owner = request.owner;
    switch (request.command) {
        case Cmd::kEquip:
        case Cmd::kRemove:
            return new CEquipAction(owner, First(request));
        case Cmd::kPut:
            return new CPutItemAction(owner, First(request), request.spare);
        case Cmd::kExchange:
            return new CExchangeItemAction(owner, First(request), request.target, request.spare);
        case Cmd::kInsert:
            return new CSukimaInsertAction(owner, request.items, request.target, request.spare);
        case Cmd::kTakeOut:
            return new CSukimaRetrieveAction(owner, request.items, request.spare);
        case Cmd::kEat:
        case Cmd::kDrink:
        case Cmd::kUse:
            return new CUseItemAction(owner, First(request), request.target, request.spare);
        case Cmd::kStick:
            return new CPutTagAction(owner, First(request), request.spare);
        case Cmd::kThrow:
            // The throw direction is the owner's facing at the time of the request, read here and
            // not when the action runs. That read is why a null owner is refused for this command
            // alone.
            return owner != nullptr ? new CThrowAction(owner, First(request), owner->GetStatus().facing,
                                                       kThrowMotion, request.spare)
                                    : nullptr;
        default:
            return nullptr;
    }
}

CItem* InventoryFloor::FloorObjectUnder(const CActor& actor) const {
    const CDungeonMap* map = dungeon_.GetMap();
    if (map == nullptr) {
        return nullptr;
    }
    const TaPoint at = actor.GetCellPosition();
    const CCell* cell = map->GetCell(at.x, at.y);
    // The cast gives null both for a cell without an item occupant and for an occupant that is no
    // CItem.
    return cell != nullptr ? dynamic_cast<CItem*>(cell->GetOccupant(eGameObjType::Item)) : nullptr;
}

IItemImpl* InventoryFloor::GetFloorItem(const CActor& actor) const {
    const CItem* object = FloorObjectUnder(actor);
    return object != nullptr ? object->Content() : nullptr;
}

bool InventoryFloor::IsHeavyFloor() const {
    return IsFloorHeavy();
}

std::vector<CActor*> InventoryFloor::GetLivingPartners() const {
    std::vector<CActor*> living;
    // party_ is a reference to a pointer held elsewhere, so a party exchanged since construction
    // is the one read here. The pointer must not be null at this call.
    for (CActor* partner : party_->GetPartners()) {
        if (partner != nullptr && partner->GetStatus().hitPoints > 0) {
            living.push_back(partner);
        }
    }
    return living;
}

bool InventoryFloor::PushItemAction(const ItemActionRequest& request) {
    CAction* action = MakeItemAction(request);
    // A command without an action stops at the null check and reports false without touching the
    // queue.
    return action != nullptr && dungeon_.GetActions().Push(action);
}

void InventoryFloor::StepOnTrap(CActor& actor) {
    if (CItem* object = FloorObjectUnder(actor)) {
        object->OnTrapStepped(actor, true);
    }
}

void InventoryFloor::PickUp(CActor& actor) {
    CItem* object = FloorObjectUnder(actor);
    if (object != nullptr && pickUp_) {
        pickUp_(*object, actor);
    }
}

std::vector<std::string> InventoryFloor::FindNamesByPrefix(int category, std::string_view prefix) const {
    const CDungeonItemManager* items = GetDungeonItemManager();
    return items != nullptr ? items->NameDictionary().SearchNames(prefix, category)
                            : std::vector<std::string>{};
}

InventorySettings InventoryFloor::GetSettings() const {
    return {settings_.remindSelect, settings_.showSukimaList, settings_.showOrbDesc};
}

void InventoryFloor::SaveDisplayToggles(bool showSukimaList, bool showOrbDesc) {
    settings_.showSukimaList = showSukimaList;
    settings_.showOrbDesc = showOrbDesc;
    settings_.Save();
}
