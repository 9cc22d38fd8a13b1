/*
 * Draws item rows from atlas pieces and text, placed relative to the row's top left corner.
 * DrawItemEntry and DrawEquipSlotEntry work on live items, while the two record functions need
 * only an ItemRecord. ItemIconRect and ItemNameColor choose the icon and the colour by the item's
 * kind and state. ItemEntryTexts keeps the texts of items already read, so a list drawn repeatedly
 * need not build them each time.
 */
#include "ui/draw/ItemEntry.h"

#include <string>

#include "actor/Actor.h"
#include "item/equipment/Equipment.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemOwner.h"
#include "item/model/ItemTextTable.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/Digits.h"
#include "ui/draw/ItemEntryLayout.h"

using Talos::FontLib::CBmpFont;
using Talos::Graphics::DrawColor;
using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::TaRect;
using namespace item_entry;

namespace {

// Kinds from these numbers up take the special icons. The amulet limit also decides which amulets
// DrawEquipSlotEntry draws at all.
constexpr int kFirstSpecialAmulet = 38;
constexpr int kFirstSpecialOrb = 189;

constexpr DrawColor kFrozenColor{0.24705884f, 0.6431373f, 0.9686275f, 1};
constexpr DrawColor kUnidentifiedColor{1, 0.93725497f, 0.5803922f, 1};
constexpr DrawColor kCursedColor{0.9607844f, 0.5568628f, 0.5529412f, 1};
constexpr DrawColor kRenamedColor{0.6392157f, 0.9607844f, 0.5254902f, 1};

// Indices into canvas.fonts. The entry functions return early unless the list reaches kThirdFont,
// so at least three fonts are needed.
constexpr int kSecondFont = 1;
constexpr int kThirdFont = 2;
constexpr float kNameSpacing = 2;

// The alpha is the tint's alone, so a row fades as a whole whatever state colour its name has.
DrawColor Times(const DrawColor& color, const DrawColor& tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, tint.a};
}

// Moves a box given relative to the row to its place on the screen: {25, 2, 76, 53} at (100, 200)
// becomes {125, 202, 176, 253}.
TaRect At(float x, float y, const TaRect& box) {
    return {x + box.left, y + box.top, x + box.right, y + box.bottom};
}

void DrawPiece(const ItemEntryCanvas& canvas, float x, float y, const TaRect& box, const TaRect& source) {
    canvas.sink.DrawTexture(canvas.texture, At(x, y, box), source);
}

bool IsEquipment(int category) {
    return category == eItemCategory::Weapon || category == eItemCategory::Shield ||
           category == eItemCategory::Amulet;
}

// The marks of the cursed and protected flags, the protected one over the cursed one.
void DrawStateMarks(ISpriteSink& sink, const IDeviceTexture& texture, float x, float y, std::uint16_t flags) {
    const TaRect box{x + 2, y + 25, x + 26, y + 49};
    if ((flags & ItemFlag::Cursed) != 0) {
        sink.DrawTexture(texture, box, kCursedMark);
    }
    if ((flags & ItemFlag::Protected) != 0) {
        sink.DrawTexture(texture, box, kProtectedMark);
    }
}

// The level of a weapon or shield: the level-100 mark, or the label and one or two digits.
void DrawLevel(ISpriteSink& sink, const IDeviceTexture& texture, float x, float y, int level) {
    // Levels below 1 draw nothing. One digit moves the label 6 pixels right to keep the group
    // centred: level 7 has its label at x + 40 and its digit at x + 54, level 42 its label at x +
    // 34 and its digits at x + 50 and x + 62.
    if (level >= 100) {
        sink.DrawTexture(texture, {x + 33, y + 34, x + 69, y + 50}, kLevel100Mark);
    } else if (level >= 10) {
        sink.DrawTexture(texture, {x + 34, y + 34, x + 48, y + 50}, kLevelLabel);
        DrawDigits(level, kSmallDigitRects, sink, texture, x + 62, y + 34, 12);
    } else if (level >= 1) {
        sink.DrawTexture(texture, {x + 40, y + 34, x + 54, y + 50}, kLevelLabel);
        DrawDigits(level, kSmallDigitRects, sink, texture, x + 54, y + 34, 12);
    }
}

void DrawText(const CBmpFont& font, std::string_view text, float x, float y, const DrawColor& color) {
    font.DrawText(text, x, y, color, CBmpFont::kNoBound, kNameSpacing, 0);
}

// What the holding gap item is called in a list: its false name while its kind is hidden, else
// the name the player gave it, else its own.
std::string ShownName(const IItemImpl& item) {
    // The manager can be absent, in which case no false name applies and the lookup goes on with
    // the given name.
    if (const CDungeonItemManager* manager = GetDungeonItemManager()) {
        if (const char* hidden = manager->Identification().GetDisplayName(item.Kind(), item.Category())) {
            return hidden;
        }
    }
    if (const char* given = item.GetPlayerName()) {
        return given;
    }
    return item.GetName();
}

// Null when the owner is not the contents of another item. A null owner ends the same way, since
// dynamic_cast passes null through.
const IItemImpl* HoldingContainer(const IItemImpl& item) {
    const auto* contents = dynamic_cast<const ItemContents*>(item.Owner());
    return contents != nullptr ? &contents->Container() : nullptr;
}

// The second line's text: the gap item that holds the item, or the partner whose bag does; empty
// for neither.
std::string HolderText(const IItemImpl& item) {
    if (item.Location() == ItemLocation::Container) {
        const IItemImpl* container = HoldingContainer(item);
        return container != nullptr ? ShownName(*container) : std::string();
    }
    const auto* actor = dynamic_cast<const CActor*>(item.OwnerActor());
    // Only actors of the friend category are named, so an item held by another kind of actor has
    // no second line. The name is tested before use because a std::string must not be built from
    // null.
    const char* name = actor != nullptr && actor->GetStatus().category == eActorCategory::Friend
                           ? actor->GetName()
                           : nullptr;
    return name != nullptr ? name : std::string();
}

ItemEntryTexts::Texts ReadTexts(const IItemImpl& item) {
    return {item.GetDisplayName(), HolderText(item)};
}

// The second line, a holding gap item in the colour of its own state.
void DrawHolderLine(const IItemImpl& item, std::string_view text, const ItemEntryCanvas& canvas, float x,
                    float y, const DrawColor& tint) {
    if (text.empty()) {
        return;
    }
    // The text may come from the cache, but the container is looked up at each draw, so its colour
    // follows its present state.
    const IItemImpl* container =
        item.Location() == ItemLocation::Container ? HoldingContainer(item) : nullptr;
    DrawText(canvas.fonts[kThirdFont], text, x + 150, y + 31,
             container != nullptr ? Times(ItemNameColor(*container), tint) : tint);
}

}  // namespace

TaRect ItemIconRect(int category, int kind, bool frozen, bool forEntry) {
    // Frozen comes first and hides the category as well as the kind.
    if (frozen) {
        return kFrozenIcon;
    }
    switch (category) {
        case eItemCategory::Amulet:
            return kind >= kFirstSpecialAmulet ? kSpecialAmuletIcon : kCategoryIcons[category];
        case eItemCategory::Food:
            return kind == 14 || kind == 15 ? kSpecialFoodIcon : kCategoryIcons[category];
        case eItemCategory::Orb:
            return kind >= kFirstSpecialOrb ? kSpecialOrbIcon : kCategoryIcons[category];
        case eItemCategory::Other:
            // The kinds of this category that have an icon of their own. Kind 6 has one only in
            // live entries; DrawItemRecordIcon passes false and gets the category's icon.
            if (kind == 1 || kind == 4) {
                return kOtherIconA;
            }
            if (kind == 5) {
                return kOtherIconB;
            }
            return kind == 6 && forEntry ? kOtherIconC : kCategoryIcons[category];
        default:
            // The range test keeps an unknown category from indexing outside the table; a negative
            // or too large one gets the icon of Other.
            return category >= 0 && category < eItemCategory::Other ? kCategoryIcons[category]
                                                                    : kCategoryIcons[eItemCategory::Other];
    }
}

// The first matching state wins. Unidentified stands before cursed, so the colour does not give
// away a curse on an item not yet identified.
DrawColor ItemNameColor(const IItemImpl& item) {
    if (item.HasFlag(ItemFlag::Frozen)) {
        return kFrozenColor;
    }
    if (item.IsUnidentified()) {
        return kUnidentifiedColor;
    }
    if (item.HasFlag(ItemFlag::Cursed)) {
        return kCursedColor;
    }
    return item.GetPlayerName() != nullptr ? kRenamedColor : Talos::Graphics::kWhite;
}

void DrawItemEntry(const IItemImpl* item, const ItemEntryCanvas& canvas, const IItemOwner* owner, float x,
                   float y, const DrawColor& tint) {
    if (item == nullptr || item->Kind() < 0 || canvas.fonts.size() <= kThirdFont) {
        return;
    }
    ISpriteSink& sink = canvas.sink;
    // The sink keeps this colour for the sprites that follow, while each text brings its own.
    sink.SetColor(tint);
    const bool frozen = item->HasFlag(ItemFlag::Frozen);
    DrawPiece(canvas, x, y, {25, 2, 76, 53}, ItemIconRect(item->Category(), item->Kind(), frozen, true));
    // The mark needs the item to be held by the given owner, so equipment worn by someone else, or
    // a list drawn without an owner, shows none.
    if (item->HasFlag(ItemFlag::Equipped) && owner != nullptr && item->OwnerActor() == owner) {
        DrawPiece(canvas, x, y, {2, 2, 26, 26}, kEquippedMark);
    }
    const bool unidentified = item->IsUnidentified();
    // The marks of unidentified equipment are held back; other categories show theirs even when
    // unidentified.
    if (!(IsEquipment(item->Category()) && unidentified)) {
        DrawStateMarks(sink, canvas.texture, x, y, item->Flags());
    }
    DrawPiece(canvas, x, y, {144, 32, 407, 50}, kUnderline);
    if (item->IsForSale()) {
        DrawText(canvas.fonts[kThirdFont], "￥", x + 410, y + 32, Talos::Graphics::kWhite);
        // The position is that of the last digit, so prices line up on the right: 1500 starts at x
        // + 472.
        DrawDigits(item->GetBuyPrice(), kSmallDigitRects, sink, canvas.texture, x + 508, y + 32, 12);
    }
    // The cast gives null for items that are not equipment, and the level of unidentified
    // equipment is not shown.
    const auto* equipment = dynamic_cast<const CEquipmentImpl*>(item);
    if (equipment != nullptr && !unidentified) {
        DrawLevel(sink, canvas.texture, x, y, equipment->Level());
    }
    // Without a cache the texts are read into this local, which has to be declared outside the
    // expression so that the reference to it stays valid until the row is finished.
    ItemEntryTexts::Texts read;
    const ItemEntryTexts::Texts& texts =
        canvas.texts != nullptr ? canvas.texts->Of(*item) : (read = ReadTexts(*item));
    DrawText(canvas.fonts[kSecondFont], texts.name, x + 85, y + 3, Times(ItemNameColor(*item), tint));
    DrawHolderLine(*item, texts.holder, canvas, x, y, tint);
}

// Finds items by address, not by content. The texts stay as first read while the row is held, so a
// name changed afterwards does not appear through it.
const ItemEntryTexts::Texts& ItemEntryTexts::Of(const IItemImpl& item) {
    for (const auto& [shown, texts] : rows_) {
        if (shown == &item) {
            return texts;
        }
    }
    rows_.emplace_back(&item, ReadTexts(item));
    return rows_.back().second;
}

void DrawEquipSlotEntry(const IItemImpl* item, const ItemEntryCanvas& canvas, float x, float y,
                        const DrawColor& tint, bool equipped, const char* text) {
    if (item == nullptr || canvas.fonts.size() <= kThirdFont) {
        return;
    }
    // Other items have no entry in these slots and draw nothing, not even the underline. The icon
    // of an orb is the special one whatever its kind, unlike in ItemIconRect.
    const bool specialAmulet =
        item->Category() == eItemCategory::Amulet && item->Kind() >= kFirstSpecialAmulet;
    if (!specialAmulet && item->Category() != eItemCategory::Orb) {
        return;
    }
    canvas.sink.SetColor(tint);
    DrawPiece(canvas, x, y, {25, 2, 76, 53}, specialAmulet ? kSpecialAmuletIcon : kSpecialOrbIcon);
    if (equipped) {
        DrawPiece(canvas, x, y, {2, 2, 26, 26}, kEquippedMark);
    }
    DrawPiece(canvas, x, y, {144, 32, 407, 50}, kUnderline);
    DrawText(canvas.fonts[kSecondFont], item->GetDisplayName(), x + 85, y + 3, tint);
    const bool inContainer =
        item->Location() == ItemLocation::Container || item->Location() == ItemLocation::StoredContainer;
    const IItemImpl* container = inContainer ? HoldingContainer(*item) : nullptr;
    // A holding container takes the second line ahead of the given text, which appears only for an
    // equipped item without one.
    if (container != nullptr) {
        DrawText(canvas.fonts[kThirdFont], container->GetName(), x + 150, y + 31, tint);
    } else if (equipped && text != nullptr) {
        DrawText(canvas.fonts[kThirdFont], text, x + 150, y + 31, tint);
    }
}

// Works from the record's own fields, so no live item is needed. A level of 0 leaves the level
// out.
void DrawItemRecordIcon(const ItemRecord& record, ISpriteSink& sink, const IDeviceTexture& texture, float x,
                        float y, const DrawColor& tint) {
    sink.SetColor(tint);
    const std::uint8_t flags = record.ItemFlags();
    sink.DrawTexture(texture, {x + 25, y + 2, x + 76, y + 53},
                     ItemIconRect(record.category, record.kind, (flags & ItemFlag::Frozen) != 0, false));
    DrawStateMarks(sink, texture, x, y, flags);
    DrawLevel(sink, texture, x, y, record.level);
}

void DrawItemRecordName(const ItemRecord& record, const CBmpFont& font, float x, float y,
                        const DrawColor& tint, int spacing) {
    // A name that is not found becomes empty text, and a correction is then drawn from x itself.
    const char* name = GetCatalogueItemName(record.kind, record.stage, record.category);
    const std::string text = name != nullptr ? name : "";
    font.DrawText(text, x, y, tint, CBmpFont::kNoBound, static_cast<float>(spacing), 0);
    if (record.correction == 0) {
        return;
    }
    // Each width holds the letter spacing after every character.
    float after = x + static_cast<float>(font.GetTextWidth(text, spacing));
    if (record.correction > 0) {
        font.DrawText("+", after, y, tint, CBmpFont::kNoBound, static_cast<float>(spacing), 0);
        after += static_cast<float>(font.GetTextWidth("+", spacing));
    }
    font.DrawNumber(record.correction, after, y, tint, static_cast<float>(spacing));
}
