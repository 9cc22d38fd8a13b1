// The merchant counter's lists, cursor and marks, the deals' totals, buying and selling.

#include <algorithm>
#include <cstdint>

#include "actor/Actor.h"
#include "item/carry/Inventory.h"
#include "item/carry/ItemOrder.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "script/enums/ItemEnums.h"
#include "ui/inventory/InventoryMenu.h"
#include "ui/inventory/ListWindow.h"
#include "ui/inventory/MerchandiseMenu.h"

namespace {

// Totals are summed in 64 bits and cut to this before the narrowing to int, which it fits.
constexpr std::int64_t kPriceCap = 999999999;

bool IsOpenContainer(const IItemImpl& item) {
    return item.Category() == eItemCategory::Sukima && HasSukimaFlags(item.Kind(), eSukimaFlags::RETRIEVE);
}

bool IsSellable(const IItemImpl& item) {
    return !item.HasFlag(ItemFlag::Equipped) && item.CanSell();
}

int CappedTotal(std::int64_t total) {
    return static_cast<int>(std::min(total, kPriceCap));
}

}  // namespace

// An item is locked while its container is cursed, frozen or of a kind without the RETRIEVE flag.
// The location must be tested before the cast, because only then is the owner taken to be an
// ItemContents.
bool IsLockedInContainer(const IItemImpl& item) {
    const bool inside =
        item.Location() == ItemLocation::Container || item.Location() == ItemLocation::StoredContainer;
    if (!inside || item.Owner() == nullptr) {
        return false;
    }
    const IItemImpl& container = static_cast<const ItemContents*>(item.Owner())->Container();
    return container.HasFlag(ItemFlag::Cursed) || container.HasFlag(ItemFlag::Frozen) ||
           !HasSukimaFlags(container.Kind(), eSukimaFlags::RETRIEVE);
}

IItemImpl* CMerchandiseMenu::GetCurrentItem() const {
    return cursor_ >= 0 && cursor_ < ItemCount() ? list_[cursor_] : nullptr;
}

// Refills the rows for the current page and tab. The marks survive a change of tab, but their
// numbers are per row and therefore have to be rebuilt after the list.
void CMerchandiseMenu::BuildList() {
    list_.clear();
    rowTexts_.Forget();
    if (page_ == MerchandisePage::kWares) {
        for (IItemImpl* ware : run_.GetWares()) {
            if (tab_ == 0 || ware->Category() == tab_ - 1) {
                list_.push_back(ware);
            }
        }
    } else if (owner_ != nullptr) {
        BuildBelongings();
    }
    markNumbers_ = NumberMarks(list_, marked_);
}

// The "all" tab shows the sellable bag items in bag order and leaves out what containers hold. A
// category tab adds matching items from open containers, then sorts, since otherwise these would
// trail behind the bag's own.
void CMerchandiseMenu::BuildBelongings() {
    const auto& bag = owner_->Inventory().Items();
    const int category = tab_ - 1;
    for (IItemImpl* item : bag) {
        if (IsSellable(*item) && (tab_ == 0 || item->Category() == category)) {
            list_.push_back(item);
        }
    }
    if (tab_ == 0) {
        return;
    }
    for (const IItemImpl* container : bag) {
        // The contents of an equipped or unsellable container are not offered, even if the items
        // themselves could be sold.
        if (!IsSellable(*container) || !IsOpenContainer(*container) || container->Contents() == nullptr) {
            continue;
        }
        for (IItemImpl* item : container->Contents()->Items()) {
            if (item->Category() == category && item->CanSell()) {
                list_.push_back(item);
            }
        }
    }
    SortItemsByKind(list_.begin(), list_.end());
}

// Cursor changes go through here so that the side panels follow; on an empty list they are shown
// null.
void CMerchandiseMenu::SetCursor(int row) {
    const ListWindow window = PlaceCursor({cursor_, top_}, row, ItemCount(), kRows);
    cursor_ = window.cursor;
    top_ = window.top;
    panels_.Show(GetCurrentItem(), owner_);
}

void CMerchandiseMenu::ScrollPage(int step) {
    const ListWindow window = ScrollWindow({cursor_, top_}, step, ItemCount(), kRows);
    // Must be stored before SetCursor, which starts from top_. The new cursor then already lies in
    // the window and the top stays as paged.
    top_ = window.top;
    SetCursor(window.cursor);
}

void CMerchandiseMenu::ToggleMark(int row) {
    if (IsSelected() || row < 0 || row >= ItemCount()) {
        return;
    }
    ToggleMarked(marked_, list_[row]);
    // The flag mirrors whether marks exist, so it is cleared with the last one.
    flags_ = static_cast<std::uint16_t>(marked_.empty() ? flags_ & ~kMarked : flags_ | kMarked);
    // Unmarking shifts the later marks: removing the first of three turns numbers 1 and 2 into 0
    // and 1.
    markNumbers_ = NumberMarks(list_, marked_);
}

// Marks take precedence over the cursor, including marked items that the current tab does not
// show. The result is a copy, so the deal loops do not depend on the lists staying unchanged.
std::vector<IItemImpl*> CMerchandiseMenu::DealItems() const {
    if (!marked_.empty()) {
        return marked_;
    }
    IItemImpl* item = GetCurrentItem();
    return item != nullptr ? std::vector<IItemImpl*>{item} : std::vector<IItemImpl*>{};
}

int CMerchandiseMenu::GetBuyTotal() const {
    std::int64_t total = 0;
    for (const IItemImpl* ware : DealItems()) {
        total += ware->GetBuyPrice();
    }
    return CappedTotal(total);
}

int CMerchandiseMenu::GetSellTotal() const {
    std::int64_t total = 0;
    for (const IItemImpl* item : DealItems()) {
        total += item->GetSellPrice();
    }
    return CappedTotal(total);
}

// The checks ahead of the loop ask for one free place in the bag and for money covering the whole
// deal. Each ware is then decided by BuyWare, and true means at least one was bought.
bool CMerchandiseMenu::Buy() {
    if (owner_ == nullptr) {
        return false;
    }
    if (static_cast<int>(owner_->Inventory().Items().size()) >= kBagLimit) {
        Refuse("持ち物がいっぱいです。");
        return false;
    }
    if (run_.GetMoney() < static_cast<std::uint32_t>(GetBuyTotal())) {
        Refuse("お金が足りません。");
        return false;
    }
    int bought = 0;
    for (IItemImpl* ware : DealItems()) {
        if (run_.BuyWare(*ware, *owner_)) {
            ++bought;
        } else if (!marked_.empty()) {
            // With marks, the first refused ware ends the deal; those bought before it stay
            // bought.
            break;
        }
    }
    return bought > 0;
}

// Sells what it can and skips the rest, so a deal may be partial. The list may contain items of a
// cursed or frozen container, which are held back here.
bool CMerchandiseMenu::Sell() {
    std::int64_t takings = 0;
    int sold = 0;
    CDungeonItemManager* items = GetDungeonItemManager();
    for (IItemImpl* item : DealItems()) {
        // An item gone since it was marked is not sold twice or read.
        if (!IsLiveItem(item) || IsLockedInContainer(*item) || !item->CanSell()) {
            continue;
        }
        // The price has to be read before the item is removed.
        takings += item->GetSellPrice();
        items->RemoveItem(item, false);
        ++sold;
    }
    // Nothing sold means a sound and no call to EarnFromSale.
    if (sold == 0) {
        screen_.PlaySe(3);
        return false;
    }
    // Paid once for the whole deal, so the cap applies to the sum and not to single prices.
    run_.EarnFromSale(CappedTotal(takings));
    return true;
}
