/*
 * Paints the status panel's sheet and the small arrow image in code, taking the sheet's places
 * from the HUD layout and the digit tables. StatusImages runs the helpers one after another on one
 * image. They share the font face, whose pixel size stays as last set, so each group of labels
 * depends on the SetPixelSize call before it.
 */
#include "tools/images/StatusImages.h"

#include <string>
#include <string_view>

#include "tools/images/PlayerPictures.h"
#include "tools/images/RectPixels.h"
#include "ui/draw/Digits.h"
#include "ui/hud/HudLayout.h"

namespace images {
namespace {

using Talos::Graphics::TaRect;

// Tells DrawPlayerPictures which image it is given, so that it draws the pictures belonging to
// this sheet.
constexpr int kStatusSlot = 3;
constexpr datagen::Rgba kPanel{24, 32, 64, 200};
constexpr datagen::Rgba kEdge{200, 210, 240, 255};
constexpr datagen::Rgba kWhite{255, 255, 255, 255};
constexpr datagen::Rgba kInk{20, 20, 28, 255};

void Plate(datagen::RgbaImage& image, const TaRect& r) {
    image.Fill(L(r), T(r), W(r), H(r), kPanel);
    image.Fill(L(r), T(r), W(r), 1, kEdge);
    // The far edges sit at H - 1 and W - 1, so that the frame stays inside the cut.
    image.Fill(L(r), T(r) + H(r) - 1, W(r), 1, kEdge);
    image.Fill(L(r), T(r), 1, H(r), kEdge);
    image.Fill(L(r) + W(r) - 1, T(r), 1, H(r), kEdge);
}

// Draws at whatever pixel size the face has; the caller sets it beforehand. The top is that of the
// text line, so callers wanting vertical centring work it out themselves.
void Text(fontbuild::FontFace& face, datagen::RgbaImage& image, std::u8string_view text, int centreX, int top,
          datagen::Rgba colour = kWhite) {
    face.DrawCentred(image, std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                     centreX, top, colour);
}

// Ten digits drawn centred in their cells.
template <typename RectOf>
void DigitRow(fontbuild::FontFace& face, datagen::RgbaImage& image, int pixels, RectOf rectOf) {
    face.SetPixelSize(pixels);
    for (int d = 0; d < 10; ++d) {
        const TaRect r = rectOf(d);
        // The digits are consecutive codes, so u8'0' + 7 is the character 7; the string holds that
        // one character.
        const std::u8string digit(1, static_cast<char8_t>(u8'0' + d));
        Text(face, image, digit, L(r) + W(r) / 2, T(r) + (H(r) - face.LineHeight()) / 2);
    }
}

// The plate's labels stand where the screen shows them, moved with the plate's cut.
void PlayerPlate(fontbuild::FontFace& face, datagen::RgbaImage& image) {
    Plate(image, hud::kPlate);
    // The shift from screen to sheet: a point shown at (x, y) is painted at (x + dx, y + dy). Were
    // the plate shown at left 10 and cut from left 200, dx would be 190 and the label at 225 would
    // go to 415.
    const int dx = L(hud::kPlate) - L(hud::kPlateAt);
    const int dy = T(hud::kPlate) - T(hud::kPlateAt);
    face.SetPixelSize(14);
    Text(face, image, u8"Lv", L(hud::kLevelLabelAt) + W(hud::kLevelLabelAt) / 2 + dx,
         T(hud::kLevelLabelAt) + dy);
    Text(face, image, u8"つぎ", 225 + dx, 34 + dy);
    Text(face, image, u8"満腹", 100 + dx, 106 + dy);
    Text(face, image, u8"力", 60 + dx, 138 + dy);
    Text(face, image, u8"攻", 150 + dx, 134 + dy);
    Text(face, image, u8"防", 244 + dx, 134 + dy);
    constexpr datagen::Rgba kOrnaments[] = {{230, 120, 160, 255}, {110, 170, 240, 255}, {240, 200, 90, 255},
                                            {150, 220, 120, 255}, {120, 210, 200, 255}, {210, 140, 240, 255}};
    for (int i = 0; i < 6; ++i) {
        const TaRect r = hud::OrnamentSource(i);
        image.Disc(r.left + 20, r.top + 20, 18, kInk);
        image.Disc(r.left + 20, r.top + 20, 16, kOrnaments[i]);
        // Still at the size of 14 set for the labels above.
        Text(face, image, u8"★", L(r) + 20, T(r) + 12);
    }
}

void ShotPanel(fontbuild::FontFace& face, datagen::RgbaImage& image) {
    Plate(image, hud::kShotPanel);
    Plate(image, hud::kShotHighlight);
    image.Disc(hud::kChargePip.left + 6, hud::kChargePip.top + 6, 5, {255, 210, 80, 255});
    constexpr std::u8string_view kMarks[] = {u8"●", u8"◆", u8"▲", u8"■"};
    constexpr datagen::Rgba kCharacters[] = {
        {230, 120, 160, 255}, {110, 170, 240, 255}, {240, 200, 90, 255}, {120, 210, 200, 255}};
    face.SetPixelSize(18);
    for (int c = 0; c < 4; ++c) {
        for (int s = 0; s < 4; ++s) {
            // The colour tells the character and the mark tells the shot, so the 16 icons all
            // differ.
            const TaRect r = hud::ShotIcon(c, s);
            image.Fill(L(r) + 1, T(r) + 1, 30, 30, kCharacters[c]);
            Text(face, image, kMarks[s], L(r) + 16, T(r) + 6, kInk);
        }
    }
}

}  // namespace

datagen::RgbaImage StatusImages(fontbuild::FontFace& face) {
    datagen::RgbaImage image(hud::kStatusWidth, hud::kStatusHeight, {0, 0, 0, 0});
    PlayerPlate(face, image);
    DrawPlayerPictures(face, image, kStatusSlot);
    for (const TaRect& gauge : {hud::kExperienceGauge, hud::kHitPointGauge, hud::kFullnessGauge}) {
        image.Fill(L(gauge), T(gauge), W(gauge), H(gauge), kWhite);
    }
    image.Disc(hud::kPowerPip.left + 6, hud::kPowerPip.top + 6, 5, {255, 150, 60, 255});
    Plate(image, hud::kConditionPlate);
    DigitRow(face, image, 20, hud::HitPointDigit);
    DigitRow(face, image, 15, hud::StatusDigit);
    // The small and the amount digits come as tables rather than functions, so a lambda turns each
    // into the call DigitRow expects.
    DigitRow(face, image, 15, [](int d) { return kSmallDigitRects[d]; });
    DigitRow(face, image, 19, [](int d) { return kAmountDigitRects[d]; });
    // Needed again, as the last digit row left the face at 19.
    face.SetPixelSize(20);
    Text(face, image, u8"/", L(hud::kSeparator) + 8, T(hud::kSeparator));
    ShotPanel(face, image);
    return image;
}

datagen::RgbaImage Arrows() {
    datagen::RgbaImage image(64, 32, {0, 0, 0, 0});
    // A triangle pointing right, with a dark edge.
    for (int y = 0; y < 32; ++y) {
        // Equals y in the upper half and 31 - y in the lower: 0 at rows 0 and 31, 15 at rows 15
        // and 16. A row is 2 * half wide from x = 4, so row 5 covers 4 to 13 and row 0 nothing;
        // the widest rows are cut off after x = 29.
        const int half = 15 - (y < 16 ? 15 - y : y - 16);
        for (int x = 4; x < 4 + 2 * half && x < 30; ++x) {
            // Darkens the ends of a row, 4 and 13 in row 5, and the whole of rows 1 and 30, which
            // closes the outline at the top and bottom corners.
            const bool edge = x == 4 || x + 1 >= 4 + 2 * half || half < 2;
            image.Set(x, y, edge ? kInk : kWhite);
        }
    }
    // Spans about 38 to 58, clear of the arrow, so the two can be cut apart.
    image.Disc(48, 16, 10, kInk);
    image.Disc(48, 16, 8, kWhite);
    return image;
}

}  // namespace images
