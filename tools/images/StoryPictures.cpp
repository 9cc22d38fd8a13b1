#include "tools/images/StoryPictures.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "tools/catalogue/CatalogueWriter.h"
#include "tools/images/OutlinedText.h"

namespace images {
namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr int kBodyWidth = 360;
constexpr int kBodyHeight = 600;
constexpr int kFaceSize = 160;
constexpr int kCell = 64;

std::uint8_t Mix(int from, int to, int step, int steps) {
    return static_cast<std::uint8_t>(from + (to - from) * step / steps);
}

datagen::Rgba MixColour(datagen::Rgba from, datagen::Rgba to, int step, int steps) {
    return {Mix(from.r, to.r, step, steps), Mix(from.g, to.g, step, steps), Mix(from.b, to.b, step, steps),
            255};
}

// A room of the base: a wall from the top colour down, a floor, a window showing the sky and a
// caption, so that two backgrounds are told apart in a cross-fade.
datagen::RgbaImage Background(fontbuild::FontFace& face, datagen::Rgba wall, datagen::Rgba sky,
                              const std::string& caption) {
    datagen::RgbaImage picture(kScreenWidth, kScreenHeight);
    const int floorTop = 500;
    for (int row = 0; row < floorTop; ++row) {
        picture.Fill(0, row, kScreenWidth, 1, MixColour(wall, datagen::Shade(wall, 0.6f), row, floorTop));
    }
    for (int row = floorTop; row < kScreenHeight; ++row) {
        picture.Fill(
            0, row, kScreenWidth, 1,
            MixColour({90, 70, 50, 255}, {50, 40, 30, 255}, row - floorTop, kScreenHeight - floorTop));
    }
    picture.Fill(780, 90, 360, 260, {60, 50, 40, 255});
    for (int row = 0; row < 240; ++row) {
        picture.Fill(790, 100 + row, 340, 1, MixColour(sky, datagen::Shade(sky, 1.3f), row, 240));
    }
    picture.Fill(955, 100, 10, 240, {60, 50, 40, 255});
    picture.Fill(120, 380, 420, 30, {120, 90, 60, 255});
    face.SetPixelSize(48);
    DrawOutlinedText(face, picture, caption, 330, 40);
    return picture;
}

// A soft diagonal gradient from black at the top left to white at the bottom right: a wipe along it.
datagen::RgbaImage RuleImage() {
    constexpr int width = 320;
    constexpr int height = 180;
    datagen::RgbaImage picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto level = static_cast<std::uint8_t>(255 * (x + y) / (width + height - 2));
            picture.Set(x, y, {level, level, level, 255});
        }
    }
    return picture;
}

// A standing figure: head, body and arms in the character's colour; the face is laid over the head
// at (100, 30) – (260, 190). The second pose raises one arm.
datagen::RgbaImage Body(datagen::Rgba colour, bool raisedArm) {
    datagen::RgbaImage picture(kBodyWidth, kBodyHeight);
    const datagen::Rgba skin{240, 210, 180, 255};
    picture.Disc(180, 110, 85, skin);
    picture.Disc(180, 70, 90, datagen::Shade(colour, 0.5f));
    picture.Fill(90, 210, 180, 390, colour);
    picture.Disc(180, 230, 90, colour);
    picture.Fill(40, 230, 50, raisedArm ? 0 : 260, datagen::Shade(colour, 0.8f));
    if (raisedArm) {
        picture.Fill(40, 40, 50, 200, datagen::Shade(colour, 0.8f));
        picture.Disc(65, 40, 30, skin);
    } else {
        picture.Disc(65, 500, 28, skin);
    }
    picture.Fill(270, 230, 50, 260, datagen::Shade(colour, 0.8f));
    picture.Disc(295, 500, 28, skin);
    return picture;
}

// One face of 160 x 160 at the left edge: eyes and a mouth, smiling or surprised.
void Face(datagen::RgbaImage& sheet, int left, bool surprised) {
    const datagen::Rgba skin{240, 210, 180, 255};
    const datagen::Rgba ink{40, 30, 40, 255};
    const float cx = static_cast<float>(left) + kFaceSize / 2.0f;
    sheet.Disc(cx, 80, 72, skin);
    sheet.Disc(cx - 28, 70, surprised ? 12 : 9, ink);
    sheet.Disc(cx + 28, 70, surprised ? 12 : 9, ink);
    if (surprised) {
        sheet.Disc(cx, 118, 14, {150, 40, 50, 255});
        return;
    }
    for (int n = -20; n <= 20; ++n) {
        const float dy = 8 * std::cos(static_cast<float>(n) / 20 * std::numbers::pi_v<float> / 2);
        sheet.Disc(cx + static_cast<float>(n), 108 + dy, 3, {150, 40, 50, 255});
    }
}

datagen::RgbaImage Faces() {
    datagen::RgbaImage sheet(2 * kFaceSize, kFaceSize);
    Face(sheet, 0, false);
    Face(sheet, kFaceSize, true);
    return sheet;
}

// Eight cells of a sparkle growing and fading, so that stepping through them shows.
datagen::RgbaImage FrameSheet() {
    datagen::RgbaImage sheet(4 * kCell, 2 * kCell);
    for (int n = 0; n < 8; ++n) {
        const float cx = static_cast<float>((n % 4) * kCell + kCell / 2);
        const float cy = static_cast<float>((n / 4) * kCell + kCell / 2);
        const auto alpha = static_cast<std::uint8_t>(255 - n * 24);
        sheet.Disc(cx, cy, 6.0f + 3.0f * static_cast<float>(n), {255, 240, 150, alpha});
        sheet.Disc(cx, cy, 3.0f + static_cast<float>(n), {255, 255, 255, alpha});
    }
    return sheet;
}

}  // namespace

NamedCatalogue BuildStoryPictureCatalogue(fontbuild::FontFace& face) {
    const datagen::Rgba vendra{70, 110, 190, 255};
    const datagen::Rgba ombeline{180, 70, 110, 255};
    const std::vector<catalogue::Image> entries = {
        {"bg base day.png", Png(Background(face, {170, 180, 200, 255}, {120, 180, 240, 255}, "BASE - DAY"))},
        {"bg base evening.png",
         Png(Background(face, {200, 150, 120, 255}, {240, 140, 70, 255}, "BASE - EVENING"))},
        {"rule diagonal.png", Png(RuleImage())},
        {"vendra pose 1.png", Png(Body(vendra, false))},
        {"vendra pose 2.png", Png(Body(vendra, true))},
        {"vendra faces.png", Png(Faces())},
        {"ombeline pose 1.png", Png(Body(ombeline, false))},
        {"ombeline pose 2.png", Png(Body(ombeline, true))},
        {"ombeline faces.png", Png(Faces())},
        {"sparkle frames.png", Png(FrameSheet())},
    };
    return {"adventure.cat", catalogue::BuildSingleCatalogue(entries)};
}

}  // namespace images
