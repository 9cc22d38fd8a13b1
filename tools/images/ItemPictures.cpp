#include "tools/images/ItemPictures.h"

#include <cmath>
#include <string>
#include <string_view>

#include "tools/catalogue/CatalogueWriter.h"
#include "tools/images/EquipmentSprites.h"
#include "tools/images/ItemMarks.h"

namespace images {
namespace {

constexpr int kCell = 128;
constexpr int kPerRow = 8;
constexpr int kSheetWidth = kCell * kPerRow;
constexpr int kFrames = 43;
constexpr int kStairFrames = 16;
constexpr datagen::Rgba kShadow{0, 0, 0, 90};

// The atlas cell of a frame.
int CellOf(int frame) {
    if (frame == 17) {
        return 42;
    }
    return frame >= 18 ? frame - 1 : frame;
}

// A frame of the floor: a shadow under the mark of what the frame shows, a trap with its name.
void DrawItemCell(fontbuild::FontFace& face, datagen::RgbaImage& atlas, int frame) {
    const int cell = CellOf(frame);
    const int left = kCell * (cell % kPerRow);
    const int top = kCell * (cell / kPerRow);
    const float centre = kCell / 2.0f;
    atlas.Disc(left + centre, top + kCell - 22.0f, 40, kShadow);
    DrawItemMark(face, atlas, FloorFrameMark(frame), left + centre, top + centre - 6, 44, 48, true);
}

// One step of a stair's loop in the rectangle: treads of the sheet's colour with a light that goes
// round once in sixteen frames. They fill the bottom 128 rows, the cell the stairs stand on, so that
// the tall frames (drawn over the figures) show the stairs on their cell and nothing above it.
void DrawStairFrame(fontbuild::FontFace& face, datagen::RgbaImage& sheet, int sheetIndex, int frame, int left,
                    int top, int height) {
    const datagen::Rgba colour = ColourOf(20 + sheetIndex * 7);
    const int cellTop = top + height - kCell;
    for (int step = 0; step < kCell / 32; ++step) {
        const int y = cellTop + kCell - 32 * (step + 1);
        sheet.Fill(left + 8 + 12 * step, y + 4, kCell - 16 - 24 * step, 24,
                   datagen::Shade(colour, 1.0f - step * 0.08f));
    }
    const float angle = frame * 2 * 3.14159265f / kStairFrames;
    const float cx = left + kCell / 2.0f + std::cos(angle) * 36;
    const float cy = cellTop + kCell / 2.0f + std::sin(angle) * 36;
    sheet.Disc(cx, cy, 10, {255, 255, 255, 230});
    face.SetPixelSize(18);
    constexpr std::u8string_view kNames[] = {u8"", u8"階段", u8"帰り階段", u8"逆さ階段"};
    Label(face, sheet, std::string(kNames[sheetIndex].begin(), kNames[sheetIndex].end()), left + kCell / 2,
          cellTop + 4);
}

std::vector<catalogue::Image> ItemImageSet(fontbuild::FontFace& face) {
    std::vector<catalogue::Image> images{{"atlas.png", Png(ItemAtlas(face))}};
    for (int sheet = 1; sheet <= 3; ++sheet) {
        images.push_back({"stairs " + std::to_string(sheet) + ".png", Png(StairSheet(face, sheet))});
    }
    return images;
}

}  // namespace

datagen::RgbaImage ItemAtlas(fontbuild::FontFace& face) {
    datagen::RgbaImage atlas(kSheetWidth, kCell * 6, {0, 0, 0, 0});
    for (int frame = 0; frame < kFrames; ++frame) {
        DrawItemCell(face, atlas, frame);
    }
    return atlas;
}

datagen::RgbaImage StairSheet(fontbuild::FontFace& face, int sheet) {
    datagen::RgbaImage image(kSheetWidth, 2 * kCell + 4 * kCell, {0, 0, 0, 0});
    for (int frame = 0; frame < kStairFrames; ++frame) {
        const int left = kCell * (frame % kPerRow);
        DrawStairFrame(face, image, sheet, frame, left, kCell * (frame / kPerRow), kCell);
        DrawStairFrame(face, image, sheet, frame, left, 2 * kCell + 2 * kCell * (frame / kPerRow), 2 * kCell);
    }
    return image;
}

std::vector<NamedCatalogue> BuildItemCatalogues(fontbuild::FontFace& face) {
    return {
        {"object_item.cat", catalogue::BuildGroupedCatalogue({{"items", ItemImageSet(face)}})},
        {"equip_weapon.cat", catalogue::BuildSingleCatalogue(WeaponSprites())},
        {"equip_shield.cat", catalogue::BuildSingleCatalogue(ShieldSprites(face))},
    };
}

}  // namespace images
