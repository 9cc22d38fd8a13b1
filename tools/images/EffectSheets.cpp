/*
 * Draws a numbered frame sheet for each effect type and packs the sheets into a single catalogue.
 * The effect table's row gives the sheet size, the grid and the frame size, so a change in the
 * table changes the pictures with no change here.
 */
#include "tools/images/EffectSheets.h"

#include <algorithm>
#include <string>

#include "map/EffectTable.h"
#include "tools/catalogue/CatalogueWriter.h"
#include "tools/images/Placeholders.h"

namespace images {

datagen::RgbaImage EffectSheet(fontbuild::FontFace& face, int effectType) {
    const EffectRow* row = FindEffectRow(effectType);
    if (row == nullptr) {
        return {};
    }
    datagen::RgbaImage sheet(row->textureWidth, row->textureHeight);
    const int cells = row->columns * row->rows;
    const float side = static_cast<float>(std::min(row->frameWidth, row->frameHeight));
    datagen::Rgba colour = ColourOf(effectType);
    colour.a = 210;
    // A fifth of the frame height, held between 10 and 28: a height of 64 gives 12 and one of 256
    // gives 28.
    face.SetPixelSize(std::clamp(row->frameHeight / 5, 10, 28));
    for (int cell = 0; cell < cells; ++cell) {
        const int left = cell % row->columns * row->frameWidth;
        const int top = cell / row->columns * row->frameHeight;
        // The radius grows from just over 0.3 to 0.95 of half the shorter side, so even the last
        // disc stays inside its cell.
        const float radius =
            side / 2 * (0.3f + 0.65f * static_cast<float>(cell + 1) / static_cast<float>(cells));
        const float cx = left + row->frameWidth / 2.0f;
        const float cy = top + row->frameHeight / 2.0f;
        sheet.Disc(cx, cy, radius, datagen::Shade(colour, 0.45f));
        sheet.Disc(cx, cy, radius - 2, colour);
        Label(face, sheet, std::to_string(effectType) + ":" + std::to_string(cell),
              left + row->frameWidth / 2, top + (row->frameHeight - face.LineHeight()) / 2);
    }
    return sheet;
}

std::vector<std::uint8_t> BuildEffectCatalogue(fontbuild::FontFace& face) {
    std::vector<catalogue::Image> sheets;
    for (int type = 0; type < kEffectTypeCount; ++type) {
        // One image is pushed per type, whether or not it has a row, so that position and type
        // number stay equal.
        sheets.push_back(
            {"effect " + std::to_string(type) + ".png", datagen::EncodePng(EffectSheet(face, type))});
    }
    return catalogue::BuildSingleCatalogue(sheets);
}

}  // namespace images
