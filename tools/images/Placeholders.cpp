/*
 * Gathers the generated pictures into the named catalogues and supplies the helpers the other
 * picture builders share: index colours, edged labels, PNG encoding and labelled panels. Pictures
 * are drawn in memory, encoded by Png and handed with a file name to a catalogue writer. One font
 * face is passed through all of it and its pixel size is shared state, so each drawing step sets
 * the size it needs before it measures or writes.
 */
#include "tools/images/Placeholders.h"

#include <algorithm>
#include <cmath>

#include "tools/catalogue/CatalogueWriter.h"
#include "tools/images/ActorMarks.h"
#include "tools/images/ConfigSheet.h"
#include "tools/images/CutInSheets.h"
#include "tools/images/EffectSheets.h"
#include "tools/images/FaceSheet.h"
#include "tools/images/ItemMarks.h"
#include "tools/images/LoadingScreenPicture.h"
#include "tools/images/MapScreens.h"
#include "tools/images/PortraitSheet.h"
#include "tools/images/ResultSheet.h"
#include "tools/images/ScreenEffectSheets.h"
#include "tools/images/StatusImages.h"
#include "tools/images/WindowSkin.h"

namespace images {
namespace {

constexpr int kIconCount = 47;
constexpr int kIconSide = 36;
constexpr int kIconsPerRow = 7;
constexpr datagen::Rgba kWhite{255, 255, 255, 255};
constexpr datagen::Rgba kInk{20, 20, 28, 255};

}  // namespace

// A bright colour of its own for each index, the hues spread by the golden angle.
datagen::Rgba ColourOf(int index) {
    // The hue counts sixths of the wheel, from 0 to below 6. Index 3 gives 412.524, wrapped to
    // 52.524 degrees and so 0.875; x is then 0.875 too, and the colour comes out as {230, 208,
    // 60}.
    const float hue = std::fmod(index * 137.508f, 360.0f) / 60.0f;
    const float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
    // Red, green and blue in each sixth of the colour wheel.
    const float sextants[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    // The cap keeps the index within the six rows of the table.
    const float* rgb = sextants[std::min(static_cast<int>(hue), 5)];
    // Maps 0..1 to 60..230, so that even an absent primary is not fully dark.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(60 + value * 170); };
    return {channel(rgb[0]), channel(rgb[1]), channel(rgb[2]), 255};
}

// The text with a dark edge, so that it reads on any colour.
void Label(fontbuild::FontFace& face, datagen::RgbaImage& image, const std::string& text, int centerX,
           int top) {
    // The ink passes come before the white one, which would otherwise be partly covered.
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        face.DrawCentred(image, text, centerX + dx, top + dy, kInk);
    }
    face.DrawCentred(image, text, centerX, top, kWhite);
}

std::vector<std::uint8_t> Png(const datagen::RgbaImage& image) {
    return datagen::EncodePng(image);
}

std::vector<catalogue::Image> Panels(fontbuild::FontFace& face, const std::string& prefix, int count,
                                     int width, int height) {
    std::vector<catalogue::Image> panels;
    for (int i = 0; i < count; ++i) {
        const std::string label = prefix + " " + std::to_string(i);
        // The number serves as label, file name and colour index alike, so neighbouring panels
        // differ in colour as well as in text.
        panels.push_back({label + ".png", Png(Panel(face, width, height, i, label))});
    }
    return panels;
}

datagen::RgbaImage IconSheet(fontbuild::FontFace& face) {
    // Rounds up so that a part-filled last row still fits: 53 / 7 gives 7 rows, a sheet of 252 x
    // 252 with the last two cells clear.
    const int rows = (kIconCount + kIconsPerRow - 1) / kIconsPerRow;
    datagen::RgbaImage sheet(kIconSide * kIconsPerRow, kIconSide * rows, {0, 0, 0, 0});
    for (int n = 0; n < kIconCount; ++n) {
        const float centre = kIconSide / 2.0f;
        // Icon 10 falls in column 3 of row 1, centred at (126, 54). The radius of 17 leaves a
        // pixel free at the cell's edge, and the name is left off.
        DrawItemMark(face, sheet, LogIconMark(n), kIconSide * (n % kIconsPerRow) + centre,
                     kIconSide * (n / kIconsPerRow) + centre, centre - 1, 22, false);
    }
    return sheet;
}

datagen::RgbaImage Panel(fontbuild::FontFace& face, int width, int height, int index,
                         const std::string& label) {
    // The whole panel starts in ink; the fill, inset by 2 pixels, leaves it as the frame.
    datagen::RgbaImage panel(width, height, kInk);
    panel.Fill(2, 2, width - 4, height - 4, ColourOf(index));
    // A quarter of the height, held between 10 and 24: a panel 64 high gets 16. It must precede
    // the LineHeight call that centres the label.
    face.SetPixelSize(std::clamp(height / 4, 10, 24));
    Label(face, panel, label, width / 2, (height - face.LineHeight()) / 2);
    return panel;
}

std::vector<NamedCatalogue> BuildPlaceholderCatalogues(fontbuild::FontFace& face) {
    // A picture's position in this list is its entry number: the assignments fill 0 to 7, and the
    // three pushed afterwards become 8, 9 and 10, so their order matters.
    std::vector<catalogue::Image> menu = Panels(face, "menu_dungeon", 8, 128, 64);
    menu[0] = {"window skin.png", Png(WindowSkin(face))};
    menu[1] = {"status.png", Png(StatusImages(face))};
    menu[2] = {"result.png", Png(ResultSheet(face))};
    menu[3] = {"arrows.png", Png(Arrows())};
    menu[4] = {"loading.png", Png(LoadingScreenPicture(face))};
    menu[5] = {"configuration.png", Png(ConfigSheet(face))};
    menu[6] = {"faces.png", Png(FaceSheet(face))};
    menu[7] = {"portraits.png", Png(PortraitSheet(face))};
    menu.push_back({"icons.png", Png(IconSheet(face))});
    menu.push_back({"minimap.png", Png(MinimapAtlas())});
    menu.push_back({"dimness.png", Png(DimnessPicture())});

    return {
        {"menu_dungeon.cat", catalogue::BuildSingleCatalogue(menu)},
        {"screen_effects.cat", BuildScreenEffectCatalogue(face)},
        {"status_effects.cat", catalogue::BuildSingleCatalogue(ActorMarkSheets(face))},
        {"effects.cat", BuildEffectCatalogue(face)},
        {"cutin.cat", BuildCutInCatalogue(face)},
    };
}

}  // namespace images
