#pragma once
// A pad of paper tags that counts its sheets, and remembers whether it was offered to act (also in a
// counter of the test's own, which outlives a pad that was spent).

#include "item/model/PlainItem.h"
#include "rules/action/item/TagSheets.h"

class SheetTag final : public CPlainItemImpl, public ITagSheets {
public:
    int UseCharges(int count) override {
        sheets = count >= sheets ? 0 : sheets - count;
        return sheets;
    }
    bool Activate(ItemCommandList&, CActor*, CActor*, float) override {
        ++offers;
        if (offersSeen != nullptr) {
            ++*offersSeen;
        }
        return acts;
    }
    int sheets = 3;
    int offers = 0;
    bool acts = false;
    int* offersSeen = nullptr;
};
