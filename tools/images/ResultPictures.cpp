/*
 * Builds the catalogue's entries by appending two painted pictures to a run of labelled panels, so
 * the order of the pushes decides the entry numbers. Picture paints from back to front: gradient,
 * pale disc, hills, then the caption on top.
 */
#include "tools/images/ResultPictures.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/catalogue/CatalogueWriter.h"
#include "tools/images/OutlinedText.h"

namespace images {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Sets the numbers of the pictures that follow: with 27 panels they land on 27 and 28, so a change
// here moves both.
constexpr int kPanelEntries = 27;

std::string Utf8(std::u8string_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

std::uint8_t Mix(int from, int to, int row) {
    // Multiplies before dividing, so that the integer division keeps the small steps. From 40 to
    // 240, row 360 gives 140 and the last row, 719, gives 239, one short of the end colour. A
    // falling channel works too, as the ints are signed.
    return static_cast<std::uint8_t>(from + (to - from) * row / kHeight);
}

// A sky from the top colour to the bottom one, a row of hills and the caption in the sky.
datagen::RgbaImage Picture(fontbuild::FontFace& face, datagen::Rgba top, datagen::Rgba bottom,
                           datagen::Rgba hills, const std::string& caption) {
    datagen::RgbaImage picture(kWidth, kHeight, top);
    for (int row = 0; row < kHeight; ++row) {
        picture.Fill(0, row, kWidth, 1,
                     {Mix(top.r, bottom.r, row), Mix(top.g, bottom.g, row), Mix(top.b, bottom.b, row), 255});
    }
    picture.Disc(1080, 150, 70, {255, 240, 190, 255});
    for (int n = 0; n < 6; ++n) {
        const float x = 120.0f + 220.0f * static_cast<float>(n);
        // The centres lie 40 below the bottom edge and the sine varies the radius between 150 and
        // 230, so just the caps show, with their tops between rows 530 and 610.
        picture.Disc(x, 760, 190 + 40 * std::sin(static_cast<float>(n) * 1.7f), hills);
    }
    face.SetPixelSize(56);
    DrawOutlinedText(face, picture, caption, kWidth / 2, 30);
    return picture;
}

}  // namespace

NamedCatalogue BuildResultPictureCatalogue(fontbuild::FontFace& face) {
    std::vector<catalogue::Image> entries = Panels(face, "result", kPanelEntries, 128, 64);
    entries.push_back({"cleared.png", Png(Picture(face, {40, 60, 120, 255}, {240, 160, 90, 255},
                                                  {40, 70, 50, 255}, Utf8(u8"ダンジョンクリア")))});
    entries.push_back({"route 1.png", Png(Picture(face, {70, 130, 210, 255}, {250, 220, 150, 255},
                                                  {60, 120, 60, 255}, Utf8(u8"はじまりの迷宮 クリア")))});
    return {"menu_resultimage.cat", catalogue::BuildSingleCatalogue(entries)};
}

}  // namespace images
