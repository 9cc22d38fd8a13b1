/*
 * Draws one sheet for each terrain texture id and packs the sheets as PNGs, in id order, into a
 * single catalogue. The first table row that names the texture supplies the sheet's size, and that
 * row's animation supplies the cell size, the top offset and the range of frames. Each cell is
 * then painted from back to front: the shape in the texture's colour, the light at an angle that
 * depends on the frame, and the first character of the kind's name.
 */
#include "tools/images/LandformPictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "landform/LandformTable.h"
#include "platform/Text.h"
#include "tools/fonts/FontFace.h"

namespace images {
namespace {

// The first kind whose row names the texture, with the animation its sheet is cut for.
struct SheetUse {
    // Stays -1, with both pointers null, when no row names the texture.
    int kind = -1;
    const LandformRow* row = nullptr;
    const LandformAnimation* animation = nullptr;
};

SheetUse FindUse(int textureId) {
    for (int kind = 0; kind < kLandformKindCount; ++kind) {
        const LandformRow* row = FindLandformRow(kind);
        if (row->textureId == textureId) {
            // The standing animation is taken before the ground one. If both are null the
            // animation stays null, which LandformSheet tests for.
            return {kind, row, row->standing != nullptr ? row->standing : row->ground};
        }
    }
    return {};
}

// The first character of the kind's name, as UTF-8.
std::string Glyph(const LandformRow& row) {
    // The table's name is converted from Shift-JIS to UTF-8 and then to code points, so that
    // front() yields a whole character and not the first byte of one.
    const std::u32string name = fontbuild::DecodeUtf8(platform::SjisToUtf8(row.name));
    if (name.empty()) {
        return "?";
    }
    std::string utf8;
    const char32_t c = name.front();
    // Encodes the code point as UTF-8 again, in one byte below 0x80, two below 0x800 and otherwise
    // three: U+706B becomes E7 81 AB.
    if (c < 0x80) {
        utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
        utf8 += static_cast<char>(0xC0 | (c >> 6));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        utf8 += static_cast<char>(0xE0 | (c >> 12));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
    return utf8;
}

// A paper slip standing upright in the cell, the kind's colour at its head and foot.
void DrawSlip(datagen::RgbaImage& sheet, datagen::Rgba colour, float cx, float cy, float radius) {
    // The sizes scale with the radius: in a 128-pixel cell the radius is 53.76, which gives a slip
    // 59 wide and 102 high with bands of 17.
    const int width = static_cast<int>(radius * 1.1f);
    const int height = static_cast<int>(radius * 1.9f);
    const int left = static_cast<int>(cx) - width / 2;
    const int top = static_cast<int>(cy) - height / 2;
    const int band = height / 6;
    // The dark rectangle goes first, because the paper laid over it leaves 3 pixels showing as a
    // border.
    sheet.Fill(left - 3, top - 3, width + 6, height + 6, datagen::Shade(colour, 0.45f));
    sheet.Fill(left, top, width, height, {246, 240, 222, 255});
    sheet.Fill(left, top, width, band, colour);
    sheet.Fill(left, top + height - band, width, band, colour);
}

void DrawCell(fontbuild::FontFace& face, datagen::RgbaImage& sheet, const SheetUse& use, int frame, int left,
              int top) {
    const LandformAnimation& animation = *use.animation;
    // The range is inclusive and may run backwards: 0 to 7 and 7 to 0 both make 8 frames.
    const int frames = std::abs(animation.last - animation.first) + 1;
    const float cx = left + animation.frameWidth / 2.0f;
    const float cy = top + animation.frameHeight / 2.0f;
    // Measured by the shorter side, so the shape also fits a cell that is not square; in a
    // 128-pixel cell it leaves about 10 pixels around the disc for its 3-pixel rim.
    const float radius = std::min(animation.frameWidth, animation.frameHeight) * 0.42f;
    const datagen::Rgba colour = ColourOf(use.row->textureId * 3 + 5);
    const bool landTag = use.kind >= kFirstLandTagKind && use.kind <= kLastLandTagKind;
    if (landTag) {
        DrawSlip(sheet, colour, cx, cy, radius);
    } else {
        sheet.Disc(cx, cy, radius + 3, datagen::Shade(colour, 0.45f));
        sheet.Disc(cx, cy, radius, colour);
    }
    // Dividing by the number of frames ends the last frame one step before the start, so the loop
    // closes without showing a position twice; 8 frames turn 45 degrees each.
    const float angle = frame * 2 * 3.14159265f / static_cast<float>(frames);
    sheet.Disc(cx + std::cos(angle) * radius * 0.75f, cy + std::sin(angle) * radius * 0.75f, radius * 0.14f,
               {255, 255, 255, 220});
    // The size must be set before LineHeight is read below, since the height is that of the
    // current size.
    face.SetPixelSize(static_cast<int>(landTag ? radius * 0.8f : radius));
    Label(face, sheet, Glyph(*use.row), static_cast<int>(cx),
          static_cast<int>(cy - face.LineHeight() / 2.0f));
}

}  // namespace

datagen::RgbaImage LandformSheet(fontbuild::FontFace& face, int textureId) {
    const SheetUse use = FindUse(textureId);
    // Checked before the row or the animation is read; an id without either yields an empty
    // picture.
    if (use.row == nullptr || use.animation == nullptr) {
        return {};
    }
    datagen::RgbaImage sheet(use.row->textureWidth, use.row->textureHeight, {0, 0, 0, 0});
    const LandformAnimation& animation = *use.animation;
    // At least one column, so that a frame wider than the texture does not lead to a division by
    // zero below.
    const int columns = std::max(1, use.row->textureWidth / animation.frameWidth);
    const int first = std::min(animation.first, animation.last);
    const int last = std::max(animation.first, animation.last);
    for (int frame = first; frame <= last; ++frame) {
        // The cell follows the frame's own number, the light its distance from the first frame: in
        // a range of 8 to 15 with four columns, frame 9 sits in column 1 of row 2 with the light
        // at step 1.
        DrawCell(face, sheet, use, frame - first, animation.frameWidth * (frame % columns),
                 animation.y0 + animation.frameHeight * (frame / columns));
    }
    return sheet;
}

NamedCatalogue BuildLandformCatalogue(fontbuild::FontFace& face) {
    std::vector<catalogue::Image> images;
    for (int id = 0; id < kLandformTextureCount; ++id) {
        // Every id adds an entry, even one whose sheet is empty, so that an entry's position
        // equals its texture id.
        images.push_back({"landform " + std::to_string(id) + ".png", Png(LandformSheet(face, id))});
    }
    return {"object_landform.cat", catalogue::BuildSingleCatalogue(images)};
}

}  // namespace images
