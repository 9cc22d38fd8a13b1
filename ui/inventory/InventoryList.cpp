// The inventory's lists: building them by mode and tab, the cursor and its window, paging, the
// marks and the selection stack.

#include <algorithm>

#include "actor/Actor.h"
#include "item/carry/ItemOrder.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "script/enums/ItemEnums.h"
#include "ui/inventory/InventoryMenu.h"
#include "ui/inventory/ListWindow.h"

namespace {

// Decides which items the inventory shows and keeps the cursor, scroll window, marks and selection
// stack in step with them. A change of mode or tab updates the fields first, then calls BuildList,
// which refills list_ and renumbers the marks, and finally places the cursor through SetCursor,
// which also refreshes the side panels. Between the rebuild and that last step, cursor_ may point
// past the end of the list. Choosing a command pushes a record of the current view, and the
// stacked records in turn filter the next list; popping restores the view.
constexpr int kFirstBoosterOrb = 189;
constexpr int kAnyCategory = -1;

// Accepts null and answers false, so callers can pass a source or container that may not exist.
bool IsCategory(const IItemImpl* item, int category) {
    return item != nullptr && item->Category() == category;
}

bool IsContainerWith(const IItemImpl& item, std::uint32_t flags) {
    return item.Category() == eItemCategory::Sukima && HasSukimaFlags(item.Kind(), flags);
}

bool InCategory(const IItemImpl& item, int category) {
    return category == kAnyCategory || item.Category() == category;
}

// The categories of the picker modes' tabs, as bit masks of eItemCategory.
constexpr int Bit(int category) {
    // The category must be a valid, non-negative shift count; kAnyCategory (-1) must not be passed
    // here.
    return 1 << category;
}

}  // namespace

// Guards item pointers kept in the list or in selection records across frames. A null item, or the
// absence of a dungeon item manager, counts as not live.
bool IsLiveItem(const IItemImpl* item) {
    const CDungeonItemManager* manager = GetDungeonItemManager();
    return item != nullptr && manager != nullptr && manager->Owns(*item);
}

// Returns null for an empty list or a cursor outside it. The result is not checked for being live,
// so code that runs after an item may have been used up needs IsLiveItem as well.
IItemImpl* CInventoryMenu::GetCurrentItem() const {
    return cursor_ >= 0 && cursor_ < ItemCount() ? list_[cursor_] : nullptr;
}

// Searches from the oldest record upwards and returns the first match. Null means either that the
// command is not pending or that its record was pushed with no item under the cursor.
IItemImpl* CInventoryMenu::SourceOfCommand(int command) const {
    for (const SelectionRecord& record : stack_) {
        if (record.command == command) {
            return record.item;
        }
    }
    return nullptr;
}

// Finds the oldest record that represents a real command, skipping those that merely opened a
// container. The pointer refers into stack_, so it must not be kept across a push or pop.
const SelectionRecord* CInventoryMenu::PendingRecord() const {
    for (const SelectionRecord& record : stack_) {
        if (record.command != InventoryCommand::kLookInside) {
            return &record;
        }
    }
    return nullptr;
}

IItemImpl* CInventoryMenu::FloorItem() const {
    return owner_ != nullptr ? world_.GetFloorItem(*owner_) : nullptr;
}

// Tells whether an item can be the target of the item being used. The source never targets itself,
// and a null or non-orb source accepts everything else. An orb needs a container with the RETRIEVE
// flag, or an item that can take its seal.
bool CInventoryMenu::AcceptsSource(const IItemImpl& item, const IItemImpl* source) const {
    if (&item == source) {
        return false;
    }
    if (!IsCategory(source, eItemCategory::Orb)) {
        return true;
    }
    if (item.Category() == eItemCategory::Sukima) {
        return HasSukimaFlags(item.Kind(), eSukimaFlags::RETRIEVE);
    }
    return item.CanAddSeal(source->Kind());
}

// Adds matching contents in their stored order after whatever list_ already holds; it neither
// clears nor sorts.
void CInventoryMenu::AppendContainerItems(const IItemImpl& container, int category, const IItemImpl* source) {
    const ItemContents* contents = container.Contents();
    if (contents == nullptr) {
        return;
    }
    for (IItemImpl* item : contents->Items()) {
        if (InCategory(*item, category) && AcceptsSource(*item, source)) {
            list_.push_back(item);
        }
    }
}

// Needs a non-null owner_, which BuildList has checked. Tab 0 shows the bag in its own order; tab
// n shows category n - 1, so tab 3 is category 2, including items inside containers.
void CInventoryMenu::BuildTabList(const IItemImpl* source) {
    const auto& bag = owner_->Inventory().Items();
    if (tab_ == 0) {
        for (IItemImpl* item : bag) {
            if (AcceptsSource(*item, source)) {
                list_.push_back(item);
            }
        }
        // Orbs of kind 189 and above can also go on equipment carried by living partners, so their
        // items follow the bag's when they can take the seal.
        if (IsCategory(source, eItemCategory::Orb) && source->Kind() >= kFirstBoosterOrb) {
            for (CActor* partner : world_.GetLivingPartners()) {
                for (IItemImpl* item : partner->Inventory().Items()) {
                    if (item->CanAddSeal(source->Kind())) {
                        list_.push_back(item);
                    }
                }
            }
        }
        return;
    }
    const int category = tab_ - 1;
    for (IItemImpl* item : bag) {
        // On the container tab, all bag containers but the source are listed, even those that
        // AcceptsSource would refuse for an orb.
        if (item->Category() == category &&
            (category == eItemCategory::Sukima ? item != source : AcceptsSource(*item, source))) {
            list_.push_back(item);
        }
    }
    for (IItemImpl* container : bag) {
        // With no source, every container in the bag contributes its contents. With one, the
        // container must have the RETRIEVE flag.
        if (container->Category() != eItemCategory::Sukima ||
            (source != nullptr && !HasSukimaFlags(container->Kind(), eSukimaFlags::RETRIEVE))) {
            continue;
        }
        AppendContainerItems(*container, category, source);
    }
    // Sorting waits until both loops are done, so that loose items and container contents are
    // ordered together.
    SortItemsByKind(list_.begin(), list_.end());
}

// Shows the contents of the container in the newest record, so that record must be pushed before
// the list is built. A container that is gone gives an empty list. SpareSukima is the exception:
// it shows the contents of the other containers in the bag, provided its own capacity is not zero.
void CInventoryMenu::BuildSukimaList(const IItemImpl* source) {
    IItemImpl* container = stack_.empty() ? nullptr : stack_.back().item;
    if (!IsCategory(container, eItemCategory::Sukima) || !IsLiveItem(container)) {
        return;
    }
    if (container->Kind() != eSukimaType::SpareSukima) {
        AppendContainerItems(*container, kAnyCategory, source);
        return;
    }
    const ItemContents* spare = container->Contents();
    if (spare == nullptr || spare->Capacity() == 0) {
        return;
    }
    for (IItemImpl* other : owner_->Inventory().Items()) {
        if (other != container && other->Category() == eItemCategory::Sukima) {
            AppendContainerItems(*other, kAnyCategory, source);
        }
    }
}

// Adds bag items whose category bit is in the mask, then matching items inside containers with the
// RETRIEVE flag. The two groups stay in that order, unsorted.
void CInventoryMenu::AppendCarried(int categoryMask) {
    for (IItemImpl* item : owner_->Inventory().Items()) {
        if ((Bit(item->Category()) & categoryMask) != 0) {
            list_.push_back(item);
        }
    }
    for (IItemImpl* container : owner_->Inventory().Items()) {
        if (!IsContainerWith(*container, eSukimaFlags::RETRIEVE) || container->Contents() == nullptr) {
            continue;
        }
        for (IItemImpl* item : container->Contents()->Items()) {
            if ((Bit(item->Category()) & categoryMask) != 0) {
                list_.push_back(item);
            }
        }
    }
}

// Rebuilds from scratch, dropping the cached row texts along with the old rows. Without an owner,
// or in a mode with no case such as name input, the list stays empty. The cursor is not touched,
// so callers must place it afterwards.
void CInventoryMenu::BuildList() {
    list_.clear();
    rowTexts_.Forget();
    if (owner_ != nullptr) {
        const IItemImpl* source = SourceOfCommand(InventoryCommand::kUse);
        // Fourteen low bits set, covering categories 0 to 13.
        constexpr int kEveryCategory = 0x3FFF;
        constexpr int kWeapon = Bit(eItemCategory::Weapon);
        constexpr int kShield = Bit(eItemCategory::Shield);
        constexpr int kAmulet = Bit(eItemCategory::Amulet);
        switch (mode_) {
            case InventoryListMode::kBag:
                BuildTabList(source);
                break;
            case InventoryListMode::kFloor:
                // An item being used from the floor is left out of its own target list, as are
                // Power and Stair objects.
                if (IItemImpl* floor = FloorItem(); floor != nullptr && floor != source &&
                                                    floor->Category() != eItemCategory::Power &&
                                                    floor->Category() != eItemCategory::Stair) {
                    list_.push_back(floor);
                }
                break;
            case InventoryListMode::kSukima:
                BuildSukimaList(source);
                break;
            case InventoryListMode::kAll:
                AppendCarried(tab_ == 0 ? kEveryCategory : Bit(tab_ - 1));
                break;
            case InventoryListMode::kWeaponShield: {
                constexpr int kTabsMasks[] = {kWeapon | kShield, kWeapon, kShield};
                // Clamping keeps the index inside the table if tab_ is larger than this mode
                // allows: tab 5 would read the last entry, shields.
                AppendCarried(kTabsMasks[std::clamp(tab_, 0, 2)]);
                break;
            }
            case InventoryListMode::kWeaponShieldAmulet: {
                constexpr int kTabsMasks[] = {kWeapon | kShield | kAmulet, kWeapon, kShield, kAmulet};
                AppendCarried(kTabsMasks[std::clamp(tab_, 0, 3)]);
                break;
            }
            case InventoryListMode::kFood:
                AppendCarried(Bit(eItemCategory::Food));
                break;
            case InventoryListMode::kInsertTarget:
                for (IItemImpl* item : owner_->Inventory().Items()) {
                    if (IsContainerWith(*item, eSukimaFlags::INSERT)) {
                        list_.push_back(item);
                    }
                }
                if (IItemImpl* floor = FloorItem();
                    floor != nullptr && IsContainerWith(*floor, eSukimaFlags::INSERT)) {
                    list_.push_back(floor);
                }
                break;
            default:
                break;
        }
    }
    // Runs even for an empty list, because the drawing code indexes markNumbers_ with the same row
    // index as list_.
    RenumberMarks();
}

void CInventoryMenu::RenumberMarks() {
    markNumbers_ = NumberMarks(list_, marked_);
}

// The single place where the panels are told about the row under the cursor, so code that moves
// the cursor should end here. The list must already be rebuilt.
void CInventoryMenu::SetCursor(int row) {
    const ListWindow window = PlaceCursor({cursor_, top_}, row, ItemCount(), kRows);
    cursor_ = window.cursor;
    top_ = window.top;
    panels_.Show(GetCurrentItem(), owner_);
}

// Pulls the cursor back onto the last row after the list shrank: with 10 items, cursor 12 becomes
// 9. An empty list gives row 0.
void CInventoryMenu::RestoreCursor() {
    SetCursor(std::min(cursor_, std::max(ItemCount() - 1, 0)));
}

void CInventoryMenu::ScrollPage(int step) {
    if (list_.empty()) {
        return;
    }
    const ListWindow window = ScrollWindow({cursor_, top_}, step, ItemCount(), kRows);
    // The window is placed already; SetCursor only follows it when the cursor left it.
    cursor_ = window.cursor;
    top_ = window.top;
    SetCursor(window.cursor);
}

// Existing marks keep the mode available. Otherwise, with nothing selected, marking works outside
// container view; with a selection, the oldest record decides: inserting permits it, and in
// container view so does taking out, or looking inside when that is the sole record.
bool CInventoryMenu::CanMultiSelect() const {
    if (list_.empty() || mode_ == InventoryListMode::kInsertTarget ||
        mode_ == InventoryListMode::kNameInput) {
        return false;
    }
    if (!marked_.empty()) {
        return true;
    }
    if (stack_.empty()) {
        return mode_ != InventoryListMode::kSukima;
    }
    const int bottom = stack_.front().command;
    if (bottom == InventoryCommand::kInsert) {
        return true;
    }
    return mode_ == InventoryListMode::kSukima &&
           (bottom == InventoryCommand::kTakeOut ||
            (stack_.size() == 1 && bottom == InventoryCommand::kLookInside));
}

void CInventoryMenu::ToggleMark(int row) {
    if (row < 0 || row >= ItemCount()) {
        return;
    }
    IItemImpl* item = list_[row];
    const auto found = std::find(marked_.begin(), marked_.end(), item);
    if (found != marked_.end()) {
        marked_.erase(found);
        if (marked_.empty()) {
            flags_ &= ~kMarked;
        }
        RenumberMarks();
        return;
    }
    // Marks for an insertion may not exceed the container's free space. With capacity 5, 3 items
    // inside and 2 marked, 3 + 2 reaches 5 and a further mark is ignored. Unmarking is handled
    // above, so it still works when full.
    if (!stack_.empty() && stack_.back().command == InventoryCommand::kInsert &&
        IsCategory(stack_.back().item, eItemCategory::Sukima)) {
        const ItemContents* contents = stack_.back().item->Contents();
        if (contents != nullptr &&
            static_cast<int>(contents->Items().size() + marked_.size()) >= contents->Capacity()) {
            return;
        }
    }
    marked_.push_back(item);
    flags_ |= kMarked;
    RenumberMarks();
}

// The record must be taken before mode_, tab_ and list_ change, since it saves the old view and
// the item under the old cursor. It must also be on the stack before BuildList, which reads it to
// filter the new list. The kMarked flag is cleared, but marked_ keeps its items for the command.
void CInventoryMenu::PushSelection(int command, int mode) {
    stack_.push_back({mode_, tab_, top_, command, GetCurrentItem()});
    flags_ &= ~kMarked;
    mode_ = mode;
    tab_ = 0;
    BuildList();
    RestoreCursor();
}

void CInventoryMenu::PopSelection() {
    if (stack_.empty()) {
        return;
    }
    // Copied, because pop_back destroys the original while its fields are still needed.
    const SelectionRecord record = stack_.back();
    stack_.pop_back();
    mode_ = record.mode;
    tab_ = record.tab;
    top_ = record.top;
    marked_.clear();
    flags_ &= ~kMarked;
    BuildList();
    // The record holds the item rather than its row, since rows may have shifted meanwhile. If the
    // item is no longer listed, the cursor goes to row 0. Comparing pointers does not read the
    // item, so it may be gone.
    const auto found = std::find(list_.begin(), list_.end(), record.item);
    cursor_ = found != list_.end() ? static_cast<int>(found - list_.begin()) : 0;
    SetCursor(cursor_);
}

// Also removes records pushed with no item. The mode, tab and list stay as they are, so callers
// must bring those up to date themselves.
void CInventoryMenu::DropGoneRecords() {
    std::erase_if(stack_, [](const SelectionRecord& record) { return !IsLiveItem(record.item); });
}

// Zero means the mode has no tabs. The counts 3 and 4 must match the lengths of the mask tables in
// BuildList.
int CInventoryMenu::TabCount() const {
    switch (mode_) {
        case InventoryListMode::kBag:
        case InventoryListMode::kAll:
            return kTabs;
        case InventoryListMode::kWeaponShield:
            return 3;
        case InventoryListMode::kWeaponShieldAmulet:
            return 4;
        default:
            return 0;
    }
}

// Applies to the plain bag view alone, so browsing for a command's target does not overwrite the
// remembered position.
void CInventoryMenu::RememberTab() {
    if (mode_ == InventoryListMode::kBag && stack_.empty() && (flags_ & kRemindSelect) != 0) {
        rememberedTab_ = tab_;
        tabCursors_[tab_] = cursor_;
        tabTops_[tab_] = top_;
    }
}

void CInventoryMenu::ChangeTab(int step) {
    const int tabs = TabCount();
    if (tabs == 0) {
        return;
    }
    // Has to run before tab_ changes, or the old cursor would be stored under the new tab.
    RememberTab();
    // Adding tabs keeps the left operand non-negative for a step of -1: with 4 tabs, moving back
    // from tab 0 gives (0 - 1 + 4) % 4 = 3.
    tab_ = (tab_ + step + tabs) % tabs;
    BuildList();
    if (mode_ == InventoryListMode::kBag && stack_.empty() && (flags_ & kRemindSelect) != 0) {
        // The stored row may exceed a list that has shrunk since; RestoreCursor below clamps it.
        cursor_ = tabCursors_[tab_];
        top_ = tabTops_[tab_];
    }
    RestoreCursor();
    tabTimer_ = 0;
    screen_.PlaySe(2);
}

bool CInventoryMenu::HasFloorItemUnder() const {
    const IItemImpl* floor = FloorItem();
    return floor != nullptr && floor->Category() != eItemCategory::Power &&
           floor->Category() != eItemCategory::Stair;
}

bool CInventoryMenu::CanShowFloor() const {
    if (mode_ != InventoryListMode::kBag || (flags_ & kFloorItem) == 0 || CommandListOpen()) {
        return false;
    }
    const IItemImpl* floor = FloorItem();
    // During an exchange the floor page is unavailable.
    if (floor == nullptr || SourceOfCommand(InventoryCommand::kExchange) != nullptr) {
        return false;
    }
    // A used item that itself lies on the floor would leave the page without a target, and an orb
    // needs a floor item that can take its seal.
    if (const IItemImpl* used = SourceOfCommand(InventoryCommand::kUse)) {
        if (used->Location() == ItemLocation::Floor) {
            return false;
        }
        if (used->Category() == eItemCategory::Orb && !floor->CanAddSeal(used->Kind())) {
            return false;
        }
    }
    return true;
}

bool CInventoryMenu::CanRenameHere() const {
    if (CommandListOpen() || list_.empty()) {
        return false;
    }
    const bool plainList =
        (mode_ == InventoryListMode::kBag || mode_ == InventoryListMode::kFloor) && stack_.empty();
    // Renaming inside a container is possible when looking inside is the one pending selection,
    // not while choosing a target for another command.
    const bool lookingInside = mode_ == InventoryListMode::kSukima && stack_.size() == 1 &&
                               stack_.front().command == InventoryCommand::kLookInside;
    const IItemImpl* item = GetCurrentItem();
    // While the menu fades out after a use, the row's item may be gone already.
    return (plainList || lookingInside) && IsLiveItem(item) && item->Kind() >= 0 && item->CanRename();
}

// Callers should consult CanRenameHere first; just a missing item is caught here. The item is
// fetched and handed to nameInput_ before the push, because the name input mode builds an empty
// list. Popping the kRename record later puts the cursor back on the item.
void CInventoryMenu::StartRename() {
    IItemImpl* item = GetCurrentItem();
    if (item == nullptr) {
        return;
    }
    screen_.PlaySe(0);
    nameInput_.StartFor(*item, owner_);
    PushSelection(InventoryCommand::kRename, InventoryListMode::kNameInput);
}
