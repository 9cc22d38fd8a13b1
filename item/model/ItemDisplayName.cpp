// The display string of an item: its icon tag, a colour by its state and its name.

#include <cstdio>
#include <optional>

#include "item/model/ItemImpl.h"
#include "script/enums/ItemEnums.h"
#include "text/RichTextMarkup.h"

namespace {

constexpr int kFrozenIcon = 44;
constexpr int kCursedIcon = 43;

// The icon of an item in its ordinary state; none for newspapers and stairs.
std::optional<int> NormalIcon(int category, int kind) {
    switch (category) {
        case eItemCategory::Amulet:
            return kind < 38 ? 2 : 13;
        case eItemCategory::Food:
            return kind == eFoodType::WonderCandy || kind == eFoodType::LargeWonderCandy ? 11 : 3;
        case eItemCategory::Orb:
            return kind <= 188 ? 8 : 12;
        case eItemCategory::Other:
            switch (kind) {
                case eOtherType::Money:
                case eOtherType::EndowedMoney:
                    return 10;
                case eOtherType::SurpriseBall:
                    return 42;
                case eOtherType::Mimic:
                    return 46;
                default:
                    return 9;
            }
        case eItemCategory::Trap:
            // Trap icons follow the kinds in one run from 17 on: kind 0 shows icon 17, kind 5 icon
            // 22. The stair trap stands outside that run.
            return kind == eTrapType::Stair ? 9 : kind + 17;
        case eItemCategory::Power:
            return kind == ePowerType::LargePower ? 15 : 16;
        case eItemCategory::Newspaper:
        case eItemCategory::Stair:
            return std::nullopt;
        default:
            // The remaining categories use their own number as the icon number, so renumbering a
            // category would change its icon.
            return category;
    }
}

// For these categories an unidentified item shows its normal icon even when cursed, so the icon
// does not give the curse away.
bool KeepsIconWhenUnknown(int category) {
    return category == eItemCategory::Weapon || category == eItemCategory::Shield ||
           category == eItemCategory::Amulet;
}

}  // namespace

const std::string& IItemImpl::BuildDisplayName() {
    const bool unknown = IsUnidentified();
    std::optional<int> icon;
    if (HasFlag(ItemFlag::Frozen)) {
        icon = kFrozenIcon;
    } else if (HasFlag(ItemFlag::Cursed) && (!unknown || !KeepsIconWhenUnknown(category_))) {
        icon = kCursedIcon;
    } else {
        icon = NormalIcon(category_, kind_);
    }
    // The order differs from that of the icons: unidentified comes before cursed. A cursed drug
    // not yet identified therefore shows the curse icon with the colour of an unknown item.
    const char* colour = nullptr;
    if (HasFlag(ItemFlag::Frozen)) {
        colour = "<color =  63, 164, 247>";
    } else if (unknown) {
        colour = "<color = 255, 239, 148>";
    } else if (HasFlag(ItemFlag::Cursed)) {
        colour = "<color = 245, 142, 141>";
    } else if (GetPlayerName() != nullptr) {
        colour = "<color = 163, 245, 134>";
    }
    displayName_.clear();
    if (icon) {
        // The longest int takes 11 characters, which makes 21 with the rest of the tag and the
        // terminator, so nothing is cut off.
        char tag[24];
        std::snprintf(tag, sizeof tag, "<icon = %d>", *icon);
        displayName_ = tag;
    }
    if (colour != nullptr) {
        displayName_ += colour;
    }
    // A name the player gave may hold '<': it shows as written, never as mark-up.
    displayName_ += EscapeMarkup(GetDisplayName());
    if (colour != nullptr) {
        displayName_ += "</color>";
    }
    // The reference is to the member, so the next build changes the text a caller still holds.
    return displayName_;
}
