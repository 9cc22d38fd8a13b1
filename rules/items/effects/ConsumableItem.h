#pragma once
// The catalogue side shared by the consumables whose kinds have a ConsumableDesc row: the row's
// seal count is the seal capacity and its seals are the ones a new item carries.

#include "item/model/PlainItem.h"

class CConsumableImpl : public CPlainItemImpl {
public:
    void RefreshSealCapacity() override;
    // Copies the row's seals (none without a row); always true.
    bool InitFromCatalogue() override;
};
