#pragma once
// Placeholder map chips in the layouts the tile layer reads (map/Layer.h): a cell is 128 × 128 sheet
// pixels; generated floors assemble walls and water from quarter pieces chosen by their neighbours,
// fixed floors draw whole tiles.
//
// Piece i of a wall or water sheet: i 0-7 the top pieces at (64i, 0), i 8-15 the bottom pieces at
// (64(i − 8), split), the split being 32 for walls and 96 for water; row 128-256 holds whole tiles
// (the floor tiles of a wall sheet, the first being also the ground under water). A wall sheet repeats
// its pieces, varied, in the bands 256-384 and 384-512.

#include <string>
#include <vector>

#include "tools/datagen/Image.h"

namespace datagen {

struct WallStyle {
    Rgba wall{122, 90, 58};
    Rgba floor{154, 150, 140};
};

struct WaterStyle {
    Rgba water{47, 111, 208};
    Rgba foam{207, 239, 255};
};

// The drawings of whole tiles.
enum class eTilePattern {
    Floor,
    Wall,
    Water,
    Corridor,
    Door,
    Carpet,
    Grass,
    Wood,
    Plant,
    Crate,
    Lamp,
    Stairs
};

struct TileArt {
    int index = 0;  // row × 8 + column on the sheet
    eTilePattern pattern = eTilePattern::Floor;
    Rgba colour;
    char letter = 0;  // a capital letter drawn in the tile's corner, or none
};

// 512 × 512.
RgbaImage PaintWallSheet(const WallStyle& style);
// 512 × 256.
RgbaImage PaintWaterSheet(const WaterStyle& style);
// 1024 pixels wide (8 tiles per row), as many rows as the highest index needs. Tiles not listed are
// transparent.
RgbaImage PaintTileSheet(const std::vector<TileArt>& tiles);

// The pattern of a name ("floor", "wall", …); false for an unknown name.
bool TilePatternOf(const std::string& name, eTilePattern& pattern);

}  // namespace datagen
