#pragma once
// What the floor map asks of the items, answered for the floor item objects (CItem).

#include "map/MapServices.h"

class ItemMapServices : public IMapItems {
public:
    // The content of a floor item object; null for an empty one or another object.
    const IItemImpl* ContentOf(const IGameObj& item) const override;
    int CategoryOf(const IItemImpl& content) const override;
    int KindOf(const IItemImpl& content) const override;
    bool IsForSale(const IItemImpl& content) const override;
    bool IsHiddenTrap(const IItemImpl& content) const override;
    int BuyPrice(const IItemImpl& content) const override;
};
