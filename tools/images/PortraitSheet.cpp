/*
 * Paints one placeholder figure for each position of kLibraryOrder into a transparent sheet, then
 * a grey one into the placeholder cell. The position picks the cell while the type found there
 * picks the colour and the number, so reordering the library moves figures without recolouring
 * them. Figure does the drawing and sets the face's pixel size itself.
 */
#include "tools/images/PortraitSheet.h"

#include <string>
#include <string_view>

#include "tools/images/ActorColour.h"
#include "ui/library/LibraryList.h"
#include "ui/library/LibraryPortraits.h"

namespace images {
namespace {

constexpr datagen::Rgba kInk{20, 20, 28, 255};
constexpr datagen::Rgba kWhite{255, 255, 255, 255};
constexpr datagen::Rgba kPlaceholderGrey{150, 150, 160, 255};

// Head and shoulders inside the cell, outlined in ink; the label on the chest, above the grid's
// name plate.
void Figure(fontbuild::FontFace& face, datagen::RgbaImage& sheet, library_portraits::CellCorner cell,
            datagen::Rgba colour, std::string_view label) {
    const int left = cell.left;
    const int top = cell.top;
    const datagen::Rgba body = datagen::Shade(colour, 0.7f);
    // Ink goes down first and the colour 2 pixels further in, so the order makes the outline. The
    // body has none at its foot: both fills end at top + 90 (48 + 42 and 50 + 40).
    sheet.Disc(left + 45.0f, top + 26, 21, kInk);
    sheet.Disc(left + 45.0f, top + 26, 19, colour);
    sheet.Fill(left + 12, top + 48, 66, 42, kInk);
    sheet.Fill(left + 14, top + 50, 62, 40, body);
    sheet.Disc(left + 38.0f, top + 23, 2.5f, kInk);
    sheet.Disc(left + 52.0f, top + 23, 2.5f, kInk);
    face.SetPixelSize(16);
    face.DrawCentred(sheet, label, left + 45, top + 50, kWhite);
}

}  // namespace

datagen::RgbaImage PortraitSheet(fontbuild::FontFace& face) {
    using library_portraits::kLibraryPortraitCells;
    datagen::RgbaImage sheet(1024, 1024, {0, 0, 0, 0});
    for (std::size_t position = 0; position < kLibraryOrder.size(); ++position) {
        const int type = kLibraryOrder[position];
        Figure(face, sheet, kLibraryPortraitCells[position], ActorTypeColour(type), std::to_string(type));
    }
    // A char8_t literal is UTF-8, but the face takes char, hence the cast; size() counts bytes, 3
    // for this one glyph.
    const std::u8string_view unknown = u8"？";
    Figure(face, sheet, kLibraryPortraitCells[library_portraits::kPlaceholderCell], kPlaceholderGrey,
           std::string_view(reinterpret_cast<const char*>(unknown.data()), unknown.size()));
    return sheet;
}

}  // namespace images
