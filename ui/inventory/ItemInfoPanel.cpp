/*
 * Draws the window that describes one item or one seal, and ranks a weapon or shield against the
 * one its owner wears. Show stores the item, the owner and the item's texts; Draw then uses them
 * every frame, so both objects must outlive their use here and changed texts need another Show.
 * Draw chooses between a seal's page, equipment values, an amulet's seal count and plain text. An
 * orb shares the seal page, because its kind serves as the seal number.
 */
#include "ui/inventory/ItemInfoPanel.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "item/equipment/Equipment.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemOwner.h"
#include "item/model/ItemTextTable.h"
#include "script/enums/ItemEnums.h"
#include "ui/draw/ColourMath.h"
#include "ui/draw/Digits.h"
#include "ui/draw/WindowFrame.h"
#include "ui/inventory/InventoryLayout.h"
#include "ui/inventory/SealListPanel.h"
#include "ui/inventory/WrappedText.h"

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

// Valid seal numbers run from 0 to 281; those from 189 up are drawn without the three
// applicability icons.
constexpr int kSealKinds = 282;
constexpr int kFirstBoosterSeal = 189;
constexpr float kValueY = 659;
constexpr float kDigitAdvance = 12;
constexpr DrawColor kStrongColour{1.0f, 0.51f, 0.549f, 1};
// Bits of OrbDesc::orbFlags, which combine: 3 means weapon and shield.
constexpr std::uint16_t kOrbWeapon = 1;
constexpr std::uint16_t kOrbShield = 2;
constexpr std::uint16_t kOrbAmulet = 4;
constexpr std::uint16_t kOrbOverlap = 16;

// Null for every category but weapon and shield, so callers use the result as the test for having
// equipment values.
const CEquipmentImpl* AsEquipment(const IItemImpl* item) {
    if (item == nullptr ||
        (item->Category() != eItemCategory::Weapon && item->Category() != eItemCategory::Shield)) {
        return nullptr;
    }
    return dynamic_cast<const CEquipmentImpl*>(item);
}

int CompareValue(const IItemImpl* item) {
    const CEquipmentImpl* piece = AsEquipment(item);
    // Base counts double against the correction: base 10 with +3 scores 23 and beats base 11 with
    // 0, which scores 22. A missing piece scores 0.
    return piece != nullptr ? 2 * ShownBaseValue(*piece) + piece->Correction() : 0;
}

void Sprite(const ItemEntryCanvas& canvas, const TaRect& source, float x, float y, const DrawColor& tint) {
    canvas.sink.SetColor(tint);
    canvas.sink.DrawTexture(
        canvas.texture, {x, y, x + (source.right - source.left), y + (source.bottom - source.top)}, source);
}

// Digits whose first digit starts at x; a negative value shows its magnitude. Returns the x after.
float DigitsFrom(const ItemEntryCanvas& canvas, int value, float x, float y, const DrawColor& tint) {
    const int magnitude = std::abs(value);
    const int count = static_cast<int>(std::to_string(magnitude).size());
    canvas.sink.SetColor(tint);
    // DrawDigits is given the place of the last digit, so the start is shifted by the digit count:
    // 125 at x 948 has its last digit at 972, and 984 is returned.
    const float last = x + kDigitAdvance * static_cast<float>(count - 1);
    DrawDigits(magnitude, kSmallDigitRects, canvas.sink, canvas.texture, last, y, kDigitAdvance);
    return last + kDigitAdvance;
}

void DrawReadingAndDescription(const ItemEntryCanvas& canvas, const DrawColor& tint,
                               const std::string& reading, const std::string& description) {
    if (canvas.fonts.size() < 3) {
        return;
    }
    if (!reading.empty()) {
        canvas.fonts[2].DrawText(reading, 813, 446, tint, Talos::FontLib::CBmpFont::kNoBound, 0, 0);
    }
    if (!description.empty()) {
        DrawWrappedText(canvas.fonts[1], description, 827, 478, 410, tint);
    }
}

void DrawEquipmentValues(const ItemEntryCanvas& canvas, const DrawColor& tint, const CEquipmentImpl& piece,
                         const IItemOwner* owner) {
    using namespace inventory_layout;
    // The highlight colour is reserved for pieces below the top level; at the top level even high
    // values keep the plain tint.
    const bool strongShown = piece.Level() < CEquipmentImpl::kMaxLevel;
    const int base = ShownBaseValue(piece);
    const DrawColor baseColour = strongShown && base >= 30 ? Multiply(kStrongColour, tint) : tint;
    float x = DigitsFrom(canvas, base, 948, kValueY, baseColour);
    // The correction of an unknown item stays hidden, and a correction of 0 is left out.
    if (IsItemKnown(piece) && piece.Correction() != 0 && !canvas.fonts.empty()) {
        // The sign is drawn separately because DigitsFrom shows only the magnitude. For base 25
        // and correction -3 the sign goes to x 972, the 3 to 984 and the arrow to 1000.
        canvas.fonts[1].DrawText(piece.Correction() > 0 ? "+" : "-", x, kValueY - 3, tint, 1, 0, 0);
        x = DigitsFrom(canvas, piece.Correction(), x + kDigitAdvance, kValueY, tint);
    }
    // Indexed by the value of Comparison, so the order here has to follow that enum.
    const TaRect* arrows[] = {&kBetterArrow, &kWorseArrow, &kEqualArrow};
    Sprite(canvas, *arrows[static_cast<int>(CompareWithEquipped(piece, owner))], x + 4, kValueY - 4, tint);
    const int maxCorrection = piece.GetMaxCorrection();
    const DrawColor maxColour = strongShown && maxCorrection >= 75 ? Multiply(kStrongColour, tint) : tint;
    DigitsFrom(canvas, maxCorrection, 1148, kValueY, maxColour);
}

}  // namespace

int ShownBaseValue(const IItemImpl& item) {
    const CEquipmentImpl* piece = AsEquipment(&item);
    // The cap applies to the comparison as well as the display, so two bases above the limit count
    // as the same.
    return piece != nullptr ? std::min(piece->Base(), ItemInfoPanel::kShownBaseLimit) : 0;
}

Comparison CompareWithEquipped(const IItemImpl& item, const IItemOwner* owner) {
    // Equal also stands for "no comparison possible", so callers cannot tell that case from a real
    // tie.
    if (owner == nullptr || owner->SealsSuppressed() || AsEquipment(&item) == nullptr) {
        return Comparison::Equal;
    }
    // The slot may be empty; CompareValue turns the null into 0.
    const IItemImpl* worn = item.Category() == eItemCategory::Weapon ? owner->Weapon() : owner->Shield();
    const int mine = CompareValue(&item);
    const int theirs = CompareValue(worn);
    return mine > theirs ? Comparison::Better : mine < theirs ? Comparison::Worse : Comparison::Equal;
}

void DrawSealDescription(const ItemEntryCanvas& canvas, const DrawColor& tint, int seal) {
    if (seal < 0 || seal >= kSealKinds) {
        return;
    }
    using namespace inventory_layout;
    const OrbDesc* desc = GetOrbDesc(seal);
    // A seal without a description record gets no flags, which also keeps the stackLimit access
    // below from reaching a null desc.
    const std::uint16_t flags = desc != nullptr ? desc->orbFlags : 0;
    const bool overlaps = (flags & kOrbOverlap) != 0;
    // Booster seals have no icons in front, so their limit moves left.
    const float limitX = seal >= kFirstBoosterSeal ? 1064 : 1196;
    if (seal < kFirstBoosterSeal) {
        const std::uint16_t bits[] = {kOrbWeapon, kOrbShield, kOrbAmulet};
        for (int i = 0; i < 3; ++i) {
            // Each slot is drawn either lit or dim, keeping the positions fixed: flags of 3 light
            // the icons at 948 and 978 and dim the one at 1008.
            Sprite(canvas, (flags & bits[i]) != 0 ? kApplicableLit[i] : kApplicableDim[i], 948 + 30.0f * i,
                   kValueY - 4, tint);
        }
    }
    if (overlaps) {
        DigitsFrom(canvas, desc->stackLimit, limitX, kValueY, tint);
    } else {
        Sprite(canvas, kSingleSealMark, limitX, kValueY - 4, tint);
    }
    if (const ItemText* text = GetItemText(eItemCategory::Orb, seal, 0)) {
        // Either text may be null, and a std::string must not be built from a null pointer.
        DrawReadingAndDescription(canvas, tint, text->reading != nullptr ? text->reading : "",
                                  text->description != nullptr ? text->description : "");
    }
}

void ItemInfoPanel::Show(const IItemImpl* shown, const IItemOwner* comparedWith) {
    item = shown;
    owner = comparedWith;
    // The texts are fetched once here so that Draw does not ask the item for them every frame.
    reading = shown != nullptr ? shown->GetReading() : std::string();
    description = shown != nullptr ? shown->GetDescription() : std::string();
}

void ItemInfoPanel::Draw(const ItemEntryCanvas& canvas, const DrawColor& tint, int seal) const {
    const DrawColor shade = Multiply(colour, tint);
    canvas.sink.SetColor(shade);
    DrawWindowFrame(canvas.sink, canvas.texture, 805, 426, 450, 270);
    const bool marked = item != nullptr && item->HasFlag(ItemFlag::Unidentified | ItemFlag::Unappraised);
    // A seal number of -1 means none is chosen. For an item that is not known, the choice is
    // ignored and the item's own page is drawn.
    if (seal != -1 && item != nullptr && !marked && IsItemKnown(*item)) {
        DrawSealDescription(canvas, shade, seal);
        return;
    }
    // The frame is already drawn, so this leaves an empty window.
    if (item == nullptr || item->Kind() < 0) {
        return;
    }
    if (const CEquipmentImpl* piece = AsEquipment(item)) {
        DrawEquipmentValues(canvas, shade, *piece, owner);
    } else if (item->Category() == eItemCategory::Amulet && IsItemKnown(*item) && !canvas.fonts.empty()) {
        const float y = kValueY;
        canvas.sink.SetColor(shade);
        // The count ends at x 1066 and grows to the left, while the capacity starts at 1092 and
        // grows to the right, so the slash stays in place.
        DrawDigits(static_cast<int>(item->Seals().size()), kSmallDigitRects, canvas.sink, canvas.texture,
                   1066, y, kDigitAdvance);
        canvas.fonts[1].DrawText("/", 1080, y - 3, shade, 1, 0, 0);
        DigitsFrom(canvas, item->SealCapacity(), 1092, y, shade);
    } else if (item->Category() == eItemCategory::Orb && IsItemKnown(*item)) {
        DrawSealDescription(canvas, shade, item->Kind());
        // The seal page has drawn its own texts; going on would print the item's over them. An
        // unknown orb skips this branch and shows only its own texts.
        return;
    }
    DrawReadingAndDescription(canvas, shade, reading, description);
}
