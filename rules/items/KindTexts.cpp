/*
 * Chooses between an item's catalogue texts and its placeholders.
 */
#include "rules/items/KindTexts.h"

#include "item/model/ItemImpl.h"
#include "item/model/PlainItem.h"

std::string ShownKindName(const IItemImpl& item) {
    // Only a hidden kind name matters here; an unidentified item whose kind name is not hidden
    // still shows GetName.
    const char* hidden = HiddenKindName(item.Category(), item.Kind());
    return hidden != nullptr ? hidden : item.GetName();
}

std::string ShownReading(const IItemImpl& item) {
    return item.IsUnidentified() ? "【？？？】" : KindReading(item.Category(), item.Kind());
}

std::string ShownDescription(const IItemImpl& item) {
    return item.IsUnidentified() ? "鑑定されていないので\nなんだかよくわからない。"
                                 : KindDescription(item.Category(), item.Kind());
}
