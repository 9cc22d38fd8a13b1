/*
 * Paints four sheets of marks in code and returns them as PNG images. The painters that write text
 * share one face, whose size persists between calls, so each sets the size it needs before drawing
 * or measuring.
 */
#include "tools/images/ActorMarks.h"

#include <cmath>
#include <string>

#include "tools/datagen/Image.h"
#include "tools/images/OutlinedText.h"

namespace images {

namespace {

constexpr datagen::Rgba kInk = images::kOutlineInk;
constexpr datagen::Rgba kWhite{255, 255, 255, 255};
constexpr int kIconRows = 31;
constexpr int kHungerRow = 15;
constexpr int kIconSide = 32;
constexpr int kIconFrames = 4;

datagen::Rgba RowColour(int row) {
    // Dividing by the number of rows, not by the last row, keeps the last colour from repeating
    // the first.
    const float hue = static_cast<float>(row) / kIconRows * 6.2831853f;
    const auto channel = [](float v) { return static_cast<std::uint8_t>(110 + 110 * v); };
    // The three waves are about a third of a turn apart and the channels stay within 110 to 220;
    // row 0 gives 165, 212, 117.
    return {channel(std::sin(hue) * 0.5f + 0.5f), channel(std::sin(hue + 2.1f) * 0.5f + 0.5f),
            channel(std::sin(hue + 4.2f) * 0.5f + 0.5f), 255};
}

// Each row a disc of its own colour that pulses over the four frames, with the row's number; the
// hunger row an empty bowl.
datagen::RgbaImage IconSheet(fontbuild::FontFace& face) {
    datagen::RgbaImage sheet(kIconSide * kIconFrames, kIconSide * kIconRows, {0, 0, 0, 0});
    face.SetPixelSize(14);
    for (int row = 0; row < kIconRows; ++row) {
        for (int frame = 0; frame < kIconFrames; ++frame) {
            const float cx = kIconSide * frame + kIconSide / 2.0f;
            const float cy = kIconSide * row + kIconSide / 2.0f;
            // Odd frames are 1.5 pixels larger, which makes the pulse.
            const float radius = 13.0f + (frame % 2 == 0 ? 0.0f : 1.5f);
            sheet.Disc(cx, cy, radius + 2, kInk);
            if (row == kHungerRow) {
                sheet.Disc(cx, cy, radius, {250, 240, 200, 255});
                // The smaller dark disc sits 4 pixels higher, so more of the light one shows below
                // it, like the side of a bowl.
                sheet.Disc(cx, cy - 4, radius - 3, {120, 80, 40, 255});
                continue;
            }
            sheet.Disc(cx, cy, radius, RowColour(row));
            // Moved up by half a line height to centre the number on the disc.
            images::DrawOutlinedText(face, sheet, std::to_string(row), static_cast<int>(cx),
                                     static_cast<int>(cy) - face.LineHeight() / 2);
        }
    }
    return sheet;
}

datagen::RgbaImage GaugeSheet() {
    datagen::RgbaImage sheet(128, 64, {0, 0, 0, 0});
    sheet.Fill(0, 0, 103, 42, kInk);
    sheet.Fill(2, 2, 99, 38, {60, 64, 80, 230});
    // The trough is 97 x 8, just large enough for the 96 x 6 strips below to be laid into it.
    sheet.Fill(3, 14, 97, 8, {20, 20, 28, 255});
    sheet.Fill(0, 48, 96, 6, {90, 220, 120, 255});
    sheet.Fill(0, 56, 96, 6, {240, 90, 80, 255});
    return sheet;
}

datagen::RgbaImage LevelTag(fontbuild::FontFace& face) {
    datagen::RgbaImage tag(53, 22, kInk);
    tag.Fill(1, 1, 51, 20, {245, 245, 245, 255});
    face.SetPixelSize(14);
    // Centred on x 13, the text keeps to the left of the tag and leaves the right side blank.
    face.DrawCentred(tag, "Lv", 13, 3, kInk);
    return tag;
}

datagen::RgbaImage DigitsAndBalloon(fontbuild::FontFace& face) {
    datagen::RgbaImage sheet(1024, 1024, {0, 0, 0, 0});
    face.SetPixelSize(15);
    for (int digit = 0; digit < 10; ++digit) {
        // Digit 3, for example, is centred on x 56, the middle of its cell from 48 to 63.
        images::DrawOutlinedText(face, sheet, std::to_string(digit), 16 * digit + 8, 0);
    }
    sheet.Fill(404, 965, 223, 58, kInk);
    sheet.Fill(406, 967, 219, 54, kWhite);
    face.SetPixelSize(28);
    // The balloon starts at 404 and is 223 wide, so its middle is at 515.
    face.DrawCentred(sheet, "...", 515, 975, kInk);
    return sheet;
}

}  // namespace

std::vector<catalogue::Image> ActorMarkSheets(fontbuild::FontFace& face) {
    // The position in this list is the image's number in the catalogue, so the order must stay.
    return {{"condition icons.png", datagen::EncodePng(IconSheet(face))},
            {"partner gauge.png", datagen::EncodePng(GaugeSheet())},
            {"level tag.png", datagen::EncodePng(LevelTag(face))},
            {"digits and balloon.png", datagen::EncodePng(DigitsAndBalloon(face))}};
}

}  // namespace images
