/*
 * Swaps a carried item with one lying on the floor. Execute checks that the pair can be exchanged,
 * lets Refused append a line if something forbids it, and otherwise queues Swap, the container's
 * reaction, the log line and the sound. The items stay where they are until Swap runs, so
 * everything Execute reads or names still describes the state before the exchange.
 */
#include "rules/action/item/ExchangeItemAction.h"

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemCommandAdapter.h"
#include "map/DungeonMap.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/ItemGuards.h"
#include "rules/action/item/ItemLines.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ItemEnums.h"

namespace {

// When the container's own reaction to the item put into it starts.
constexpr float kContainerReaction = 0.2f;

// The menu never offers these floor items for an exchange, and neither does the action take them.
bool CannotBePickedUp(const IItemImpl& item) {
    return item.Category() == eItemCategory::Trap || item.Category() == eItemCategory::Power ||
           item.Category() == eItemCategory::Stair;
}

}  // namespace

CExchangeItemAction::CExchangeItemAction(CActor* actor, IItemImpl* carried, IItemImpl* floorItem,
                                         IItemImpl* container)
    : CPresentedAction(actor),
      actor_(*actor),
      carried_(carried),
      floorItem_(floorItem),
      container_(container) {}

// At most one refusal is shown, because the first rule that applies returns. The order of the
// tests therefore decides which line the player sees.
bool CExchangeItemAction::Refused() {
    const auto refuse = [this](const std::string& line) {
        Append(new CCmdLogMessage(line, 0, false));
        return true;
    };
    if (IsFloorHeavy()) {
        return refuse("重くてひろうことができない！");
    }
    // A null container_ passes the first guard, so an item that is not in a container goes
    // straight on to the worn and cursed test.
    if (RefuseLockedContainer(Commands(), container_) || RefuseCursedEquipped(Commands(), *carried_)) {
        return true;
    }
    auto* holder = dynamic_cast<CSukimaImpl*>(HoldingContainer(*carried_));
    if (holder == nullptr) {
        return false;
    }
    // The floor item would take the carried item's place inside the holder, so a container lying
    // on the floor is turned down here.
    if (floorItem_->Category() == eItemCategory::Sukima) {
        return refuse("スキマの中にスキマは入らない");
    }
    // No container was passed although the item lies in one. The lock test above saw only null, so
    // it is made here for the holder that was found.
    if (container_ == nullptr) {
        if (RefuseLockedContainer(Commands(), holder)) {
            return true;
        }
        if (!holder->AllowsRetrieve()) {
            return refuse(FormatItemLine("%sからアイテムは取りだせなかった", *holder));
        }
    }
    return false;
}

bool CExchangeItemAction::Execute() {
    ClearCommands();
    // A false return leaves no line behind; a refusal by rule returns true, so that its line is
    // presented.
    if (carried_ == nullptr || floorItem_ == nullptr || floorItem_->Location() != ItemLocation::Floor ||
        CannotBePickedUp(*floorItem_)) {
        return false;
    }
    if (Refused()) {
        return true;
    }
    Append(new CCmdCallFunction(RunnableMethod<CExchangeItemAction>::Create(this, &CExchangeItemAction::Swap),
                                0));
    // The holder must be looked up now, while the carried item still lies in it; once Swap has
    // run, the item is elsewhere.
    if (auto* holder = dynamic_cast<CSukimaImpl*>(HoldingContainer(*carried_))) {
        // The floor item goes into the container in the carried item's place: the kind reacts as
        // to any item put into it.
        ControllerItemCommands reaction(Commands());
        holder->OnItemInserted(reaction, &actor_, *floorItem_, kContainerReaction);
    }
    // The item picked up comes first and the one laid down second, matching the two places in the
    // format.
    Append(new CCmdLogMessage(FormatItemLine("%sをひろって\n%sをおいた", floorItem_->BuildDisplayName(),
                                             carried_->BuildDisplayName()),
                              0, false));
    Append(new CCmdPlaySE(kItemMoveSound, 0));
    return true;
}

void CExchangeItemAction::Swap() {
    // The worn state is cleared before the item leaves the actor.
    carried_->Unequip();
    carried_->SwapPlaces(*floorItem_);
    // Depends on the container passed to the constructor, not on the holder found in Execute; with
    // null no place is spent and no fee charged.
    if (auto* container = dynamic_cast<CSukimaImpl*>(container_)) {
        container->ShrinkCapacity();
        if (container->HasFlag(ItemFlag::ForSale)) {
            ChargeShop(container->GetUseFee());
        }
    }
    CDungeonMap* map = GetMap();
    // Read after the swap, when the owner of the carried item is the floor object that now shows
    // it. If it did not end up on the floor, the terrain is left alone.
    auto* lying =
        carried_->Location() == ItemLocation::Floor ? dynamic_cast<CItem*>(carried_->Owner()) : nullptr;
    if (map != nullptr && lying != nullptr) {
        LetFeatureReact(*map, lying->GetCellPosition(), *lying);
    }
}
