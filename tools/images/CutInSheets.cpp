/*
 * Paints the pictures of ten groups in memory, encodes each as PNG and packs them into one grouped
 * catalogue. BuildCutInCatalogue adds the groups in entry order, and the frames of a group in
 * frame order, because position in the vectors decides the numbering. The painters share only the
 * font face, whose pixel size stays set between calls, so each one sets it before its first label.
 */
#include "tools/images/CutInSheets.h"

#include <algorithm>
#include <string>

#include "tools/catalogue/CatalogueWriter.h"
#include "tools/datagen/Image.h"
#include "tools/images/Placeholders.h"

namespace images {
namespace {

constexpr int kBackgroundCells = 28;
constexpr int kBannerStrips = 6;

// A figure standing in the middle of a clear square: head, body and the cut-in's number.
datagen::RgbaImage Portrait(fontbuild::FontFace& face, int id) {
    datagen::RgbaImage portrait(1024, 1024);
    // Each kind of picture asks ColourOf for its own span of indices (40 to 48 here, 20 to 28, 60
    // to 65, and 77), so no two of them use the same one.
    const datagen::Rgba colour = ColourOf(id + 40);
    portrait.Disc(512, 300, 170, datagen::Shade(colour, 0.4f));
    portrait.Disc(512, 300, 160, colour);
    portrait.Fill(332, 480, 360, 520, datagen::Shade(colour, 0.4f));
    portrait.Fill(342, 490, 340, 510, colour);
    face.SetPixelSize(96);
    Label(face, portrait, "CUT-IN " + std::to_string(id), 512, 640);
    return portrait;
}

// Diagonal speed lines that move across the cells, over a dark wash.
datagen::RgbaImage Background(fontbuild::FontFace& face, int id) {
    datagen::RgbaImage sheet(1024, 1008);
    const datagen::Rgba line = datagen::Shade(ColourOf(id + 20), 1.3f);
    face.SetPixelSize(24);
    for (int cell = 0; cell < kBackgroundCells; ++cell) {
        const int left = cell % 4 * 256;
        const int top = cell / 4 * 144;
        sheet.Fill(left, top, 256, 144, {10, 12, 30, 150});
        for (int y = 0; y < 144; ++y) {
            for (int stripe = 0; stripe < 6; ++stripe) {
                // Each cell moves the stripes 6 pixels right and each second row leans them 1
                // more: stripe 5 in cell 27 at row 143 gives 220 + 162 + 71 = 453, wrapped to 197.
                const int x = (stripe * 44 + cell * 6 + y / 2) % 256;
                // The width is cut at the cell's right edge, so x = 252 draws 4 pixels and nothing
                // spills into the neighbouring cell.
                sheet.BlendRect(left + x, top + y, std::min(8, 256 - x), 1, line);
            }
        }
        Label(face, sheet, std::to_string(cell), left + 128, top + 60);
    }
    return sheet;
}

datagen::RgbaImage SidePiece(fontbuild::FontFace& face) {
    datagen::RgbaImage piece(512, 1024);
    const datagen::Rgba colour = ColourOf(77);
    piece.Disc(256, 420, 200, colour);
    piece.Fill(176, 560, 160, 440, colour);
    face.SetPixelSize(48);
    Label(face, piece, "SIDE", 256, 400);
    return piece;
}

datagen::RgbaImage BannerStrips(fontbuild::FontFace& face) {
    datagen::RgbaImage strips(256, 60 * kBannerStrips);
    face.SetPixelSize(24);
    for (int n = 0; n < kBannerStrips; ++n) {
        strips.Fill(0, 60 * n, 256, 60, datagen::Shade(ColourOf(n + 60), 0.5f));
        strips.Fill(0, 60 * n + 4, 256, 52, ColourOf(n + 60));
        Label(face, strips, "BANNER " + std::to_string(9 + n), 128, 60 * n + 16);
    }
    return strips;
}

}  // namespace

std::vector<std::uint8_t> BuildCutInCatalogue(fontbuild::FontFace& face) {
    std::vector<catalogue::Group> groups;
    for (int id = 0; id <= 8; ++id) {
        const std::string name = "cutin " + std::to_string(id);
        catalogue::Group group{name,
                               {{name + " portrait.png", Png(Portrait(face, id))},
                                {name + " background.png", Png(Background(face, id))}}};
        // The side piece has to come after the other two, as that makes it frame 2.
        if (id == 8) {
            group.frames.push_back({name + " side.png", Png(SidePiece(face))});
        }
        groups.push_back(std::move(group));
    }
    groups.push_back({"cutin 9", {{"cutin 9 strips.png", Png(BannerStrips(face))}}});
    return catalogue::BuildGroupedCatalogue(groups);
}

}  // namespace images
