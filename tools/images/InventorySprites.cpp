/*
 * Draws the inventory's and the name input's pictures straight into a skin image that the caller
 * owns. The rectangles come from the layout headers that the menus use as well, so a piece moves
 * here when its rectangle moves there. Small helpers draw the bars, cells, icons and centred
 * texts, and DrawInventorySprites calls them in turn. Text uses the size last set on the font
 * face, so the size has to be set before each run of texts.
 */
#include "tools/images/InventorySprites.h"

#include <string_view>

#include "tools/images/RectPixels.h"
#include "ui/inventory/InventoryLayout.h"
#include "ui/inventory/InventoryWorld.h"
#include "ui/nameinput/NameInputLayout.h"

namespace images {
namespace {

using Talos::Graphics::TaRect;

constexpr datagen::Rgba kInk{20, 20, 28, 255};
constexpr datagen::Rgba kWhite{255, 255, 255, 255};
constexpr datagen::Rgba kEdge{200, 210, 240, 255};

void Text(fontbuild::FontFace& face, datagen::RgbaImage& image, std::u8string_view text, const TaRect& r,
          datagen::Rgba colour) {
    const std::string_view utf8(reinterpret_cast<const char*>(text.data()), text.size());
    // The line height depends on the current pixel size, so a size set after this call would not
    // only change the glyphs but leave the text off centre.
    face.DrawCentred(image, utf8, L(r) + W(r) / 2, T(r) + (H(r) - face.LineHeight()) / 2, colour);
}

void Outline(datagen::RgbaImage& image, const TaRect& r, datagen::Rgba colour) {
    // The four lines lie inside the rectangle, hence the - 1 at the bottom and right; drawn
    // outside they would touch neighbouring pieces of the skin.
    image.Fill(L(r), T(r), W(r), 1, colour);
    image.Fill(L(r), T(r) + H(r) - 1, W(r), 1, colour);
    image.Fill(L(r), T(r), 1, H(r), colour);
    image.Fill(L(r) + W(r) - 1, T(r), 1, H(r), colour);
}

// A bar that glows brighter towards its middle row, with a light rim (drawn white; the menus tint it).
void Bar(datagen::RgbaImage& image, const TaRect& r, datagen::Rgba colour) {
    const int h = H(r);
    for (int y = 0; y < h; ++y) {
        // This is 1 in the middle row and about 0.5 at the top and bottom, so the alpha there
        // falls to about 0.725 of the full value. With a height of 24 and an alpha of 150, row 0
        // gets 108 and row 12 the whole 150.
        const float middle =
            1.0f - static_cast<float>(y > h / 2 ? y - h / 2 : h / 2 - y) / static_cast<float>(h);
        datagen::Rgba row = colour;
        row.a = static_cast<std::uint8_t>(static_cast<float>(colour.a) * (0.45f + 0.55f * middle));
        image.Fill(L(r), T(r) + y, W(r), 1, row);
    }
    // The rim comes last so that it lies over the faded first and last rows.
    Outline(image, r, {255, 255, 230, 255});
}

// A cell with a coloured frame around a dark centre.
void Cell(datagen::RgbaImage& image, const TaRect& r, datagen::Rgba frame) {
    image.Fill(L(r), T(r), W(r), H(r), frame);
    // The frame is 3 pixels wide on each side, so the rectangle must be more than 6 pixels wide
    // and high for a centre to remain.
    image.Fill(L(r) + 3, T(r) + 3, W(r) - 6, H(r) - 6, kInk);
}

void Icon(fontbuild::FontFace& face, datagen::RgbaImage& image, const TaRect& r, datagen::Rgba colour,
          std::u8string_view glyph, int size) {
    // Both radii come from the width alone, so the rectangle should be square; in a flatter one
    // the disc would reach past the top and bottom.
    image.Disc(r.left + W(r) / 2.0f, r.top + H(r) / 2.0f, W(r) / 2.0f - 1, kInk);
    image.Disc(r.left + W(r) / 2.0f, r.top + H(r) / 2.0f, W(r) / 2.0f - 3, colour);
    face.SetPixelSize(size);
    Text(face, image, glyph, r, kWhite);
}

void CommandImages(fontbuild::FontFace& face, datagen::RgbaImage& skin) {
    // Indexed by command code, so the order must follow the codes. A surplus name does not
    // compile, but a missing one leaves an empty text and a blank image.
    constexpr std::u8string_view kNames[InventoryCommand::kCount] = {
        u8"装備", u8"はずす", u8"食べる", u8"飲む", u8"使う", u8"のぞく", u8"入れる",
        u8"出す", u8"貼る",   u8"投げる", u8"踏む", u8"拾う", u8"置く",   u8"交換",
    };
    face.SetPixelSize(22);
    for (int code = 0; code < InventoryCommand::kCount; ++code) {
        const TaRect r = inventory_layout::CommandImage(code);
        Text(face, skin, kNames[code], r, kWhite);
    }
}

void SealPieces(fontbuild::FontFace& face, datagen::RgbaImage& skin) {
    using namespace inventory_layout;
    Cell(skin, kEmptySealCell, {90, 90, 110, 255});
    Cell(skin, kSealCell, {90, 150, 240, 255});
    Cell(skin, kBoosterSealCell, {240, 190, 60, 255});
    Cell(skin, kAbilityCell, {90, 200, 110, 255});
    Cell(skin, kSkillCell, {200, 110, 220, 255});
    face.SetPixelSize(20);
    Text(face, skin, u8"▲", kBetterArrow, {120, 240, 120, 255});
    Text(face, skin, u8"▼", kWorseArrow, {250, 110, 110, 255});
    Text(face, skin, u8"＝", kEqualArrow, {230, 230, 230, 255});
    // Each character belongs to the lit and the dim rectangle with the same index, so the three
    // lists must keep one order.
    constexpr std::u8string_view kUses[3] = {u8"武", u8"盾", u8"装"};
    face.SetPixelSize(18);
    for (int i = 0; i < 3; ++i) {
        // A plate of 22 pixels, set in by 1, leaves a clear margin of one pixel in a rectangle of
        // 24.
        skin.Fill(L(kApplicableLit[i]) + 1, T(kApplicableLit[i]) + 1, 22, 22, {70, 130, 220, 255});
        Text(face, skin, kUses[i], kApplicableLit[i], kWhite);
        skin.Fill(L(kApplicableDim[i]) + 1, T(kApplicableDim[i]) + 1, 22, 22, {60, 60, 70, 255});
        Text(face, skin, kUses[i], kApplicableDim[i], {130, 130, 140, 255});
    }
    // Still drawn at size 18, set before the loop.
    Text(face, skin, u8"単", kSingleSealMark, {240, 220, 120, 255});
}

}  // namespace

void DrawInventorySprites(fontbuild::FontFace& face, datagen::RgbaImage& skin) {
    using namespace inventory_layout;
    Bar(skin, kCursorBar, {255, 240, 150, 150});
    Bar(skin, kCommandCursor, {255, 240, 150, 170});
    CommandImages(face, skin);
    Icon(face, skin, kAllTabIcon, {200, 200, 210, 255}, u8"全", 26);
    Icon(face, skin, kInsertTargetIcon, {110, 110, 130, 255}, u8"入", 26);
    SealPieces(face, skin);
    skin.Fill(L(kScrollThumb), T(kScrollThumb), W(kScrollThumb), H(kScrollThumb), kEdge);
    Cell(skin, name_input_layout::kCell, {120, 130, 170, 255});
    skin.Fill(L(name_input_layout::kHighlight), T(name_input_layout::kHighlight),
              W(name_input_layout::kHighlight), H(name_input_layout::kHighlight), kWhite);
}

}  // namespace images
