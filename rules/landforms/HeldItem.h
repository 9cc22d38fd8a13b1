#pragma once
// The item a basket or a buried treasure keeps until it is opened or dug up: held (location Held)
// with the feature as its holder, deleted with the feature if it is still inside.

#include <cstdint>

#include "item/model/ItemHolder.h"

class Deserializer;
class Serializer;

class LandformHeldItem final : public PassiveItemHolder {
public:
    LandformHeldItem() = default;
    LandformHeldItem(const LandformHeldItem&) = delete;
    LandformHeldItem& operator=(const LandformHeldItem&) = delete;
    ~LandformHeldItem() override;

    IItemImpl* Get() const { return item_; }
    // Takes a new item lying nowhere (nothing for null).
    void Hold(IItemImpl* item);
    // The item leaves, lying nowhere; null when none was held.
    IItemImpl* Release();

    // The int32 serial id, −1 when none.
    void Serialize(Serializer& out) const;
    // Looks the id up among the dungeon item manager's live items. An id that names none, or an
    // item that already has a holder (two holders would own it), leaves the holder empty. False
    // when the record is short.
    bool Deserialize(Deserializer& in);

private:
    IItemImpl* item_ = nullptr;
};
