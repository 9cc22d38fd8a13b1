#pragma once
// What the placeholder pictures of the items and traps show: each kind's glyph on its shape in its
// colour, the same on the floor item atlas, on the message log's icons and on the bag's category
// icons, so that a player tells a weapon from a drug and one trap from another at a glance.

#include <string_view>

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

enum class MarkShape { Disc, Diamond };

struct ItemMark {
    std::u8string_view glyph;
    datagen::Rgba colour;
    MarkShape shape = MarkShape::Disc;
    std::u8string_view name = {};  // written under the shape where there is room: the traps' names
};

// The categories weapon .. other (eItemCategory 0-9).
inline constexpr ItemMark kCategoryMarks[10] = {
    {u8"武", {200, 80, 70, 255}},  {u8"盾", {70, 110, 200, 255}},  {u8"装", {200, 170, 60, 255}},
    {u8"食", {90, 170, 80, 255}},  {u8"薬", {160, 90, 190, 255}},  {u8"札", {60, 160, 170, 255}},
    {u8"符", {190, 120, 60, 255}}, {u8"隙", {110, 110, 130, 255}}, {u8"印", {210, 90, 150, 255}},
    {u8"他", {120, 130, 90, 255}},
};
inline constexpr ItemMark kSpecialAmuletMark{u8"輪", {240, 200, 60, 255}};
inline constexpr ItemMark kSpecialFoodMark{u8"餅", {140, 200, 60, 255}};
inline constexpr ItemMark kSpecialOrbMark{u8"珠", {240, 120, 180, 255}};

// The traps' names without "の罠", in the order of eTrapType (the data set's trap texts).
inline constexpr std::u8string_view kTrapNames[] = {
    u8"地雷", u8"空腹",     u8"毒",         u8"幻覚", u8"低速", u8"突風",       u8"吹き飛ばし",
    u8"腐敗", u8"落とし穴", u8"装備はずし", u8"劣化", u8"召喚", u8"釣瓶落とし", u8"泥酔",
    u8"換金", u8"焼却",     u8"スキマ",     u8"突風", u8"忘却", u8"吃驚",       u8"禁忌",
    u8"捕縛", u8"呪い",     u8"睡眠",       u8"凍結",
};

// The mark of floor item frame f (the frames of the floor items' atlas).
ItemMark FloorFrameMark(int frame);
// The mark of the message log's icon n (the icons the item names carry).
ItemMark LogIconMark(int icon);
// Draws the mark's shape of the radius about (cx, cy) with its glyph in the pixel size, and its name,
// when it has one and `named`, in a third of that size under it.
void DrawItemMark(fontbuild::FontFace& face, datagen::RgbaImage& image, const ItemMark& mark, float cx,
                  float cy, float radius, int glyphSize, bool named);

}  // namespace images
