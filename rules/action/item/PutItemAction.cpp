/*
 * Lays an item on a cell near its user. Execute only checks that there is an item; the work waits
 * for Begin, where Put moves the item and appends the commands that show it. Put changes the map
 * at once, and only the slide, the line and the sound are left to the presentation.
 */
#include "rules/action/item/PutItemAction.h"

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/DungeonMap.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/action/item/ItemGuards.h"
#include "rules/action/item/ItemLines.h"
#include "rules/items/sukima/SukimaImpl.h"

CPutItemAction::CPutItemAction(CActor* user, IItemImpl* item, IItemImpl* source)
    : CPresentedAction(user), user_(*user), item_(item), source_(source) {}

bool CPutItemAction::Execute() {
    ClearCommands();
    return item_ != nullptr;
}

void CPutItemAction::Begin() {
    // Put may run only once, and before the base Begin, so that its commands are already queued
    // when the presentation starts.
    if (!IsStarted()) {
        Put();
    }
    CPresentedAction::Begin();
}

void CPutItemAction::Put() {
    CDungeonMap* map = GetMap();
    // An item can lie in a container even when none was passed, so the holder is looked up for the
    // lock test.
    IItemImpl* holder = source_ != nullptr ? source_ : HoldingContainer(*item_);
    if (map == nullptr || RefuseLockedContainer(Commands(), holder) ||
        RefuseCursedEquipped(Commands(), *item_)) {
        return;
    }
    item_->Unequip();
    const TaPoint at = user_.GetCellPosition();
    TaPoint cell = at;
    // The search starts from the user's cell and writes its result into cell.
    if (!map->FindItemDropCell(cell, item_, at)) {
        Append(new CCmdLogMessage("ここにはおけない", 0, false));
        return;
    }
    // The item leaves its old owner before the map takes it.
    item_->Detach();
    object_ = map->PlaceItem(cell, item_, RPForce);
    if (object_ == nullptr) {
        // No floor object could be made: the item goes back to the bag rather than nowhere.
        user_.AddItem(item_);
        Append(new CCmdLogMessage("ここにはおけない", 0, false));
        return;
    }
    LetFeatureReact(*map, cell, *object_);
    float time = 0;
    // For a user on (4, 4) and a free cell (5, 4), the item slides 100 pixels to the right, and
    // the line and sound wait 0.1 seconds. On the user's own cell there is no slide and both come
    // at 0.
    if (!(cell == at)) {
        object_->SetFlags(kItemInFlight);
        object_->SetPriority(eGameObjPriority::Top);
        Append(new CCmdParabolicMove(object_, CellPixel(at, *object_), CellPixel(cell, *object_), 40.0f, 0,
                                     kSlideTime));
        Append(new CCmdCallFunction(RunnableMethod<CPutItemAction>::Create(this, &CPutItemAction::Settle),
                                    kSlideTime));
        time = kSlideTime;
    }
    ChargeWareOutsideShop(*map, *item_, cell);
    // Only the container passed as source_ loses a place, in a deferred call; its use fee is
    // charged right away.
    if (auto* container = dynamic_cast<CSukimaImpl*>(source_)) {
        Append(new CCmdCallFunction(
            RunnableMethod<CSukimaImpl>::Create(container, &CSukimaImpl::ShrinkCapacity), 0));
        if (container->HasFlag(ItemFlag::ForSale)) {
            ChargeShop(container->GetUseFee());
        }
    }
    Append(new CCmdLogMessage(FormatItemLine("%sをおいた", *item_), time, false));
    Append(new CCmdPlaySE(kItemMoveSound, time));
}

// Undoes the flag and the priority set for the slide, so the floor object must still exist when
// the slide ends.
void CPutItemAction::Settle() {
    object_->ClearFlags(kItemInFlight);
    object_->SetPriority(eGameObjPriority::DepthSorted);
}
