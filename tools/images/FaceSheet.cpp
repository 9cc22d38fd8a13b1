/*
 * Paints a face sheet in which each actor type has a normal portrait and a hurt one at a fixed
 * distance to the right, then adds the tactic icons and the grid cursor in the space beside the
 * faces. The position in kFaceTable, not the actor type, decides where a face goes. The font
 * face's pixel size is shared by all the drawing functions and must be set before text is drawn.
 */
#include "tools/images/FaceSheet.h"

#include <string>
#include <string_view>

#include "tools/images/ActorColour.h"
#include "tools/images/RectPixels.h"
#include "ui/library/LibraryPortraits.h"

namespace images {
namespace {

// The actor types in face-picture order (the strip's face table).
constexpr int kFaceTable[] = {19, 11, 24, 56, 73, 29, 62, 2,  64, 21, 23, 30, 46, 1,  8,  71, 17,
                              58, 66, 60, 3,  9,  68, 18, 31, 69, 45, 16, 53, 80, 82, 83, 7,  14,
                              34, 35, 43, 44, 50, 61, 33, 25, 51, 26, 49, 38, 36, 87, 88, 89, 90,
                              72, 40, 57, 27, 55, 52, 22, 84, 85, 86, 91, 92, 20, 15, 65, 78};
constexpr int kWidth = 42;
constexpr int kHeight = 126;
// Ten faces take 420 pixels, which keeps them clear of the icons at 432 and of the hurt faces at
// 512; the hurt faces end at 932, inside the sheet.
constexpr int kPerRow = 10;
constexpr int kHurtOffset = 512;
constexpr datagen::Rgba kInk{20, 20, 28, 255};
constexpr datagen::Rgba kWhite{255, 255, 255, 255};

void Text(fontbuild::FontFace& face, datagen::RgbaImage& image, std::u8string_view text, int centreX, int top,
          datagen::Rgba colour) {
    // The char8_t text holds the same UTF-8 bytes that the face takes as char, so only the pointer
    // type changes.
    face.DrawCentred(image, std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                     centreX, top, colour);
}

// A portrait: a head of the type's colour over a darker body, the type's number on the chest; hurt,
// the head is tinted red and crossed eyes show.
void Portrait(fontbuild::FontFace& face, datagen::RgbaImage& sheet, int left, int top, int type, bool hurt) {
    const datagen::Rgba colour = hurt ? datagen::Rgba{230, 90, 80, 255} : ActorTypeColour(type);
    sheet.Fill(left, top, kWidth, kHeight, kInk);
    // The body keeps the type's own colour even when hurt, so the two portraits still show the
    // same actor. It ends at 60 + 64 = 124, which leaves 2 pixels of ink below.
    sheet.Fill(left + 2, top + 60, kWidth - 4, kHeight - 62, datagen::Shade(ActorTypeColour(type), 0.6f));
    sheet.Disc(left + kWidth / 2.0f, top + 36, 17, colour);
    const float eyeY = top + 33;
    for (const float eyeX : {left + 14.0f, left + 28.0f}) {
        if (hurt) {
            // This cross is drawn with whatever size the face already has, as Portrait sets its
            // own only for the number below.
            Text(face, sheet, u8"×", static_cast<int>(eyeX), static_cast<int>(eyeY) - 6, kInk);
        } else {
            sheet.Disc(eyeX, eyeY, 2.5f, kInk);
        }
    }
    face.SetPixelSize(14);
    Text(face, sheet, std::u8string(reinterpret_cast<const char8_t*>(std::to_string(type).c_str())),
         left + kWidth / 2, top + 84, kWhite);
}

void TacticIcon(fontbuild::FontFace& face, datagen::RgbaImage& sheet, int top, std::u8string_view label,
                datagen::Rgba colour) {
    sheet.Fill(432, top, 52, 24, kInk);
    sheet.Fill(433, top + 1, 50, 22, colour);
    face.SetPixelSize(12);
    Text(face, sheet, label, 432 + 26, top + 5, kWhite);
}

// The character library's grid cursor: a white wedge pointing down, tinted when drawn.
void GridCursor(datagen::RgbaImage& sheet) {
    const Talos::Graphics::TaRect& cursor = library_portraits::kGridCursor;
    for (int row = 0; row < H(cursor); ++row) {
        // The inset grows with each row until the wedge nearly closes. At 52 x 24, row 0 is 52
        // wide, row 12 has an inset of 13 and is 26 wide, and row 23 has an inset of 24 and is 4
        // wide.
        const int inset = row * W(cursor) / (2 * H(cursor));
        sheet.Fill(L(cursor) + inset, T(cursor) + row, W(cursor) - 2 * inset, 1, kWhite);
    }
}

}  // namespace

datagen::RgbaImage FaceSheet(fontbuild::FontFace& face) {
    datagen::RgbaImage sheet(1024, 1024, {0, 0, 0, 0});
    for (int position = 0; position < static_cast<int>(std::size(kFaceTable)); ++position) {
        // Position 12, for example, is type 46: column 2 of row 1, so its face is at (84, 126) and
        // its hurt face at (596, 126).
        const int left = kWidth * (position % kPerRow);
        const int top = kHeight * (position / kPerRow);
        // Needed before Portrait, whose crossed eyes are drawn before it sets a size.
        face.SetPixelSize(14);
        Portrait(face, sheet, left, top, kFaceTable[position], false);
        Portrait(face, sheet, left + kHurtOffset, top, kFaceTable[position], true);
    }
    TacticIcon(face, sheet, 152, u8"ついて", {70, 130, 220, 255});
    TacticIcon(face, sheet, 128, u8"いっしょ", {200, 90, 70, 255});
    TacticIcon(face, sheet, 200, u8"すきに", {90, 170, 90, 255});
    GridCursor(sheet);
    return sheet;
}

}  // namespace images
