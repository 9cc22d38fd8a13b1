#pragma once
// An item of a family whose own class is not built: it shows the kind's texts (or the fake name
// of a hidden kind) and is priced from its catalogue row; every other operation is the base one.

#include "item/model/ItemImpl.h"

// The name of the kind from the text tables (at the stage for weapons and shields); empty without
// texts. The reading and description likewise.
std::string KindName(int category, int kind, int stage = 0);
std::string KindReading(int category, int kind, int stage = 0);
std::string KindDescription(int category, int kind, int stage = 0);
// The fake or player-given name a hidden kind shows; null for a known kind.
const char* HiddenKindName(int category, int kind);

class CPlainItemImpl : public IItemImpl {
public:
    std::string GetDisplayName() const override;
    std::string GetName() const override { return KindName(Category(), Kind()); }
    std::string GetReading() const override;
    std::string GetDescription() const override { return KindDescription(Category(), Kind()); }
    const char* GetPlayerName() const override;
    int GetBuyPrice() const override;
    int GetSellPrice() const override;

private:
    // The catalogue prices of the kind (0 without a row): buy when `buy`, else sell.
    int CataloguePrice(bool buy) const;
};
