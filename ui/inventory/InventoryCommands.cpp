// The inventory's item commands: which an item offers where, and what each does.

#include <algorithm>

#include "actor/Actor.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "ui/inventory/InventoryMenu.h"

namespace {

namespace Cmd = InventoryCommand;

constexpr int kFirstSkillAmulet = 38;

bool IsCategory(const IItemImpl* item, int category) {
    return item != nullptr && item->Category() == category;
}

bool IsContainer(const IItemImpl* item) {
    return IsCategory(item, eItemCategory::Sukima);
}

bool ContainerHas(const IItemImpl* item, std::uint32_t flags) {
    return IsContainer(item) && HasSukimaFlags(item->Kind(), flags);
}

bool IsSpare(const IItemImpl* item) {
    return IsContainer(item) && item->Kind() == eSukimaType::SpareSukima;
}

// Trap, power and stairs items are never picked up, swapped or put into a container.
bool IsFixture(const IItemImpl& item) {
    return item.Category() == eItemCategory::Trap || item.Category() == eItemCategory::Power ||
           item.Category() == eItemCategory::Stair;
}

bool HasRoom(const IItemImpl* item) {
    const ItemContents* contents = item != nullptr ? item->Contents() : nullptr;
    return contents != nullptr && !contents->IsFull();
}

bool IsPickerMode(int mode) {
    return mode >= InventoryListMode::kAll && mode <= InventoryListMode::kFood;
}

}  // namespace

void CInventoryMenu::AddCommand(int command) {
    if (commandCount_ < kMaxCommands) {
        commands_[commandCount_++] = command;
    }
}

// Adds what the item's category offers, then Throw for everything but a trap on the floor, which
// offers Step on alone.
void CInventoryMenu::AddCategoryCommands(const IItemImpl& item) {
    const bool inBag = item.Location() == ItemLocation::Bag;
    const bool equipped = item.HasFlag(ItemFlag::Equipped);
    switch (item.Category()) {
        case eItemCategory::Amulet:
            if (item.Kind() >= kFirstSkillAmulet) {
                break;
            }
            [[fallthrough]];
        case eItemCategory::Weapon:
        case eItemCategory::Shield:
            if (inBag) {
                AddCommand(equipped ? Cmd::kRemove : Cmd::kEquip);
            }
            break;
        case eItemCategory::Food:
            AddCommand(Cmd::kEat);
            break;
        case eItemCategory::Drug:
            AddCommand(Cmd::kDrink);
            break;
        case eItemCategory::Card:
        case eItemCategory::Orb:
        case eItemCategory::Newspaper:
            AddCommand(Cmd::kUse);
            break;
        case eItemCategory::Tag:
            AddCommand(Cmd::kUse);
            AddCommand(Cmd::kStick);
            break;
        case eItemCategory::Sukima:
            AddCommand(Cmd::kLookInside);
            // One command follows Look inside, and the order of the tests decides it: a kind with
            // both INSERT and RETRIEVE gets Insert, not Take out. A kind with none of the three
            // flags gets Insert too.
            if (HasSukimaFlags(item.Kind(), eSukimaFlags::INSERT)) {
                AddCommand(Cmd::kInsert);
            } else if (HasSukimaFlags(item.Kind(), eSukimaFlags::USE)) {
                AddCommand(Cmd::kUse);
            } else if (HasSukimaFlags(item.Kind(), eSukimaFlags::RETRIEVE)) {
                AddCommand(Cmd::kTakeOut);
            } else {
                AddCommand(Cmd::kInsert);
            }
            break;
        case eItemCategory::Other:
            if (item.Kind() == eOtherType::SurpriseBall || item.Kind() == eOtherType::Mimic) {
                AddCommand(Cmd::kUse);
            }
            break;
        case eItemCategory::Trap:
            if (item.Location() == ItemLocation::Floor) {
                AddCommand(Cmd::kStepOn);
                return;
            }
            break;
        default:
            break;
    }
    AddCommand(Cmd::kThrow);
}

// Offers what fits a container under the cursor while an earlier choice waits for its target. True
// means the list is settled, even if empty; false lets BuildCommandList go on to the ordinary
// commands.
bool CInventoryMenu::AddPendingCommands(const SelectionRecord& record, const IItemImpl& item,
                                        const IItemImpl* spare) {
    const bool retrieve = ContainerHas(&item, eSukimaFlags::RETRIEVE);
    switch (record.command) {
        case Cmd::kUse:
            if (!IsCategory(record.item, eItemCategory::Orb)) {
                AddCommand(Cmd::kUse);
            }
            if (retrieve && spare == nullptr) {
                AddCommand(Cmd::kLookInside);
            }
            return true;
        case Cmd::kInsert:
            if (spare == nullptr) {
                AddCommand(Cmd::kLookInside);
            }
            return true;
        case Cmd::kTakeOut:
        case Cmd::kExchange:
            AddCommand(record.command);
            if (retrieve && spare == nullptr) {
                AddCommand(Cmd::kLookInside);
            }
            return true;
        default:
            return false;
    }
}

bool CInventoryMenu::ContainerCanTake(const IItemImpl* floor) const {
    // Marked items are offered Insert only when an insertion container other than a marked item
    // still has room.
    const auto takes = [this](const IItemImpl* item) {
        return ContainerHas(item, eSukimaFlags::INSERT) && HasRoom(item) &&
               std::find(marked_.begin(), marked_.end(), item) == marked_.end();
    };
    const auto& bag = owner_->Inventory().Items();
    return std::any_of(bag.begin(), bag.end(), takes) || takes(floor);
}

// Rebuilds the commands for the cursor's item, or for the marked items as a group. The reset
// precedes the early returns, so false goes with an empty list. For a drug in the bag, with
// nothing on the floor and an insertion container in the bag, the list is Drink, Throw, Put,
// Insert.
bool CInventoryMenu::BuildCommandList() {
    commandCount_ = 0;
    commandCursor_ = 0;
    commandTimer_ = 0;
    if (list_.empty() || owner_ == nullptr ||
        (mode_ >= InventoryListMode::kAll && mode_ <= InventoryListMode::kInsertTarget)) {
        return false;
    }
    IItemImpl* floor = FloorItem();
    const auto& bag = owner_->Inventory().Items();
    // Ignores free room, unlike ContainerCanTake, so a single item is offered Insert even when the
    // containers are full.
    const bool insertable =
        std::any_of(bag.begin(), bag.end(),
                    [](const IItemImpl* item) { return ContainerHas(item, eSukimaFlags::INSERT); }) ||
        ContainerHas(floor, eSukimaFlags::INSERT);
    const SelectionRecord* pending = PendingRecord();

    if ((flags_ & kMarked) != 0) {
        if (pending != nullptr) {
            return false;
        }
        // Marked items get at most one command: Take out inside an opened container that allows
        // it, or Insert at the top level.
        if (mode_ == InventoryListMode::kSukima && !stack_.empty() &&
            ContainerHas(stack_.back().item, eSukimaFlags::RETRIEVE)) {
            AddCommand(Cmd::kTakeOut);
        } else if (stack_.empty() && ContainerCanTake(floor)) {
            AddCommand(Cmd::kInsert);
        }
        return commandCount_ > 0;
    }

    IItemImpl* item = GetCurrentItem();
    const int category = item->Category();
    // Only the innermost opened container counts here, whereas SpareContainer starts from the
    // outermost record.
    IItemImpl* spare = !stack_.empty() && IsSpare(stack_.back().item) ? stack_.back().item : nullptr;
    // Owner() is cast to ItemContents only after Location() says Container, which is what
    // justifies the cast. Items in a container without RETRIEVE get no commands, unless reached
    // through an opened spare container.
    if (spare == nullptr && item->Location() == ItemLocation::Container && item->Owner() != nullptr) {
        const IItemImpl* holder = &static_cast<const ItemContents*>(item->Owner())->Container();
        if (!HasSukimaFlags(holder->Kind(), eSukimaFlags::RETRIEVE)) {
            return false;
        }
    }
    if (pending != nullptr) {
        if (!IsContainer(item)) {
            return false;
        }
        if (AddPendingCommands(*pending, *item, spare)) {
            return commandCount_ > 0;
        }
    }
    if (spare != nullptr && category == eItemCategory::Sukima) {
        AddCommand(Cmd::kTakeOut);
        return true;
    }
    if (mode_ == InventoryListMode::kFloor && !IsFixture(*item)) {
        AddCommand(Cmd::kPickUp);
    }
    AddCategoryCommands(*item);
    if (mode_ == InventoryListMode::kSukima) {
        AddCommand(Cmd::kTakeOut);
    }
    if (mode_ == InventoryListMode::kBag || mode_ == InventoryListMode::kSukima) {
        AddCommand(Cmd::kPut);
    }
    // On the floor list the item itself lies underfoot; elsewhere it is the floor's item. Exchange
    // needs a movable item there and a floor that is not heavy.
    const IItemImpl* underfoot = mode_ == InventoryListMode::kFloor ? item : floor;
    if (underfoot != nullptr && !world_.IsHeavyFloor() && !IsFixture(*underfoot)) {
        AddCommand(Cmd::kExchange);
    }
    // Containers are left out because AddCategoryCommands has already given them their own
    // command.
    if (stack_.empty() && insertable && category != eItemCategory::Sukima && !IsFixture(*item)) {
        AddCommand(Cmd::kInsert);
    }
    return commandCount_ > 0;
}

// Judges the first record only; the loop goes further just to pass over exchanges. With Exchange
// on a weapon, then Look inside on a spare container, true yields the container and false yields
// null.
IItemImpl* CInventoryMenu::SpareContainer(bool skipExchange) const {
    for (const SelectionRecord& record : stack_) {
        if (skipExchange && record.command == Cmd::kExchange) {
            continue;
        }
        return IsSpare(record.item) ? record.item : nullptr;
    }
    return nullptr;
}

// Takes the request by value to fill in the owner, and returns true so that callers can pass it on
// as the end of the turn.
bool CInventoryMenu::Push(ItemActionRequest request) {
    request.owner = owner_;
    world_.PushItemAction(request);
    // The action may use items up and make others where they lay.
    rowTexts_.Forget();
    // The turn ends with the push even when the action refused (its refusal is its own message).
    flags_ |= kDone;
    return true;
}

bool CInventoryMenu::ExecuteUse(IItemImpl& item, int command) {
    const int category = item.Category();
    // An item that needs a target sends no action yet: the bag list opens, and ExecuteWithTarget
    // sends it once the target is picked.
    if (category >= eItemCategory::Food && category <= eItemCategory::Other &&
        HasItemUseFlags(item.Kind(), eItemUseFlags::CHOOSE, category)) {
        PushSelection(command, InventoryListMode::kBag);
        return false;
    }
    // With a choice pending, the earlier item is the one used and the cursor's item becomes its
    // target.
    if (const SelectionRecord* pending = PendingRecord(); pending != nullptr && pending->item != nullptr) {
        return Push({command, nullptr, {pending->item}, &item, SpareContainer(false)});
    }
    return Push({command, nullptr, {&item}, nullptr, SpareContainer(false)});
}

// Opens a list for the side still to be chosen: marked or plain items need a container, a
// container needs something from the bag. CompleteInsert then sends the action.
bool CInventoryMenu::ExecuteInsert(IItemImpl& item) {
    if (!marked_.empty() || !IsContainer(&item)) {
        PushSelection(Cmd::kInsert, InventoryListMode::kInsertTarget);
    } else {
        PushSelection(Cmd::kInsert, InventoryListMode::kBag);
    }
    return false;
}

// The command has two stages: outside the contents list it opens the container; inside, it takes
// the marked items, or the cursor's item when none is marked.
bool CInventoryMenu::ExecuteTakeOut(IItemImpl& item) {
    if (mode_ != InventoryListMode::kSukima) {
        PushSelection(Cmd::kTakeOut, InventoryListMode::kSukima);
        return false;
    }
    std::vector<IItemImpl*> items = marked_.empty() ? std::vector<IItemImpl*>{&item} : marked_;
    return Push({Cmd::kTakeOut, nullptr, std::move(items), nullptr, SpareContainer(false)});
}

bool CInventoryMenu::ExecuteExchange(IItemImpl& item) {
    const bool insideFloorContainer =
        item.Location() == ItemLocation::Container && item.Owner() != nullptr &&
        static_cast<const ItemContents*>(item.Owner())->Container().Location() == ItemLocation::Floor;
    // From the floor side the bag item is still to be chosen; from the bag side the floor item is
    // already known, so the swap goes out at once.
    if (mode_ == InventoryListMode::kFloor || insideFloorContainer) {
        PushSelection(Cmd::kExchange, InventoryListMode::kBag);
        return false;
    }
    IItemImpl* floor = FloorItem();
    if (floor == nullptr || IsFixture(*floor)) {
        return false;
    }
    IItemImpl* spare = SpareContainer(false);
    // When the spare container is itself the floor item being swapped, it is passed only as the
    // target.
    return Push({Cmd::kExchange, nullptr, {&item}, floor, spare == floor ? nullptr : spare});
}

// Runs the command under the command cursor. True means the turn is over; false means that nothing
// was done or that another list has opened for a further choice.
bool CInventoryMenu::ExecuteCommand() {
    IItemImpl* item = GetCurrentItem();
    if (item == nullptr || commandCursor_ >= commandCount_ || item->Kind() < 0 || owner_ == nullptr) {
        return false;
    }
    const int command = commands_[commandCursor_];
    commandCount_ = 0;
    IItemImpl* spare = SpareContainer(false);
    switch (command) {
        case Cmd::kEquip:
        case Cmd::kRemove:
        case Cmd::kStick:
        case Cmd::kThrow:
        case Cmd::kPut:
            return Push({command,
                         nullptr,
                         {item},
                         nullptr,
                         command == Cmd::kEquip || command == Cmd::kRemove ? nullptr : spare});
        case Cmd::kEat:
        case Cmd::kDrink:
        case Cmd::kUse:
            return ExecuteUse(*item, command);
        case Cmd::kLookInside:
            PushSelection(Cmd::kLookInside, InventoryListMode::kSukima);
            return false;
        case Cmd::kInsert:
            return ExecuteInsert(*item);
        case Cmd::kTakeOut:
            return ExecuteTakeOut(*item);
        case Cmd::kStepOn:
            if (item->Location() == ItemLocation::Floor) {
                world_.StepOnTrap(*owner_);
            }
            flags_ |= kDone;
            return true;
        case Cmd::kPickUp:
            world_.PickUp(*owner_);
            // Picking up changes what lies on the floor, so the list is rebuilt first and the
            // cursor then restored against the new rows.
            BuildList();
            RestoreCursor();
            flags_ |= kDone;
            return true;
        case Cmd::kExchange:
            return ExecuteExchange(*item);
        default:
            return false;
    }
}

bool CInventoryMenu::CompleteInsert(const SelectionRecord& record, IItemImpl& item) {
    IItemImpl* spare = SpareContainer(true);
    if (!marked_.empty()) {
        // With kMarked still set, the container is the one in the record; otherwise it is the item
        // under the cursor.
        IItemImpl* container = (flags_ & kMarked) != 0 ? record.item : &item;
        return Push({Cmd::kInsert, nullptr, marked_, container, spare});
    }
    // If both are containers, the one under the cursor receives the other.
    if (IsContainer(&item)) {
        return Push({Cmd::kInsert, nullptr, {record.item}, &item, spare});
    }
    if (IsContainer(record.item)) {
        return Push({Cmd::kInsert, nullptr, {&item}, record.item, spare});
    }
    return true;
}

// Completes the pending choice with the item under the cursor. A picker mode returns true before
// any of this, without sending an action.
bool CInventoryMenu::ExecuteWithTarget() {
    if (IsPickerMode(mode_)) {
        return true;
    }
    IItemImpl* item = GetCurrentItem();
    const SelectionRecord* pending = PendingRecord();
    if (item == nullptr || item->Kind() < 0 || pending == nullptr || pending->item == nullptr ||
        pending->item->Kind() < 0) {
        return false;
    }
    const SelectionRecord record = *pending;
    // Exchange records are skipped here because their item is the one being swapped, not an opened
    // container.
    IItemImpl* spare = SpareContainer(true);
    switch (record.command) {
        case Cmd::kUse:
            return Push({Cmd::kUse, nullptr, {record.item}, item, spare});
        case Cmd::kInsert:
            return CompleteInsert(record, *item);
        case Cmd::kTakeOut:
            if (mode_ != InventoryListMode::kSukima) {
                return false;
            }
            return Push({Cmd::kTakeOut, nullptr, marked_.empty() ? std::vector<IItemImpl*>{item} : marked_,
                         nullptr, spare});
        case Cmd::kExchange:
            if (IsFixture(*record.item)) {
                return false;
            }
            // The item chosen first is the target, and the cursor's item is the one given for it,
            // as in ExecuteExchange.
            return Push(
                {Cmd::kExchange, nullptr, {item}, record.item, spare == record.item ? nullptr : spare});
        default:
            return true;
    }
}
