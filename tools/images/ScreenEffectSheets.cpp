#include "tools/images/ScreenEffectSheets.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <string>

#include "tools/catalogue/CatalogueWriter.h"
#include "tools/datagen/Image.h"
#include "tools/images/Placeholders.h"
#include "tools/images/ZoneLabels.h"

namespace images {
namespace {

constexpr datagen::Rgba kInk{20, 20, 28, 255};

// Whether a point lies inside the five-pointed star of the outer radius about the centre.
bool InStar(float x, float y, float cx, float cy, float radius) {
    constexpr float kPi = 3.14159265f;
    const float angle = std::atan2(x - cx, cy - y);  // 0 at the top point
    const float sector = 2 * kPi / 5;
    const float offset = std::fabs(std::remainder(angle, sector)) / (sector / 2);  // 0 at a point, 1 between
    const float reach = radius * (1 - 0.55f * offset);
    return std::hypot(x - cx, y - cy) <= reach;
}

// The banner's pieces of one player set, in the set's colour: the floor digits, the floor mark, the
// bar, the piece and the emblem, a star on a disc.
datagen::RgbaImage BannerPieces(fontbuild::FontFace& face, int entry) {
    datagen::RgbaImage sheet(1024, 520);
    const datagen::Rgba colour = ColourOf(entry + 90);
    face.SetPixelSize(96);
    for (int digit = 0; digit < 10; ++digit) {
        Label(face, sheet, std::to_string(digit), 100 * digit + 50, 4);
    }
    sheet.Fill(808, 446, 83, 73, colour);
    face.SetPixelSize(56);
    Label(face, sheet, "F", 849, 450);
    sheet.Fill(0, 132, 476, 88, kInk);
    sheet.Fill(4, 136, 468, 80, colour);
    sheet.Fill(569, 132, 31, 314, datagen::Shade(colour, 1.4f));
    sheet.Disc(797.5f, 279, 165, datagen::Shade(colour, 0.5f));
    sheet.Disc(797.5f, 279, 150, {colour.r, colour.g, colour.b, 170});
    for (int y = 129; y < 429; ++y) {
        for (int x = 648; x < 948; ++x) {
            if (InStar(static_cast<float>(x), static_cast<float>(y), 797.5f, 285, 120)) {
                sheet.Set(x, y, {255, 236, 140, 255});
            }
        }
    }
    return sheet;
}

// Strips of a size in columns, each in a colour of its own and carrying the text `textOf` gives for
// its number (none when empty).
datagen::RgbaImage Strips(fontbuild::FontFace& face, int entry, int width, int height, int columns,
                          int perColumn, int top, const std::function<std::string(int)>& textOf) {
    datagen::RgbaImage sheet(width * columns, top + height * perColumn);
    face.SetPixelSize(height / 2);
    for (int n = 0; n < columns * perColumn; ++n) {
        const int left = n / perColumn * width;
        const int y = top + n % perColumn * height;
        const datagen::Rgba colour = ColourOf(entry * 31 + n);
        sheet.Fill(left, y + 2, width, height - 4, {colour.r, colour.g, colour.b, 200});
        const std::string text = textOf(n);
        if (!text.empty()) {
            Label(face, sheet, text, left + width / 2, y + height / 4);
        }
    }
    return sheet;
}

std::string AsString(std::u8string_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// The zone label of zone n: the zone's name.
std::string ZoneName(int zone) {
    return zone < static_cast<int>(std::size(kZoneNames)) ? AsString(kZoneNames[zone]) : "";
}

// The notice strips of the banner's sprites 70-119: sprites 98 and 99, shown in the first and the
// second route's dungeons, name the adventure; the others are plain.
std::string Notice(int sprite) {
    if (sprite == 98) {
        return AsString(u8"はじめての冒険");
    }
    return sprite == 99 ? AsString(u8"ふたつめの冒険") : "";
}

}  // namespace

std::vector<std::uint8_t> BuildScreenEffectCatalogue(fontbuild::FontFace& face) {
    std::vector<catalogue::Image> images;
    for (int entry = 0; entry < 2; ++entry) {
        const std::string label = "screen_effects " + std::to_string(entry);
        images.push_back({label + ".png", Png(Panel(face, 256, 128, entry, label))});
    }
    for (int entry = 2; entry <= 6; ++entry) {
        images.push_back({"banner set " + std::to_string(entry) + ".png", Png(BannerPieces(face, entry))});
    }
    images.push_back(
        {"strips 7.png", Png(Strips(face, 7, 512, 40, 1, 25, 0, [](int n) { return Notice(70 + n); }))});
    images.push_back(
        {"strips 8.png", Png(Strips(face, 8, 512, 40, 1, 25, 0, [](int n) { return Notice(95 + n); }))});
    images.push_back({"zones 9.png", Png(Strips(face, 9, 400, 70, 2, 14, 44, ZoneName))});
    images.push_back(
        {"zones 10.png", Png(Strips(face, 10, 400, 70, 2, 14, 44, [](int n) { return ZoneName(28 + n); }))});
    return catalogue::BuildSingleCatalogue(images);
}

}  // namespace images
