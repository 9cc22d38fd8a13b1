/*
 * Moves items into and out of gap containers in two stages. Each Execute checks what may move,
 * tallies the moves it queues and leaves the bag and containers to change when the queued calls
 * run. Counts and holders therefore stay as they were while Execute decides, which is why both
 * actions keep running totals of their own. Summarise and Present then add the closing picture
 * and, for a spare container, the loss of places. Queued calls are bound to the action object, so
 * it must outlive them.
 */
#include "rules/action/item/SukimaActions.h"

#include <algorithm>
#include <cstdio>

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "item/carry/Inventory.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemManagers.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/ItemGuards.h"
#include "rules/action/item/ItemLines.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr int kInsertClip = 47;
constexpr int kRetrieveClip = 48;
constexpr float kRefusalWait = 0.4f;

// A spare container is the only source whose places the actions keep account of.
CSukimaImpl* KeptSpare(IItemImpl* item) {
    // A null item stays null through the cast and a container of another kind is answered as null
    // too, so callers test one pointer before any bookkeeping of places.
    auto* container = dynamic_cast<CSukimaImpl*>(item);
    return container != nullptr && container->Kind() == eSukimaType::SpareSukima ? container : nullptr;
}

bool IsUnpickable(const IItemImpl& item) {
    return item.Category() == eItemCategory::Trap || item.Category() == eItemCategory::Power ||
           item.Category() == eItemCategory::Stair;
}

void SetVisibility(IGameObj* object, bool visible) {
    if (object != nullptr) {
        object->SetVisible(visible);
    }
}

// The floor object of an item lying on the floor; null elsewhere.
IGameObj* FloorObjectOf(const IItemImpl& item) {
    return item.Location() == ItemLocation::Floor ? dynamic_cast<CItem*>(item.Owner()) : nullptr;
}

void Log(CCommandController& commands, const std::string& line, bool backlogOnly = false) {
    commands.Append(new CCmdLogMessage(line, 0, backlogOnly));
}

// Hides the floor object (the container lying underfoot) while the user's clip plays, the sound
// and the clip, then the idle pose and the object again once the clip has run its length.
void ShowAfterClip(CCommandController& commands, CActor& user, int clip, IGameObj* hidden) {
    // The clip's own length times both the idle pose and the object's return, so the two stay in
    // step whichever clip is passed.
    const float length = user.GetMotionDuration(clip);
    if (hidden != nullptr) {
        commands.Append(new CCmdCallFunction(
            RunnableFunctoin<IGameObj*, bool>::Create(&SetVisibility, hidden, false), 0));
    }
    commands.Append(new CCmdPlaySE(kItemMoveSound, 0));
    commands.Append(new CCmdPlayAnim(&user, clip, false, 0));
    commands.Append(new CCmdIdleAnim(&user, length, true));
    if (hidden != nullptr) {
        commands.Append(new CCmdCallFunction(
            RunnableFunctoin<IGameObj*, bool>::Create(&SetVisibility, hidden, true), length));
    }
}

std::vector<IItemImpl*> FirstOf(const std::vector<IItemImpl*>& items, std::size_t limit) {
    // Six items with a limit of 4 give the first four, two items give both; the limit is held to
    // the size so the end iterator never passes the list.
    return {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(std::min(items.size(), limit))};
}

std::string NameOf(IItemImpl* item) {
    return item == nullptr ? std::string() : item->BuildDisplayName();
}

}  // namespace

// A null item becomes a list of one null, which the other constructor erases, so Execute finds
// nothing to insert and answers false.
CSukimaInsertAction::CSukimaInsertAction(CActor* user, IItemImpl* item, IItemImpl* target, IItemImpl* source)
    : CSukimaInsertAction(user, std::vector<IItemImpl*>{item}, target, source) {}

// `user` must not be null, as it is bound to a reference; a target that is no gap container
// becomes null and makes Execute answer false.
CSukimaInsertAction::CSukimaInsertAction(CActor* user, const std::vector<IItemImpl*>& items,
                                         IItemImpl* target, IItemImpl* source)
    : CPresentedAction(user),
      user_(*user),
      target_(dynamic_cast<CSukimaImpl*>(target)),
      source_(KeptSpare(source)) {
    items_ = source_ != nullptr ? FirstOf(items, static_cast<std::size_t>(source_->Capacity())) : items;
    std::erase(items_, nullptr);
    // Both prices are read before anything moves, because ChargeShop later bills the difference
    // from these starting values.
    targetPrice_ = target_ == nullptr ? 0 : target_->GetBuyPrice();
    sourcePrice_ = source_ == nullptr ? 0 : source_->GetBuyPrice();
}

// Unequipping is the one change made to the item here, so it comes after every refusal: an item
// that is turned away stays worn.
bool CSukimaInsertAction::Accepts(IItemImpl& item, bool speak) {
    const char* refusal = nullptr;
    IItemImpl* holder = HoldingContainer(item);
    if (IsUnpickable(item)) {
        refusal = "%sの中にアイテムは入らなかった";
    } else if (item.Category() == eItemCategory::Sukima) {
        refusal = "スキマの中にスキマは入らない";
    } else if (holder != nullptr && source_ == nullptr &&
               !HasSukimaFlags(holder->Kind(), eSukimaFlags::RETRIEVE)) {
        // Without a spare container as source, an item may leave its present holder only if that
        // kind of container carries the RETRIEVE flag.
        refusal = "%sの中にアイテムは入らなかった";
    } else if (item.Location() == ItemLocation::Floor && IsFloorHeavy()) {
        refusal = "重くてひろうことができない！";
    }
    if (refusal != nullptr) {
        if (speak) {
            Log(Commands(), FormatItemLine(refusal, *target_));
        }
        return false;
    }
    if (holder != nullptr && RefuseLockedContainer(Commands(), holder)) {
        return false;
    }
    if (item.HasFlag(ItemFlag::Equipped)) {
        if (item.HasFlag(ItemFlag::Cursed)) {
            if (speak) {
                RefuseCursedEquipped(Commands(), item);
            }
            return false;
        }
        // This happens at once, during Execute, while the insertion itself is still only queued.
        item.Unequip();
    }
    return true;
}

// Answers false only when there is nothing to insert or no target; a refusal answers true, with
// its line queued.
bool CSukimaInsertAction::Execute() {
    ClearCommands();
    if (items_.empty() || target_ == nullptr) {
        return false;
    }
    if (RefuseLockedContainer(Commands(), source_)) {
        return true;
    }
    if (target_->HasFlag(ItemFlag::Frozen) || target_->HasFlag(ItemFlag::Cursed)) {
        // One of the two flags is known to be set here, so "not frozen" means cursed. A target
        // that is both gets the frozen line and no jingle.
        const bool cursed = !target_->HasFlag(ItemFlag::Frozen);
        Log(Commands(), FormatItemLine(cursed ? "%sは呪われていてアイテムが入らない！"
                                              : "%sは凍っていてアイテムが入らない！",
                                       *target_));
        if (cursed) {
            Append(new CCmdPlayJingle(kCurseJingle, 0));
        }
        Append(new CCmdWait(true, kRefusalWait));
        return true;
    }
    // A lone item explains its own refusal on screen. With several, refusals by Accepts stay
    // unspoken and Summarise reports the outcome once.
    const bool single = items_.size() == 1;
    const int capacity = target_->Capacity();
    // The target's own count does not move until the queued inserts run, so room is tracked here.
    // With capacity 5 and 3 inside, two accepted items bring it to 5 and the next one ends the
    // loop; a refused item uses no room.
    int filled = target_->Count();
    int inserted = 0;
    IItemImpl* last = nullptr;
    for (IItemImpl* item : items_) {
        // Room is tested before Accepts, so a worn item is not taken off when there is no place
        // for it.
        if (filled >= capacity) {
            if (single) {
                Log(Commands(), FormatItemLine("%sはいっぱいだ", *target_));
            }
            break;
        }
        if (!Accepts(*item, single)) {
            continue;
        }
        if (!single) {
            Log(Commands(),
                FormatLine("%sは%sを%sに入れた", user_.GetDisplayName(), NameOf(item).c_str(),
                           NameOf(target_).c_str()),
                true);
        }
        // Looked up now because FloorObjectOf goes by the item's present location, which the
        // queued insert is about to change.
        IGameObj* lying = FloorObjectOf(*item);
        Append(new CCmdCallFunction(
            RunnableMethod<CSukimaImpl, IItemImpl*>::Create(target_, &CSukimaImpl::TryInsert, item), 0));
        ControllerItemCommands effects(Commands());
        target_->OnItemInserted(effects, &user_, *item, 0.2f);
        if (lying != nullptr) {
            Append(new CCmdCallFunction(
                RunnableFunctoin<IGameObj*, bool>::Create(&SetVisibility, lying, false), 0));
        }
        ++filled;
        ++inserted;
        last = item;
    }
    Summarise(inserted, last);
    // Queued behind the inserts and the source's new capacity, so the prices it reads already
    // reflect both.
    Append(new CCmdCallFunction(
        RunnableMethod<CSukimaInsertAction>::Create(this, &CSukimaInsertAction::ChargeShop), 0));
    return true;
}

void CSukimaInsertAction::Summarise(int inserted, IItemImpl* last) {
    if (inserted == 0) {
        // A lone item has already had its refusal logged in Execute or Accepts, so only the wait
        // is added for it.
        if (items_.size() > 1) {
            Log(Commands(), FormatItemLine("%sの中にアイテムは入らなかった", *target_));
        }
        Append(new CCmdWait(true, kRefusalWait));
        return;
    }
    const std::string user = user_.GetDisplayName();
    // The item is named only when it was the sole candidate: one accepted out of three is reported
    // as a count of 1.
    Log(Commands(),
        inserted == 1 && items_.size() == 1
            ? FormatLine("%sは%sを%sに入れた", user.c_str(), NameOf(last).c_str(), NameOf(target_).c_str())
            : FormatLine("%sは%d個のアイテムを%sに入れた", user.c_str(), inserted, NameOf(target_).c_str()));
    ShowAfterClip(Commands(), user_, kInsertClip, FloorObjectOf(*target_));
    // The new capacity is worked out now and merely stored later: 5 places less 2 inserted items
    // stores 3, and the result is held at 0 or above.
    if (source_ != nullptr) {
        Append(new CCmdCallFunction(
            RunnableMethod<CSukimaImpl, int>::Create(source_, &CSukimaImpl::SetCapacity,
                                                     std::max(source_->Capacity() - inserted, 0)),
            0));
    }
}

// Charges only a drop in price: a target worth 500 at construction and 420 now costs 80. The
// leading `::` is needed because this method hides the free function of the same name.
void CSukimaInsertAction::ChargeShop() {
    if (target_->HasFlag(ItemFlag::ForSale)) {
        ::ChargeShop(targetPrice_ - target_->GetBuyPrice());
    }
    if (source_ != nullptr && source_->HasFlag(ItemFlag::ForSale)) {
        ::ChargeShop(sourcePrice_ - source_->GetBuyPrice());
    }
}

CSukimaRetrieveAction::CSukimaRetrieveAction(CActor* user, IItemImpl* item, IItemImpl* container)
    : CSukimaRetrieveAction(user, std::vector<IItemImpl*>{item}, container) {}

CSukimaRetrieveAction::CSukimaRetrieveAction(CActor* user, const std::vector<IItemImpl*>& items,
                                             IItemImpl* container)
    : CPresentedAction(user), user_(*user), container_(KeptSpare(container)) {
    // Null items and those not lying in a gap container are dropped here; Execute relies on that
    // when it dereferences each item's holder unchecked.
    for (IItemImpl* item : items) {
        if (item != nullptr && dynamic_cast<CSukimaImpl*>(HoldingContainer(*item)) != nullptr) {
            items_.push_back(item);
        }
    }
    // The limit is applied after the filtering, so a dropped item does not use up one of the
    // container's places.
    if (container_ != nullptr) {
        items_ = FirstOf(items_, static_cast<std::size_t>(container_->Capacity()));
    }
}

// The 1 counts a queued move, not a finished one; MoveToBag checks the container and the bag again
// when it runs.
int CSukimaRetrieveAction::TakeOne(IItemImpl& item, CSukimaImpl& owner, bool backlogOnly) {
    Append(new CCmdCallFunction(RunnableMethod<CSukimaRetrieveAction, IItemImpl*, IItemImpl*>::Create(
                                    this, &CSukimaRetrieveAction::MoveToBag, &item, &owner),
                                0));
    Log(Commands(),
        FormatLine("%sは%sから%sを取りだした", user_.GetDisplayName(), NameOf(&owner).c_str(),
                   NameOf(&item).c_str()),
        backlogOnly);
    return 1;
}

bool CSukimaRetrieveAction::Execute() {
    ClearCommands();
    if (items_.empty()) {
        return false;
    }
    if (RefuseLockedContainer(Commands(), container_)) {
        return true;
    }
    if (container_ != nullptr && container_->Capacity() == 0) {
        Log(Commands(), FormatItemLine("%sからアイテムは取りだせなかった", *container_));
        return true;
    }
    // Both sizes are cast to int before the subtraction, so a bag holding more than its capacity
    // gives a negative number that is raised to 0 instead of wrapping round.
    const int room = std::max(
        static_cast<int>(CInventory::kCapacity) - static_cast<int>(user_.Inventory().Items().size()), 0);
    const int wanted = std::min(static_cast<int>(items_.size()), room);
    int taken = 0;
    bool severalOwners = false;
    CSukimaImpl* lastOwner = nullptr;
    // With a full bag `wanted` is 0, yet one pass is still made, so that the first item's holder
    // can be checked for a lock and named in the refusal.
    for (int i = 0; i < std::max(wanted, 1); ++i) {
        auto& owner = *dynamic_cast<CSukimaImpl*>(HoldingContainer(*items_[i]));
        // Comparing neighbours is enough to tell one holder from several: A, A, B turns the flag
        // on at B and it stays on.
        severalOwners = severalOwners || (lastOwner != nullptr && lastOwner != &owner);
        lastOwner = &owner;
        // A kept container was checked before the loop. Otherwise each holder is checked in turn,
        // and a locked one costs only its own item while the rest go on.
        if (container_ == nullptr && RefuseLockedContainer(Commands(), &owner)) {
            continue;
        }
        if (wanted == 0) {
            Log(Commands(), FormatItemLine("%sからアイテムは取りだせなかった", owner));
            break;
        }
        taken += TakeOne(*items_[i], owner, wanted > 1);
    }
    // A single item already has its visible line from TakeOne; for several, those lines go to the
    // backlog and this one sums them up. `lastOwner` is set, as the loop runs at least once.
    if (wanted > 1 && taken > 0) {
        const std::string user = user_.GetDisplayName();
        Log(Commands(), severalOwners ? FormatLine("%sは%d個のアイテムを取りだした", user.c_str(), taken)
                                      : FormatLine("%sは%sから%d個のアイテムを取りだした", user.c_str(),
                                                   NameOf(lastOwner).c_str(), taken));
    } else if (wanted > 1 && taken == 0) {
        Log(Commands(), severalOwners ? std::string("アイテムは取りだせなかった")
                                      : FormatItemLine("%sからアイテムは取りだせなかった", *lastOwner));
    }
    Present(taken);
    return true;
}

void CSukimaRetrieveAction::Present(int taken) {
    if (taken == 0) {
        Append(new CCmdWait(true, kRefusalWait));
        return;
    }
    // The moves are still only queued, so the first item can still be found in its container.
    CSukimaImpl* owner = dynamic_cast<CSukimaImpl*>(HoldingContainer(*items_.front()));
    ShowAfterClip(Commands(), user_, kRetrieveClip, owner == nullptr ? nullptr : FloorObjectOf(*owner));
    if (container_ != nullptr) {
        // Every item taken out costs the container a place for good.
        Append(new CCmdCallFunction(
            RunnableMethod<CSukimaImpl, int>::Create(container_, &CSukimaImpl::SetCapacity,
                                                     std::max(container_->Capacity() - taken, 0)),
            0));
        if (container_->HasFlag(ItemFlag::ForSale)) {
            // Three items at a use fee of 30 cost 90; the sum is fixed now and copied into the
            // call.
            const int fee = container_->GetUseFee() * taken;
            ControllerItemCommands(Commands()).AddCall([fee] { ::ChargeShop(fee); }, 0);
        }
    }
}

void CSukimaRetrieveAction::MoveToBag(IItemImpl* item, IItemImpl* container) {
    auto* owner = dynamic_cast<CSukimaImpl*>(container);
    // The position is looked up when the call runs, since earlier moves may have shifted the
    // contents. An item no longer there, or a full bag, leaves everything in place.
    const int position = owner == nullptr ? -1 : owner->IndexOf(item);
    if (position < 0 || user_.Inventory().IsFull()) {
        return;
    }
    user_.AddItem(owner->TakeItemAt(position));
}
