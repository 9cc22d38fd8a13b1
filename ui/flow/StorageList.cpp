// The storage menu's lists: the bag page by tab (with what the carried gap containers hold), the
// warehouse's entries by tab, a container's contents, the cursor and its window, the tab memory
// and the marks.

#include <algorithm>

#include "actor/Actor.h"
#include "item/carry/ItemOrder.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "script/enums/ItemEnums.h"
#include "ui/flow/StorageMenu.h"
#include "ui/inventory/ListWindow.h"

namespace {

// Tab 0 takes everything and tab n takes category n - 1, so tab 3 lists category 2.
bool InTab(const IItemImpl& item, int tab) {
    return tab == 0 || item.Category() == tab - 1;
}

}  // namespace

// An item outside a container passes at once. Inside one, the container's flags and its kind's
// RETRIEVE property decide, and an owner that is not an ItemContents counts as unreachable.
bool IsReachableInside(const IItemImpl& item) {
    if (item.Location() != ItemLocation::Container && item.Location() != ItemLocation::StoredContainer) {
        return true;
    }
    const auto* contents = dynamic_cast<const ItemContents*>(item.Owner());
    if (contents == nullptr) {
        return false;
    }
    const IItemImpl& container = contents->Container();
    return !container.HasFlag(ItemFlag::Cursed | ItemFlag::Frozen) &&
           HasSukimaFlags(container.Kind(), eSukimaFlags::RETRIEVE);
}

int StorageMenu::RowCount() const {
    return static_cast<int>(ShowsItems() ? items_.size() : entries_.size());
}

// Null when the cursor is on no row, as in an empty list; callers rely on this instead of checking
// the row count themselves.
IItemImpl* StorageMenu::GetCurrentItem() const {
    if (cursor_ < 0 || cursor_ >= RowCount()) {
        return nullptr;
    }
    return ShowsItems() ? items_[cursor_] : entries_[cursor_]->item;
}

bool StorageMenu::Sellable(const IItemImpl& item) const {
    return !IsSelling() || item.CanSell();
}

// Needs a bound owner, which BuildList checks. Tab 0 lists the bag's own items in bag order. A
// category tab also lists matching items held in carried Sukima containers, then sorts them all by
// kind. When selling, a container that cannot be sold hides its contents too.
void StorageMenu::AppendBagTab(int category) {
    const auto& bag = owner_->Inventory().Items();
    for (IItemImpl* item : bag) {
        if (InTab(*item, tab_) && Sellable(*item)) {
            items_.push_back(item);
        }
    }
    if (tab_ == 0) {
        return;
    }
    for (const IItemImpl* container : bag) {
        const ItemContents* contents = container->Contents();
        if (container->Category() != eItemCategory::Sukima || contents == nullptr || !Sellable(*container)) {
            continue;
        }
        for (IItemImpl* item : contents->Items()) {
            if (item->Category() == category && Sellable(*item)) {
                items_.push_back(item);
            }
        }
    }
    SortItemsByKind(items_.begin(), items_.end());
}

void StorageMenu::AppendWarehouseTab(int category) {
    const StorageItemManager* storage = GetStorageItemManager();
    if (storage == nullptr) {
        return;
    }
    for (const StorageDatum& entry : storage->Entries()) {
        if ((tab_ == 0 || entry.item->Category() == category) && Sellable(*entry.item)) {
            // The row keeps the address of the warehouse's record, so the list must be rebuilt
            // after the warehouse changes.
            entries_.push_back(&entry);
        }
    }
}

// A viewed container takes precedence over the page. Clearing commandCount_ closes the command
// list, whose commands were built for the old rows. The cursor is left alone, so callers follow up
// with RestoreTab or RestoreCursor.
void StorageMenu::BuildList() {
    commandCount_ = 0;
    items_.clear();
    entries_.clear();
    rowTexts_.Forget();
    if (viewed_ != nullptr) {
        if (const ItemContents* contents = viewed_->Contents()) {
            for (IItemImpl* item : contents->Items()) {
                if (Sellable(*item)) {
                    items_.push_back(item);
                }
            }
        }
    } else if (page_ == kBagPage) {
        if (owner_ != nullptr) {
            AppendBagTab(tab_ - 1);
        }
    } else {
        AppendWarehouseTab(tab_ - 1);
    }
    RenumberMarks();
}

// Keeps markNumbers_ parallel to items_, as DrawRows indexes both by row.
void StorageMenu::RenumberMarks() {
    markNumbers_ = ShowsItems() ? NumberMarks(items_, marked_) : std::vector<int>{};
}

void StorageMenu::ToggleMark(int row) {
    if (!ShowsItems() || row < 0 || row >= RowCount()) {
        return;
    }
    ToggleMarked(marked_, items_[row]);
    RenumberMarks();
}

void StorageMenu::SetCursor(int row) {
    const ListWindow window = PlaceCursor({cursor_, top_}, row, RowCount(), kRows);
    cursor_ = window.cursor;
    top_ = window.top;
    panels_.Show(GetCurrentItem(), owner_);
}

void StorageMenu::RestoreCursor() {
    // Pulls the cursor back to the last row after the list shrinks: cursor 9 with 6 rows left
    // becomes 5. An empty list gives 0.
    SetCursor(std::min(cursor_, std::max(RowCount() - 1, 0)));
}

void StorageMenu::ScrollPage(int step) {
    const ListWindow window = ScrollWindow({cursor_, top_}, step, RowCount(), kRows);
    cursor_ = window.cursor;
    top_ = window.top;
    SetCursor(window.cursor);
}

void StorageMenu::RememberTab() {
    // A container view is not recorded, since its cursor would overwrite the place kept for the
    // tab behind it.
    if ((flags_ & kRemindSelect) == 0 || viewed_ != nullptr) {
        return;
    }
    rememberedTab_[page_] = tab_;
    tabCursors_[page_][tab_] = cursor_;
    tabTops_[page_][tab_] = top_;
}

void StorageMenu::RestoreTab() {
    if (viewed_ == nullptr) {
        const bool remind = (flags_ & kRemindSelect) != 0;
        top_ = remind ? tabTops_[page_][tab_] : 0;
        cursor_ = remind ? tabCursors_[page_][tab_] : 0;
        // The list may have shrunk since the place was saved, so the top is limited to the last
        // full window. This needs the new row count, so BuildList has to run first.
        top_ = std::clamp(top_, 0, std::max(RowCount() - kRows, 0));
    }
    RestoreCursor();
}

void StorageMenu::ChangeTab(int step) {
    RememberTab();
    // Adding kTabs keeps the sum from going negative: a step of -1 from tab 0 gives the last tab.
    // Marks are kept across tabs, while SwitchPage clears them.
    tab_ = (tab_ + step + kTabs) % kTabs;
    BuildList();
    RestoreTab();
    tabTimer_ = 0;
    screen_.PlaySe(2);
}

void StorageMenu::SwitchPage() {
    // Saved before page_ changes, because the memory is indexed by page and tab.
    RememberTab();
    page_ = page_ == kBagPage ? kWarehousePage : kBagPage;
    tab_ = (flags_ & kRemindSelect) != 0 ? rememberedTab_[page_] : 0;
    marked_.clear();
    BuildList();
    RestoreTab();
    screen_.PlaySe(0);
}

void StorageMenu::LeaveContainer() {
    // Cleared first, because both BuildList and RestoreTab choose what to do by viewed_.
    viewed_ = nullptr;
    marked_.clear();
    BuildList();
    RestoreTab();
}

// Reorders the warehouse or the bag itself, not just the rows shown. The cursor keeps its row
// number, so it may end up on another item.
void StorageMenu::Tidy() {
    if (page_ == kWarehousePage) {
        if (StorageItemManager* storage = GetStorageItemManager()) {
            storage->SortEntries();
        }
    } else if (owner_ != nullptr) {
        owner_->Inventory().SortByName();
    }
    BuildList();
    RestoreCursor();
    screen_.PlaySe(0);
}
