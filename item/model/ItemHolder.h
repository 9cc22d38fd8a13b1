#pragma once
// What holds an item: a floor item object, an actor's bag, a gap container's contents, the
// warehouse or a list outside the map. An item records its holder as its owner; the holder knows
// how to give the item up and how to put another item in its place.

class IItemImpl;

class ItemHolder {
public:
    virtual ~ItemHolder() = default;
    // Takes the item out of the holder (later entries move up); nothing when it is not there.
    virtual void GiveUp(IItemImpl& item) = 0;
    // The first position of the item in the holder; -1 when it is not there.
    virtual int IndexOf(const IItemImpl& item) const = 0;
    // Puts the item at the position in place of the entry there (unequipped first) and marks it as
    // lying in this holder; nothing for a position outside the holder.
    virtual void PutAt(int position, IItemImpl& item) = 0;
};

// A holder that never gives an item up by itself (storage, pending lists, merchants' wares): the
// holder takes its own steps before it detaches the item.
class PassiveItemHolder : public ItemHolder {
public:
    void GiveUp(IItemImpl&) override {}
    int IndexOf(const IItemImpl&) const override { return -1; }
    void PutAt(int, IItemImpl&) override {}
};
