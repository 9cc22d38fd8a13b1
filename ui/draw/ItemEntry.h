#pragma once
// The row of an item in the item lists: its icon, the equipped and state marks, the underline, the
// price of unpaid shop ware, the level of a weapon or shield, the name in the colour of its state,
// and a second line naming the gap item or partner that holds it. Also the row of a worn accessory
// or orb, and the icon and name of an item kept in a stored record. Everything draws at once from
// the menu texture, the entry's origin (x, y) being the top left of the row.

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "talos/FontLib/BmpFont.h"
#include "talos/Graphics/SpriteSink.h"
#include "ui/draw/ItemRecord.h"

class IItemImpl;
class IItemOwner;

// The texts of item rows (the name and the holder line), read the first time an item is drawn and
// kept until forgotten, so that a menu's later frames read none and allocate nothing. Its owner
// forgets them whenever the names may have changed: when the menu opens or rebuilds its list.
class ItemEntryTexts {
public:
    struct Texts {
        std::string name;
        std::string holder;  // the holding gap item or partner; empty for none
    };

    const Texts& Of(const IItemImpl& item);
    void Forget() { rows_.clear(); }

private:
    std::vector<std::pair<const IItemImpl*, Texts>> rows_;
};

// What an item row draws with: the sprite drawer, the menu texture, the game's three fonts and,
// when the menu keeps them, its rows' texts (else each row reads its texts as it draws).
struct ItemEntryCanvas {
    Talos::Graphics::ISpriteSink& sink;
    const Talos::Graphics::IDeviceTexture& texture;
    std::span<const Talos::FontLib::CBmpFont> fonts;
    ItemEntryTexts* texts = nullptr;
};

// The 51 x 51 icon of the menu texture for an item: the frozen icon, else by category and kind
// (categories 10 and above as Other). `forEntry` allows the icon kept for item rows alone.
Talos::Graphics::TaRect ItemIconRect(int category, int kind, bool frozen, bool forEntry);
// The colour of an item's name by its state, the first rule that holds: frozen, not identified,
// cursed, renamed by the player, otherwise white.
Talos::Graphics::DrawColor ItemNameColor(const IItemImpl& item);

// The item's row; nothing for a null item or a negative kind. `owner` is the actor whose bag the
// list shows: only its worn items carry the equipped mark.
void DrawItemEntry(const IItemImpl* item, const ItemEntryCanvas& canvas, const IItemOwner* owner, float x,
                   float y, const Talos::Graphics::DrawColor& tint);
// The row of a worn accessory of the special kinds (38 and above) or of an orb; nothing for any
// other item. The second line names the gap item that holds it, or shows `text` while equipped.
void DrawEquipSlotEntry(const IItemImpl* item, const ItemEntryCanvas& canvas, float x, float y,
                        const Talos::Graphics::DrawColor& tint, bool equipped, const char* text);
// A stored item's icon, its cursed and protected marks and its level (for any category).
void DrawItemRecordIcon(const ItemRecord& record, Talos::Graphics::ISpriteSink& sink,
                        const Talos::Graphics::IDeviceTexture& texture, float x, float y,
                        const Talos::Graphics::DrawColor& tint);
// A stored item's catalogue name at its rank stage with the second font, followed by its
// correction ("+3", "-2"; nothing for 0) after `spacing`.
void DrawItemRecordName(const ItemRecord& record, const Talos::FontLib::CBmpFont& font, float x, float y,
                        const Talos::Graphics::DrawColor& tint, int spacing);
