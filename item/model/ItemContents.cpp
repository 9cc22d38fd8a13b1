/*
 * Keeps the ordered items of a container in step with the place each item records. Insert and
 * TakeAt update both sides, whereas GiveUp changes only the list and leaves the item's place to
 * its caller.
 */
#include "item/model/ItemContents.h"

#include <algorithm>

#include "item/model/ItemImpl.h"

namespace {

// StoredContainer passes inward: a box inside a stored box hands the same location to its own
// items.
ItemLocation InsideLocation(const IItemImpl& container) {
    const bool stored = container.Location() == ItemLocation::Storage ||
                        container.Location() == ItemLocation::StoredContainer;
    return stored ? ItemLocation::StoredContainer : ItemLocation::Container;
}

// Whether `item` is the container or holds it, at any depth (an item put inside itself).
bool HoldsOrIs(const IItemImpl& item, const IItemImpl& container) {
    if (&item == &container) {
        return true;
    }
    const ItemContents* contents = item.Contents();
    return contents != nullptr &&
           std::any_of(contents->Items().begin(), contents->Items().end(),
                       [&container](const IItemImpl* inside) { return HoldsOrIs(*inside, container); });
}

}  // namespace

bool ItemContents::Insert(IItemImpl& item) {
    // Every check precedes Detach, so a refused item stays with its holder. Without the HoldsOrIs
    // test a container could end up inside itself, and Contains would recurse without end.
    if (IsFull() || HoldsOrIs(item, container_) || IndexOf(item) >= 0) {
        return false;
    }
    item.Detach();
    items_.push_back(&item);
    item.SetPlace(InsideLocation(container_), this);
    return true;
}

IItemImpl* ItemContents::TakeAt(int position) {
    if (position < 0 || position >= static_cast<int>(items_.size())) {
        return nullptr;
    }
    IItemImpl* item = items_[position];
    // Later items move down one position, so a loop that takes several should run from the back.
    items_.erase(items_.begin() + position);
    item->SetPlace(ItemLocation::None, nullptr);
    return item;
}

bool ItemContents::Contains(int category, int kind) const {
    return std::any_of(items_.begin(), items_.end(), [category, kind](const IItemImpl* item) {
        const ItemContents* inner = item->Contents();
        return IsItemOf(*item, category, kind) || (inner != nullptr && inner->Contains(category, kind));
    });
}

void ItemContents::GiveUp(IItemImpl& item) {
    const auto found = std::find(items_.begin(), items_.end(), &item);
    if (found != items_.end()) {
        items_.erase(found);
    }
}

int ItemContents::IndexOf(const IItemImpl& item) const {
    const auto found = std::find(items_.begin(), items_.end(), &item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

// Replaces an existing entry and never grows the list; the displaced item is not told.
void ItemContents::PutAt(int position, IItemImpl& item) {
    if (position < 0 || position >= static_cast<int>(items_.size())) {
        return;
    }
    items_[position] = &item;
    item.SetPlace(ItemLocation::Container, this);
}
