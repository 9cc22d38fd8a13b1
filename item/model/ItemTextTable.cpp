/*
 * Finds texts by category and kind, with one shared range check in front of the stage arithmetic.
 * Callers get null, or a count of 0, for whatever lies outside the tables.
 */
#include "item/model/ItemTextTable.h"

#include "script/enums/ItemEnums.h"

namespace {

const ItemTextTable* TableOf(int category, int kind) {
    if (category < 0 || category >= eItemCategory::MaxItem) {
        return nullptr;
    }
    const ItemTextTable& table = kItemTextTables[category];
    return table.texts != nullptr && kind >= 0 && kind < table.kindCount ? &table : nullptr;
}

}  // namespace

int GetItemTextStageCount(int category, int kind) {
    const ItemTextTable* table = TableOf(category, kind);
    if (table == nullptr) {
        return 0;
    }
    // The entry after the last kind holds the total, so kind + 1 is valid for the last kind too.
    // Starts of 0, 4, 7 give kind 1 three stages.
    return table->stageStarts == nullptr ? 1 : table->stageStarts[kind + 1] - table->stageStarts[kind];
}

const ItemText* GetItemText(int category, int kind, int stage) {
    const ItemTextTable* table = TableOf(category, kind);
    if (table == nullptr) {
        return nullptr;
    }
    if (table->stageStarts == nullptr) {
        return &table->texts[kind];
    }
    if (stage < 0 || stage >= GetItemTextStageCount(category, kind)) {
        return nullptr;
    }
    return &table->texts[table->stageStarts[kind] + stage];
}

const char* GetCatalogueItemName(int kind, int stage, int category) {
    // Only the upper end is tested here; a negative category is turned away by TableOf.
    if (category >= eItemCategory::Trap) {
        return nullptr;
    }
    const ItemText* text = GetItemText(category, kind, stage);
    return text != nullptr ? text->name : nullptr;
}

const char* GetSealGlyph(int seal) {
    return seal >= 0 && seal < kItemTextTables[eItemCategory::Orb].kindCount ? kSealGlyphs[seal] : nullptr;
}
