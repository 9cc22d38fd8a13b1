#include "item/carry/ItemOrder.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "item/model/ItemImpl.h"

namespace {

bool IsOrdinary(const IItemImpl* item) {
    return item != nullptr && item->Category() >= 0;
}

// The shared keys of both orders; `lastKey` decides between two ordinary items that the shared keys
// leave equal.
template <typename LastKey>
bool CompareItems(const IItemImpl* a, const IItemImpl* b, LastKey lastKey) {
    const bool aOrdinary = IsOrdinary(a);
    const bool bOrdinary = IsOrdinary(b);
    if (!aOrdinary || !bOrdinary) {
        return aOrdinary && !bOrdinary;
    }
    const bool aEquipped = a->HasFlag(ItemFlag::Equipped);
    if (aEquipped != b->HasFlag(ItemFlag::Equipped)) {
        return aEquipped;
    }
    if (a->Category() != b->Category()) {
        return a->Category() < b->Category();
    }
    const bool aUnknown = a->IsUnidentified();
    if (aUnknown != b->IsUnidentified()) {
        return !aUnknown;
    }
    return lastKey(*a, *b);
}

}  // namespace

bool CompareItemsByKind(const IItemImpl* a, const IItemImpl* b) {
    return CompareItems(a, b, [](const IItemImpl& x, const IItemImpl& y) {
        return static_cast<std::int16_t>(x.Kind()) < static_cast<std::int16_t>(y.Kind());
    });
}

bool CompareItemsByName(const IItemImpl* a, const IItemImpl* b) {
    return CompareItems(a, b, [](const IItemImpl& x, const IItemImpl& y) {
        // strcmp compares as unsigned bytes and stops at the first zero byte.
        return std::strcmp(x.GetDisplayName().c_str(), y.GetDisplayName().c_str()) < 0;
    });
}

void SortItemsByKind(ItemIterator first, ItemIterator last) {
    std::stable_sort(first, last, CompareItemsByKind);
}
