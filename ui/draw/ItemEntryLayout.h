#pragma once
// Where the item rows cut their pictures from the menu texture (the window skin): the category
// icons and the icons of special kinds, the marks, the level label and the underline.

#include "talos/Graphics/GraphicsTypes.h"

namespace item_entry {

using Talos::Graphics::TaRect;

inline constexpr TaRect kCategoryIcons[10] = {
    {53, 257, 104, 308},  {105, 257, 156, 308}, {157, 257, 208, 308}, {209, 257, 260, 308},
    {261, 257, 312, 308}, {1, 327, 52, 378},    {53, 327, 104, 378},  {105, 327, 156, 378},
    {157, 327, 208, 378}, {209, 327, 260, 378},
};
inline constexpr TaRect kSpecialAmuletIcon{416, 256, 467, 307};
inline constexpr TaRect kSpecialFoodIcon{365, 257, 416, 308};
inline constexpr TaRect kSpecialOrbIcon{752, 710, 804, 762};
inline constexpr TaRect kOtherIconA{313, 327, 364, 378};  // other kinds 1 and 4
inline constexpr TaRect kOtherIconB{313, 257, 364, 308};  // other kind 5
inline constexpr TaRect kOtherIconC{882, 140, 934, 192};  // other kind 6, item rows only
inline constexpr TaRect kFrozenIcon{956, 760, 1008, 812};

inline constexpr TaRect kEquippedMark{64, 0, 88, 24};
inline constexpr TaRect kCursedMark{112, 0, 136, 24};
inline constexpr TaRect kProtectedMark{88, 0, 112, 24};
inline constexpr TaRect kLevelLabel{64, 24, 78, 40};
inline constexpr TaRect kLevel100Mark{78, 24, 114, 40};
inline constexpr TaRect kUnderline{137, 54, 145, 72};

}  // namespace item_entry
