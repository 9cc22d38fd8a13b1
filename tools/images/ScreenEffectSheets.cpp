#include "tools/images/ScreenEffectSheets.h"

#include <string>

#include "tools/catalogue/CatalogueWriter.h"
#include "tools/datagen/Image.h"
#include "tools/images/Placeholders.h"

namespace images {
namespace {

constexpr datagen::Rgba kInk{20, 20, 28, 255};

// The banner's pieces of one player set, in the set's colour.
datagen::RgbaImage BannerPieces(fontbuild::FontFace& face, int entry) {
    datagen::RgbaImage sheet(1024, 520);
    const datagen::Rgba colour = ColourOf(entry + 90);
    face.SetPixelSize(96);
    for (int digit = 0; digit < 10; ++digit) {
        Label(face, sheet, std::to_string(digit), 100 * digit + 50, 4);
    }
    // The floor mark, the bar, the piece and the emblem.
    sheet.Fill(808, 446, 83, 73, colour);
    face.SetPixelSize(56);
    Label(face, sheet, "F", 849, 450);
    sheet.Fill(0, 132, 476, 88, kInk);
    sheet.Fill(4, 136, 468, 80, colour);
    sheet.Fill(569, 132, 31, 314, datagen::Shade(colour, 1.4f));
    sheet.Disc(797.5f, 279, 165, datagen::Shade(colour, 0.5f));
    sheet.Disc(797.5f, 279, 150, {colour.r, colour.g, colour.b, 170});
    face.SetPixelSize(40);
    Label(face, sheet, "SET " + std::to_string(entry), 797, 258);
    return sheet;
}

// Strips of a size in columns, each labelled with the prefix and its number from the first.
datagen::RgbaImage Strips(fontbuild::FontFace& face, int entry, int width, int height, int columns,
                          int perColumn, int top, const std::string& prefix, int first) {
    datagen::RgbaImage sheet(width * columns, top + height * perColumn);
    face.SetPixelSize(height / 2);
    for (int n = 0; n < columns * perColumn; ++n) {
        const int left = n / perColumn * width;
        const int y = top + n % perColumn * height;
        const datagen::Rgba colour = ColourOf(entry * 31 + n);
        sheet.Fill(left, y + 2, width, height - 4, {colour.r, colour.g, colour.b, 200});
        Label(face, sheet, prefix + std::to_string(first + n), left + width / 2, y + height / 4);
    }
    return sheet;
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
    images.push_back({"strips 7.png", Png(Strips(face, 7, 512, 40, 1, 25, 0, "STRIP ", 70))});
    images.push_back({"strips 8.png", Png(Strips(face, 8, 512, 40, 1, 25, 0, "STRIP ", 95))});
    images.push_back({"zones 9.png", Png(Strips(face, 9, 400, 70, 2, 14, 44, "ZONE ", 0))});
    images.push_back({"zones 10.png", Png(Strips(face, 10, 400, 70, 2, 14, 44, "ZONE ", 28))});
    return catalogue::BuildSingleCatalogue(images);
}

}  // namespace images
