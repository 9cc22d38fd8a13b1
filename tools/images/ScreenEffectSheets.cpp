#include "tools/images/ScreenEffectSheets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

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

// A ring of the width about the centre, its alpha falling off towards both edges.
void Ring(datagen::RgbaImage& sheet, float cx, float cy, float radius, float width, datagen::Rgba colour) {
    const int reach = static_cast<int>(radius + width) + 1;
    for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y) {
        for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            const float nearness = 1 - std::abs(distance - radius) / width;
            if (nearness > 0) {
                sheet.Blend(x, y,
                            {colour.r, colour.g, colour.b, static_cast<std::uint8_t>(colour.a * nearness)});
            }
        }
    }
}

// A red edge over the rectangle, clear in its middle and thickest at its border.
void Vignette(datagen::RgbaImage& sheet, int left, int top, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = std::abs((static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2 - 1);
            const float dy = std::abs((static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2 - 1);
            const float edge = std::clamp((std::max(dx, dy) - 0.4f) / 0.6f, 0.0f, 1.0f);
            sheet.Set(left + x, top + y, {230, 20, 30, static_cast<std::uint8_t>(230 * std::sqrt(edge))});
        }
    }
}

// The alarm overlay's ten regions on 1024 x 1024: four warning tiles of 128 (0-3), the burst ring
// (4), the bar (5), the pulsing red edge (6), the sweeping line (7), the summons' veil (8) and its
// dot (9), each at the place the overlay cuts it from.
datagen::RgbaImage AlarmOverlay(fontbuild::FontFace& face) {
    datagen::RgbaImage sheet(1024, 1024);
    constexpr std::u8string_view kWarnings[4] = {u8"危", u8"険", u8"警", u8"報"};
    face.SetPixelSize(84);
    for (int n = 0; n < 4; ++n) {
        const int left = n % 2 * 128;
        const int top = n / 2 * 128;
        sheet.Fill(left + 8, top + 8, 112, 112, {120, 0, 8, 230});
        sheet.Fill(left + 14, top + 14, 100, 100, {230, 30, 30, 240});
        const std::u8string_view glyph = kWarnings[n];
        Label(face, sheet, std::string(reinterpret_cast<const char*>(glyph.data()), glyph.size()), left + 64,
              top + 18);
    }
    Ring(sheet, 768, 256, 200, 40, {255, 90, 60, 255});
    sheet.Fill(0, 400, 512, 32, {255, 60, 40, 200});
    sheet.Fill(0, 412, 512, 8, {255, 220, 200, 255});
    Vignette(sheet, 0, 256, 256, 144);
    sheet.Fill(260, 0, 4, 360, {255, 200, 180, 255});
    sheet.Fill(0, 512, 800, 512, {255, 40, 140, 150});
    Ring(sheet, 400, 768, 180, 60, {255, 200, 240, 200});
    sheet.Disc(808, 608, 7.5f, {255, 255, 255, 255});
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
    images.push_back({"screen_effects 0.png", Png(Panel(face, 256, 128, 0, "screen_effects 0"))});
    images.push_back({"alarm overlay 1.png", Png(AlarmOverlay(face))});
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
