#pragma once
// Where the inventory menu and its item panels cut their pictures from the menu texture (the
// window skin): the list's cursor bar, the tab icons, the command images and their cursor, the seal
// cells, the comparison arrows and the seal's applicability icons, the scroll thumb. The data
// tools draw the same pictures at these rectangles.

#include "talos/Graphics/GraphicsTypes.h"

namespace inventory_layout {

using Talos::Graphics::TaRect;

// The bar under the cursor row and behind marked rows (528 x 54).
inline constexpr TaRect kCursorBar{0, 960, 528, 1014};
// The command window's cursor (130 x 36).
inline constexpr TaRect kCommandCursor{528, 980, 658, 1016};

// The fourteen command images, 120 x 32 with their names, in command-code order in two columns.
inline constexpr float kCommandWidth = 120;
inline constexpr float kCommandHeight = 32;
inline constexpr TaRect CommandImage(int code) {
    const float left = 660 + kCommandWidth * static_cast<float>(code / 7);
    const float top = 800 + kCommandHeight * static_cast<float>(code % 7);
    return {left, top, left + kCommandWidth, top + kCommandHeight};
}

// The icon of the bag's "all" tab (the category tabs use the item rows' category icons).
inline constexpr TaRect kAllTabIcon{900, 800, 951, 851};
// The heading icon of the gap-container choice list.
inline constexpr TaRect kInsertTargetIcon{900, 852, 951, 903};

// Seal cells, 32 x 32: empty, a seal, a partner-booster seal, an ability, a partner accessory skill.
inline constexpr TaRect kEmptySealCell{528, 800, 560, 832};
inline constexpr TaRect kSealCell{560, 800, 592, 832};
inline constexpr TaRect kBoosterSealCell{592, 800, 624, 832};
inline constexpr TaRect kAbilityCell{528, 832, 560, 864};
inline constexpr TaRect kSkillCell{560, 832, 592, 864};

// The comparison arrows, 24 x 24: better, worse, equal.
inline constexpr TaRect kBetterArrow{528, 864, 552, 888};
inline constexpr TaRect kWorseArrow{552, 864, 576, 888};
inline constexpr TaRect kEqualArrow{576, 864, 600, 888};
// A seal's applicability icons (weapon, shield, amulet), lit and dim, and the single-seal mark.
inline constexpr TaRect kApplicableLit[3] = {
    {528, 888, 552, 912}, {552, 888, 576, 912}, {576, 888, 600, 912}};
inline constexpr TaRect kApplicableDim[3] = {
    {528, 912, 552, 936}, {552, 912, 576, 936}, {576, 912, 600, 936}};
inline constexpr TaRect kSingleSealMark{600, 888, 624, 912};

// The list's scroll thumb (8 x 32).
inline constexpr TaRect kScrollThumb{624, 800, 632, 832};

}  // namespace inventory_layout
