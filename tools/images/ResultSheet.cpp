/*
 * Paints the pieces of the result screen onto a transparent sheet, each at the source rectangle
 * its kPieces entry holds, so that the painted places and the cuts come from one table. Title
 * glyphs, ornaments and plates have a helper each, and ResultSheet picks the table rows.
 */
#include "tools/images/ResultSheet.h"

#include <string>
#include <string_view>

#include "tools/images/OutlinedText.h"
#include "tools/images/RectPixels.h"
#include "ui/flow/ResultSummaryLayout.h"

namespace images {
namespace {

using namespace result_layout;

constexpr datagen::Rgba kEdge{230, 220, 180, 255};
constexpr datagen::Rgba kPlate{24, 30, 60, 215};
constexpr datagen::Rgba kStrip{10, 12, 24, 190};
constexpr datagen::Rgba kOrnament{250, 210, 90, 255};

// A plate with a light edge over the cut.
void Plate(datagen::RgbaImage& sheet, const TaRect& cut, datagen::Rgba body) {
    sheet.Fill(L(cut), T(cut), W(cut), H(cut), kEdge);
    // Inset by 2 on each side, hence 4 off the width and height; what stays uncovered is the
    // frame.
    sheet.Fill(L(cut) + 2, T(cut) + 2, W(cut) - 4, H(cut) - 4, body);
}

void TitleParts(fontbuild::FontFace& face, datagen::RgbaImage& sheet) {
    constexpr std::u8string_view kGlyphs[4] = {u8"リ", u8"ザ", u8"ル", u8"ト"};
    face.SetPixelSize(120);
    for (int part = 0; part < 4; ++part) {
        // The four parts must be consecutive rows of kPieces, in reading order.
        const TaRect& cut = kPieces[kTitleParts + part].source;
        const std::string glyph(reinterpret_cast<const char*>(kGlyphs[part].data()), kGlyphs[part].size());
        DrawOutlinedText(face, sheet, glyph, L(cut) + W(cut) / 2, T(cut) + (H(cut) - face.LineHeight()) / 2);
    }
}

// A diamond filling the cut.
void Ornament(datagen::RgbaImage& sheet, const TaRect& cut) {
    for (int row = 0; row < H(cut); ++row) {
        // Half the row's width: it grows from 0 at the top to W / 2 at the middle row and shrinks
        // again. In a cut of 40 x 20, rows 5 and 15 both give 20 * 5 / 10 = 10, and row 10 gives
        // 20. The cut must be at least 2 high, since H / 2 is the divisor.
        const int half = W(cut) / 2 * (row < H(cut) / 2 ? row : H(cut) - row) / (H(cut) / 2);
        sheet.Fill(L(cut) + W(cut) / 2 - half, T(cut) + row, 2 * half, 1, kOrnament);
    }
}

}  // namespace

datagen::RgbaImage ResultSheet(fontbuild::FontFace& face) {
    datagen::RgbaImage sheet(1024, 512, {0, 0, 0, 0});
    TitleParts(face, sheet);
    Ornament(sheet, kPieces[kTitleLeftPlate].source);
    Ornament(sheet, kPieces[kTitleRightPlate].source);
    for (const int row : {kPlayerPlate, kTotalsPlate, kWornPlates, kPartnerPlate, kRunCounterPlate}) {
        Plate(sheet, kPieces[row].source, kPlate);
    }
    Plate(sheet, kPieces[kGuideStrip].source, kStrip);
    return sheet;
}

}  // namespace images
