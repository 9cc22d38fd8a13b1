#pragma once
// What the item actions ask of a paper tag: a tag is a pad of sheets, and each use or sticking
// spends one. The tag kinds implement this beside their item class; an item that does not is used
// up whole, like any other consumable.

class CActor;
class ItemCommandList;
class IItemImpl;

class ITagSheets {
public:
    virtual ~ITagSheets() = default;
    // Spends `count` sheets (never below none) and answers the sheets left.
    virtual int UseCharges(int count) = 0;
    // Offers the tag's effect to the target when it is stuck (the remedy tag treats its holder);
    // true when the tag acted instead of being stuck.
    virtual bool Activate(ItemCommandList& /*commands*/, CActor* /*user*/, CActor* /*target*/,
                          float /*delay*/) {
        return false;
    }
};

// The tag's sheets; null for an item that is no pad of sheets.
ITagSheets* TagSheetsOf(IItemImpl& item);
// Spends up to `count` sheets of the tag (none for a count below 1); the sheets left, −1 for an item
// that is no pad of sheets.
int UseTagSheets(IItemImpl& item, int count);
// The price of one sheet of the tag's kind, what an unpaid tag costs per use; 0 outside the table.
int TagSheetFee(const IItemImpl& tag);
// One sheet is used: an unpaid tag charges its sheet fee, and a tag left without sheets (or one
// that is no pad) is removed from play.
void SpendTagSheet(IItemImpl& tag);
