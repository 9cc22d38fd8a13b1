/*
 * Draws the pictures that make up an item row into the caller's skin: icons, small marks, level
 * labels, an underline and two sets of digits. Colours and glyphs of the categories come from the
 * shared item marks, and the places from the layout the rows use, so both are changed there. Each
 * helper sets the font size it needs and leaves it set, so text drawn directly must set its own
 * first.
 */
#include "tools/images/ItemEntrySprites.h"

#include <string>
#include <string_view>

#include "tools/images/ItemMarks.h"
#include "tools/images/RectPixels.h"
#include "ui/draw/Digits.h"
#include "ui/draw/ItemEntryLayout.h"

namespace images {
namespace {

using Talos::Graphics::TaRect;

constexpr datagen::Rgba kInk{20, 20, 28, 255};
constexpr datagen::Rgba kWhite{255, 255, 255, 255};

void Text(fontbuild::FontFace& face, datagen::RgbaImage& image, std::u8string_view text, const TaRect& r,
          datagen::Rgba colour) {
    const std::string_view utf8(reinterpret_cast<const char*>(text.data()), text.size());
    // Centres the line by its height at the current size, so callers set the size beforehand.
    face.DrawCentred(image, utf8, L(r) + W(r) / 2, T(r) + (H(r) - face.LineHeight()) / 2, colour);
}

// A coloured disc with a dark rim and the glyph of what it stands for.
void Icon(fontbuild::FontFace& face, datagen::RgbaImage& skin, const TaRect& r, datagen::Rgba colour,
          std::u8string_view glyph) {
    const float cx = r.left + W(r) / 2.0f;
    const float cy = r.top + H(r) / 2.0f;
    // The two discs differ by 2 in radius, which is the rim: a rectangle 32 wide gives radii 15
    // and 13.
    skin.Disc(cx, cy, W(r) / 2.0f - 1, kInk);
    skin.Disc(cx, cy, W(r) / 2.0f - 3, colour);
    face.SetPixelSize(26);
    Text(face, skin, glyph, r, kWhite);
}

// A small plate with a glyph, for the marks beside the icon.
void Mark(fontbuild::FontFace& face, datagen::RgbaImage& skin, const TaRect& r, datagen::Rgba colour,
          std::u8string_view glyph) {
    // One pixel stays clear around the plate and the ink shows as a rim of one more, which is why
    // the colour is set in by 2.
    skin.Fill(L(r) + 1, T(r) + 1, W(r) - 2, H(r) - 2, kInk);
    skin.Fill(L(r) + 2, T(r) + 2, W(r) - 4, H(r) - 4, colour);
    // The glyph follows the plate's height, so a mark 20 high gets size 14.
    face.SetPixelSize(H(r) - 6);
    Text(face, skin, glyph, r, kWhite);
}

// A template lets one function serve both digit tables, whatever their types; each must hold at
// least ten rectangles, in the order 0 to 9.
template <typename Digits>
void DigitRow(fontbuild::FontFace& face, datagen::RgbaImage& skin, const Digits& digits) {
    // Only the first rectangle sets the size, so all ten are expected to have the same height.
    face.SetPixelSize(H(digits[0]) - 1);
    for (int d = 0; d < 10; ++d) {
        Text(face, skin, std::u8string(1, static_cast<char8_t>(u8'0' + d)), digits[d], kWhite);
    }
}

void CategoryIcons(fontbuild::FontFace& face, datagen::RgbaImage& skin) {
    for (int category = 0; category < 10; ++category) {
        // One index picks both the mark and the rectangle, so the two tables must list the
        // categories in the same order.
        const ItemMark& mark = kCategoryMarks[category];
        Icon(face, skin, item_entry::kCategoryIcons[category], mark.colour, mark.glyph);
    }
    Icon(face, skin, item_entry::kSpecialAmuletIcon, kSpecialAmuletMark.colour, kSpecialAmuletMark.glyph);
    Icon(face, skin, item_entry::kSpecialFoodIcon, kSpecialFoodMark.colour, kSpecialFoodMark.glyph);
    Icon(face, skin, item_entry::kSpecialOrbIcon, kSpecialOrbMark.colour, kSpecialOrbMark.glyph);
    Icon(face, skin, item_entry::kOtherIconA, {150, 150, 110, 255}, u8"袋");
    Icon(face, skin, item_entry::kOtherIconB, {150, 120, 150, 255}, u8"箱");
    Icon(face, skin, item_entry::kOtherIconC, {110, 150, 150, 255}, u8"紙");
    Icon(face, skin, item_entry::kFrozenIcon, {120, 200, 250, 255}, u8"氷");
}

}  // namespace

void DrawItemEntrySprites(fontbuild::FontFace& face, datagen::RgbaImage& skin) {
    CategoryIcons(face, skin);
    Mark(face, skin, item_entry::kEquippedMark, {60, 150, 230, 255}, u8"E");
    Mark(face, skin, item_entry::kCursedMark, {200, 50, 60, 255}, u8"呪");
    Mark(face, skin, item_entry::kProtectedMark, {230, 180, 50, 255}, u8"守");
    // Needed because the marks above left the face at a size taken from their own height.
    face.SetPixelSize(13);
    Text(face, skin, u8"Lv", item_entry::kLevelLabel, kWhite);
    Text(face, skin, u8"Lv★", item_entry::kLevel100Mark, {255, 220, 80, 255});
    const TaRect& line = item_entry::kUnderline;
    // The line takes two rows and leaves the bottom one clear: in a rectangle 24 high it fills
    // rows 21 and 22.
    skin.Fill(L(line), T(line) + H(line) - 3, W(line), 2, {200, 210, 240, 200});
    DigitRow(face, skin, kSmallDigitRects);
    DigitRow(face, skin, kAmountDigitRects);
}

}  // namespace images
