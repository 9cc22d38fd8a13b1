#pragma once
// The contents of a gap container: an ordered list of items with a capacity. The container item
// holds one and is its items' owner (ItemLocation::Container, or StoredContainer in storage).

#include <vector>

#include "item/model/ItemHolder.h"

class ItemContents : public ItemHolder {
public:
    explicit ItemContents(IItemImpl& container) : container_(container) {}

    IItemImpl& Container() const { return container_; }
    const std::vector<IItemImpl*>& Items() const { return items_; }
    int Capacity() const { return capacity_; }
    void SetCapacity(int capacity) { capacity_ = capacity; }
    bool IsFull() const { return static_cast<int>(items_.size()) >= capacity_; }

    // Appends the item (taken out of its place first) as lying inside; false when full.
    bool Insert(IItemImpl& item);
    // Takes the item at the position out (location None, no owner); null outside the list.
    IItemImpl* TakeAt(int position);
    // The last item inside; null when empty.
    IItemImpl* Back() const { return items_.empty() ? nullptr : items_.back(); }
    // Whether an item of the category and kind lies inside, at any depth.
    bool Contains(int category, int kind) const;

    void GiveUp(IItemImpl& item) override;
    int IndexOf(const IItemImpl& item) const override;
    void PutAt(int position, IItemImpl& item) override;

private:
    IItemImpl& container_;
    std::vector<IItemImpl*> items_;
    int capacity_ = 0;
};
