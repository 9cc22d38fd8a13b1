#pragma once
// The display texts of the item kinds, compiled in from the game's text tables: for every kind (and
// for weapons and shields every rank stage) its name, its reading (the name's kana between 【 and 】)
// and its description, all Shift-JIS. Newspapers have no texts.

struct ItemText {
    const char* name;
    const char* reading;
    const char* description;
};

// The texts of one category. `stageStarts`, for weapons and shields, gives the index of each kind's
// first stage in `texts` and ends with the total; null where every kind has one entry.
struct ItemTextTable {
    const ItemText* texts;
    const unsigned short* stageStarts;
    int kindCount;
};

// Indexed by eItemCategory; the Newspaper entry is empty.
extern const ItemTextTable kItemTextTables[14];
// One two-byte character per seal kind (eOrbType), drawn in the cells of the seal grids.
extern const char* const* const kSealGlyphs;

// The texts of the kind, at its rank stage for weapons and shields (the stage is ignored for the
// other categories); null for Newspaper and outside the tables.
const ItemText* GetItemText(int category, int kind, int stage);
// The number of rank stages with texts of a weapon or shield kind; 1 for a kind of another category
// with texts; 0 outside the tables.
int GetItemTextStageCount(int category, int kind);
// The name of the kind (at the stage for weapons and shields) for the categories Weapon .. Other;
// null for the others and outside the tables.
const char* GetCatalogueItemName(int kind, int stage, int category);
// The seal's glyph (two Shift-JIS bytes); null outside the seal kinds.
const char* GetSealGlyph(int seal);
