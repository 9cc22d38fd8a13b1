/*
 * Paints placeholder sheets pixel by pixel for walls, water and whole tiles. The wall and water
 * painters turn each quarter piece's place on the sheet into coordinates of a 128-pixel cell, and
 * a function of those coordinates and the piece's exposed sides gives the colour. Because the
 * patterns are computed in cell coordinates, the bricks and waves of pieces put together in a cell
 * line up. Whole tiles go through one switch that paints a pattern and then its letter. Grain is a
 * hash of the position, not a random generator, so equal input gives an equal image.
 */
#include "tools/datagen/MapChipArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace datagen {
namespace {

constexpr int kCell = 128;
constexpr int kPieceWidth = 64;
// Height of the top wall pieces. The crack (from row 51) and the front face (from row 84) of
// WallPixel lie below it, so they show in bottom pieces only.
constexpr int kWallSplit = 32;
constexpr int kWaterSplit = 96;
constexpr int kTilesPerRow = 8;

// Where a quarter piece sits in its cell and which of its outer sides face a different kind.
struct PieceShape {
    int side;     // 0 left half, 1 right half, −1 either (its drawing does not depend on the half)
    bool across;  // the outer horizontal side (top for top pieces, bottom for bottom ones) is exposed
    bool along;   // the outer vertical side is exposed
    bool notch;   // the diagonal neighbour differs: an inner corner
};
// By piece index 0-15 (see map/Layer.cpp for the autotile rules).
constexpr PieceShape kPieces[16] = {
    {0, true, true, false},  {-1, true, false, false}, {0, false, true, false}, {-1, false, false, false},
    {0, false, false, true}, {1, true, true, false},   {1, false, true, false}, {1, false, false, true},
    {0, true, true, false},  {-1, true, false, false}, {0, false, true, false}, {-1, false, false, false},
    {0, false, false, true}, {1, true, true, false},   {1, false, true, false}, {1, false, false, true},
};

// A stable pseudo-random value 0..255 of a position, for grain.
int Grain(int x, int y) {
    // The products are taken unsigned so that they wrap; in int the overflow would be undefined
    // behaviour.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393U + static_cast<std::uint32_t>(y) * 668265263U;
    h = (h ^ (h >> 13)) * 1274126177U;
    return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

Rgba Grainy(Rgba colour, int x, int y, float strength) {
    // Grain 0 gives the factor 1 − strength and grain 255 just under 1 + strength: with 0.06, from
    // 0.94 to about 1.06.
    return Shade(colour, 1.0f + (Grain(x, y) - 128) / 128.0f * strength);
}

Rgba Green() {
    return {70, 140, 60};
}

// The cell-local pixel (cx, cy) of a wall: bricks, outlined where the piece is exposed.
Rgba WallPixel(const WallStyle& style, const PieceShape& shape, bool topPiece, int cx, int cy,
               int variation) {
    // Courses are 16 rows high and bricks 32 wide, with odd courses shifted by half a brick: at cy
    // = 20 (course 1) the upright joints are at cx = 16, 48, 80 and 112. Both periods divide the
    // 64-pixel piece width and the cell size, so bricks continue over piece borders.
    const bool mortar = cy % 16 == 0 || (cx + (cy / 16 % 2) * 16) % 32 == 0;
    Rgba colour = mortar ? Shade(style.wall, 0.7f) : Grainy(style.wall, cx, cy, 0.06f);
    // In whole numbers "< 1" means equal, so the line is one pixel wide and moves a column every
    // two rows: at cy = 70 it is at cx % 64 = 34. The remainder puts one crack in each half.
    if (variation == 2 && std::abs((cx % 64 - 24) - (cy - 50) / 2) < 1 && cy > 50 && cy < 72) {
        colour = Shade(style.wall, 0.45f);  // a crack
    }
    // Dividing by 5 gives a whole 5 × 5 block one grain value, so moss comes in patches; about 10
    // blocks in 256 get it.
    if (variation == 3 && Grain(cx / 5, cy / 5) < 10) {
        colour = Shade(Green(), 0.9f);  // moss
    }
    const bool leftHalf = cx < kPieceWidth;
    // The horizontal side is tested before the vertical one, and each test returns. On a piece
    // with both exposed, the front face therefore takes rows 84 to 122 over their full width, and
    // the side outline ends above it.
    if (shape.across && topPiece) {
        if (cy < 5) {
            return Shade(style.wall, 0.3f);
        }
        if (cy < 9) {
            return Shade(style.wall, 1.35f);
        }
    }
    if (shape.across && !topPiece) {
        if (cy >= 123) {
            return Shade(style.wall, 0.3f);
        }
        if (cy >= 84) {
            // Shades the colour computed so far rather than the plain wall colour, so joints,
            // cracks and moss carry on down the face.
            return Shade(colour, (cx % 16 == 0) ? 0.45f : 0.62f);  // the wall's front face
        }
    }
    if (shape.along) {
        // Distance from the cell's outer side, counted inwards from either half: cx = 125 gives 2,
        // which is within the outline, as cx = 2 is.
        const int edge = leftHalf ? cx : kCell - 1 - cx;
        if (edge < 5) {
            return Shade(style.wall, 0.3f);
        }
        if (edge < 8) {
            return Shade(style.wall, 1.25f);
        }
    }
    // An inner corner has both sides covered, so only an 8 × 8 block at the cell's outer corner is
    // outlined.
    if (shape.notch) {
        const int ex = leftHalf ? cx : kCell - 1 - cx;
        const int ey = topPiece ? cy : kCell - 1 - cy;
        if (ex < 8 && ey < 8) {
            return Shade(style.wall, 0.3f);
        }
    }
    return colour;
}

// The cell-local pixel of water: waves, with foam where the piece is exposed.
Rgba WaterPixel(const WaterStyle& style, const PieceShape& shape, bool topPiece, int cx, int cy) {
    // The sine can pull the sum down to about −4, and fmod keeps a negative sign. Adding 64, a
    // multiple of the period 32, keeps it positive without moving the waves.
    const float wave = std::fmod(cy + 4.0f * std::sin(cx / 9.0f) + 64.0f, 32.0f);
    // Crests are broken into dashes on a 24 × 32 checkerboard: near cy = 16 there is one for cx 0
    // to 23 and none for cx 24 to 47.
    const bool crest = std::abs(wave - 16.0f) < 1.4f && ((cx / 24 + cy / 32) % 2 == 0);
    Rgba colour = crest ? Shade(style.water, 1.45f) : Grainy(style.water, cx, cy, 0.04f);
    const bool leftHalf = cx < kPieceWidth;
    const int edgeX = leftHalf ? cx : kCell - 1 - cx;
    const int edgeY = topPiece ? cy : kCell - 1 - cy;
    // Foam is 10 pixels deep and its outermost 3 are the dark rim. The sides are tested together,
    // so at a corner the rim of one side also cuts through the foam of the other.
    if ((shape.across && edgeY < 10) || (shape.along && edgeX < 10) ||
        (shape.notch && edgeX < 10 && edgeY < 10)) {
        const bool rim = (shape.across && edgeY < 3) || (shape.along && edgeX < 3) ||
                         (shape.notch && edgeX < 3 && edgeY < 3);
        return rim ? Shade(style.water, 0.45f) : style.foam;
    }
    return colour;
}

Rgba FloorPixel(Rgba floor, int cx, int cy, int variation) {
    // Slabs are 64 pixels square: two joint pixels at their top and left, then one lit pixel as a
    // bevel. Where the two cross, the joint wins.
    const bool joint = cx % 64 < 2 || cy % 64 < 2;
    const bool lit = cx % 64 == 2 || cy % 64 == 2;
    Rgba colour = joint ? Shade(floor, 0.72f) : lit ? Shade(floor, 1.12f) : Grainy(floor, cx, cy, 0.05f);
    // One pixel wide, moving left a column every three rows: at cy = 60 it is at cx = 60.
    if (variation == 2 && std::abs((cx - 70) + (cy - 30) / 3) < 1 && cy > 30 && cy < 90) {
        colour = Shade(floor, 0.5f);
    }
    return colour;
}

void PaintFloorTile(RgbaImage& image, int x0, int y0, Rgba floor, int variation) {
    for (int cy = 0; cy < kCell; ++cy) {
        for (int cx = 0; cx < kCell; ++cx) {
            image.Set(x0 + cx, y0 + cy, FloorPixel(floor, cx, cy, variation));
        }
    }
    // Variations 1 and 3 are painted over the finished slabs; 2, the crack, is already in
    // FloorPixel, and 0 stays plain.
    if (variation == 1) {
        for (const auto& [px, py] : {std::pair{30, 40}, {44, 90}, {96, 70}, {80, 24}}) {
            image.Disc(static_cast<float>(x0 + px), static_cast<float>(y0 + py), 5, Shade(floor, 0.6f));
        }
    }
    if (variation == 3) {
        for (int blade = 0; blade < 7; ++blade) {
            // Blades are 18, 24 or 30 pixels high. The top rises by as much as the height grows,
            // so all of them end at row 88 of the tile.
            image.Fill(x0 + 50 + blade * 4, y0 + 70 - (blade % 3) * 6, 2, 18 + (blade % 3) * 6, Green());
        }
    }
}

// The 3 × 5 pixel capitals, one row of three bits per character.
constexpr std::uint16_t kLetters[26] = {
    0x2BED, 0x6BAE, 0x3923, 0x6B6E, 0x79A7, 0x79A4, 0x396B, 0x5BED, 0x7497, 0x126A, 0x5BAD, 0x4927, 0x5FED,
    0x6B6D, 0x2B6A, 0x6BA4, 0x2B73, 0x6BAD, 0x388E, 0x7492, 0x5B6F, 0x5B6A, 0x5BFD, 0x5AAD, 0x5A92, 0x72A7};

void PaintLetter(RgbaImage& image, int x0, int y0, char letter) {
    // Besides guarding the table index, this is how a tile without a letter (0) gets no backing
    // plate either.
    if (letter < 'A' || letter > 'Z') {
        return;
    }
    const std::uint16_t glyph = kLetters[letter - 'A'];
    constexpr int kScale = 4;
    // The plate is 18 × 26 pixels, a margin of 3 around the 12 × 20 letter that starts at offset
    // 7.
    image.BlendRect(x0 + 4, y0 + 4, 3 * kScale + 6, 5 * kScale + 6, {255, 255, 255, 150});
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Bit 14 is the top left pixel and bit 0 the bottom right: row 2, column 1 is bit 14 −
            // 6 − 1 = 7.
            if ((glyph >> (14 - row * 3 - column)) & 1) {
                image.Fill(x0 + 7 + column * kScale, y0 + 7 + row * kScale, kScale, kScale,
                           {20, 20, 20, 255});
            }
        }
    }
}

void PaintPatternTile(RgbaImage& image, int x0, int y0, const TileArt& art) {
    const Rgba c = art.colour;
    const auto each = [&](auto pixel) {
        for (int cy = 0; cy < kCell; ++cy) {
            for (int cx = 0; cx < kCell; ++cx) {
                image.Set(x0 + cx, y0 + cy, pixel(cx, cy));
            }
        }
    };
    // Plant, Crate and Lamp paint only their shapes and leave the rest of the tile as it was; the
    // other patterns set every pixel.
    switch (art.pattern) {
        case eTilePattern::Floor:
            PaintFloorTile(image, x0, y0, c, 0);
            break;
        case eTilePattern::Wall:
            each([&](int cx, int cy) {
                // With no side exposed WallPixel yields bare bricks, without outline or front
                // face, so such tiles can be laid side by side.
                const PieceShape inner{0, false, false, false};
                return WallPixel({c, c}, inner, cy < 64, cx, cy, 0);
            });
            break;
        case eTilePattern::Water:
            each([&](int cx, int cy) {
                return WaterPixel({c, Shade(c, 1.7f)}, {0, false, false, false}, true, cx, cy);
            });
            break;
        case eTilePattern::Corridor:
            each([&](int cx, int cy) {
                if (cx < 14 || cx >= 114) {
                    return Shade(c, 0.55f);
                }
                if ((cx == 14 || cx == 113) || (cx >= 61 && cx < 67 && cy % 32 < 16)) {
                    return Shade(c, 1.4f);
                }
                return Grainy(c, cx, cy, 0.05f);
            });
            break;
        case eTilePattern::Door:
            each([&](int cx, int cy) {
                if (cx < 10 || cx >= 118 || cy < 8) {
                    return Shade(c, 0.45f);
                }
                return cx % 27 == 0 ? Shade(c, 0.7f) : Grainy(c, cx, cy, 0.08f);
            });
            // Drawn after the planks, which set every pixel and would cover it.
            image.Disc(static_cast<float>(x0 + 96), static_cast<float>(y0 + 70), 7, {230, 200, 80, 255});
            break;
        case eTilePattern::Carpet:
            each([&](int cx, int cy) {
                // Distance in steps, across plus down, from the middle of a 64-pixel square;
                // taking 20 and 21 draws a diamond outline two steps thick, e.g. at cx = 52, cy =
                // 32.
                const int diamond = std::abs(cx % 64 - 32) + std::abs(cy % 64 - 32);
                return diamond == 20 || diamond == 21 ? Shade(c, 1.25f) : Grainy(c, cx, cy, 0.03f);
            });
            break;
        case eTilePattern::Grass:
            each([&](int cx, int cy) {
                const bool blade = Grain(cx / 3, cy / 7) < 30;
                return blade ? Shade(c, 1.3f) : Grainy(c, cx, cy, 0.08f);
            });
            break;
        case eTilePattern::Wood:
            each([&](int cx, int cy) {
                // Planks are 32 rows high, and each plank's end joints are shifted 40 pixels left
                // of those above: cx = 0 and 96 in the first, 56 in the second. The grain below
                // uses cx / 8 to run in streaks along the plank.
                const bool seam = cy % 32 < 2 || (cx + (cy / 32) * 40) % 96 < 2;
                return seam ? Shade(c, 0.6f) : Grainy(c, cx / 8, cy, 0.07f);
            });
            break;
        case eTilePattern::Plant:
            image.Fill(x0 + 48, y0 + 84, 32, 30, {140, 84, 48, 255});
            image.Disc(static_cast<float>(x0 + 64), static_cast<float>(y0 + 56), 30, c);
            image.Disc(static_cast<float>(x0 + 54), static_cast<float>(y0 + 46), 10, Shade(c, 1.3f));
            break;
        case eTilePattern::Crate:
            image.Fill(x0 + 20, y0 + 20, 88, 88, Shade(c, 0.55f));
            image.Fill(x0 + 26, y0 + 26, 76, 76, c);
            // Two diagonals of 4 × 4 squares. The last ones reach past the inner square into the
            // frame, which has the same shade, so the overlap does not show.
            for (int i = 0; i < 76; ++i) {
                image.Fill(x0 + 26 + i, y0 + 26 + i, 4, 4, Shade(c, 0.55f));
                image.Fill(x0 + 98 - i, y0 + 26 + i, 4, 4, Shade(c, 0.55f));
            }
            break;
        case eTilePattern::Lamp:
            image.Disc(static_cast<float>(x0 + 64), static_cast<float>(y0 + 40), 34, {c.r, c.g, c.b, 90});
            image.Fill(x0 + 60, y0 + 50, 8, 60, {60, 60, 60, 255});
            // Comes after the post, whose top it covers.
            image.Disc(static_cast<float>(x0 + 64), static_cast<float>(y0 + 40), 14, c);
            break;
        case eTilePattern::Stairs:
            each([&](int cx, int cy) {
                // Six steps of 21 rows fill 126; the last two rows start a seventh, of which only
                // the riser shows. Steps get brighter downwards.
                const int step = cy / 21;
                const bool riser = cy % 21 < 4;
                return riser ? Shade(c, 0.4f + step * 0.08f)
                             : Shade(c, 0.7f + step * 0.08f + (cx % 64 == 0) * 0.2f);
            });
            break;
    }
    PaintLetter(image, x0, y0, art.letter);
}

}  // namespace

RgbaImage PaintWallSheet(const WallStyle& style) {
    RgbaImage sheet(512, 512);
    // Band 1 is left for the floor tiles. The band number doubles as the variation: 0 plain, 2
    // cracked, 3 mossy.
    for (int band : {0, 2, 3}) {
        const int bandTop = band == 0 ? 0 : band * kCell;
        for (int i = 0; i < 16; ++i) {
            const PieceShape& shape = kPieces[i];
            const bool top = i < 8;
            const int sheetX = kPieceWidth * (i % 8);
            const int sheetY = bandTop + (top ? 0 : kWallSplit);
            const int height = top ? kWallSplit : kCell - kWallSplit;
            // Piece 13, for example, is a bottom right one: in band 0 it lies on the sheet at
            // (320, 32), and its pixels are computed for the cell from (64, 32) on. A piece fit
            // for either half is drawn as a left one.
            const int cellX = shape.side == 1 ? kPieceWidth : 0;
            const int cellY = top ? 0 : kWallSplit;
            for (int py = 0; py < height; ++py) {
                for (int px = 0; px < kPieceWidth; ++px) {
                    sheet.Set(sheetX + px, sheetY + py,
                              WallPixel(style, shape, top, cellX + px, cellY + py, band));
                }
            }
        }
    }
    for (int column = 0; column < 4; ++column) {
        PaintFloorTile(sheet, column * kCell, kCell, style.floor, column);
    }
    return sheet;
}

RgbaImage PaintWaterSheet(const WaterStyle& style) {
    RgbaImage sheet(512, 256);
    for (int i = 0; i < 16; ++i) {
        const PieceShape& shape = kPieces[i];
        const bool top = i < 8;
        const int sheetX = kPieceWidth * (i % 8);
        const int sheetY = top ? 0 : kWaterSplit;
        const int height = top ? kWaterSplit : kCell - kWaterSplit;
        const int cellX = shape.side == 1 ? kPieceWidth : 0;
        const int cellY = top ? 0 : kWaterSplit;
        for (int py = 0; py < height; ++py) {
            for (int px = 0; px < kPieceWidth; ++px) {
                sheet.Set(sheetX + px, sheetY + py, WaterPixel(style, shape, top, cellX + px, cellY + py));
            }
        }
    }
    // No side is exposed, so the four whole tiles are open water without foam, all the same
    // because x wraps at the cell width.
    const PieceShape open{0, false, false, false};
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < 512; ++x) {
            sheet.Set(x, kCell + y, WaterPixel(style, open, true, x % kCell, y));
        }
    }
    return sheet;
}

RgbaImage PaintTileSheet(const std::vector<TileArt>& tiles) {
    // Starts at 1 so that an empty list still gives a sheet one row high.
    int rows = 1;
    for (const TileArt& art : tiles) {
        rows = std::max(rows, art.index / kTilesPerRow + 1);
    }
    RgbaImage sheet(kTilesPerRow * kCell, rows * kCell);
    for (const TileArt& art : tiles) {
        // Index 17 goes to column 1, row 2, at (128, 256). Tiles are painted in list order, so of
        // two with one index the later goes on top. Indices must not be negative.
        PaintPatternTile(sheet, art.index % kTilesPerRow * kCell, art.index / kTilesPerRow * kCell, art);
    }
    return sheet;
}

bool TilePatternOf(const std::string& name, eTilePattern& pattern) {
    static const std::map<std::string, eTilePattern> kNames = {
        {"floor", eTilePattern::Floor},       {"wall", eTilePattern::Wall}, {"water", eTilePattern::Water},
        {"corridor", eTilePattern::Corridor}, {"door", eTilePattern::Door}, {"carpet", eTilePattern::Carpet},
        {"grass", eTilePattern::Grass},       {"wood", eTilePattern::Wood}, {"plant", eTilePattern::Plant},
        {"crate", eTilePattern::Crate},       {"lamp", eTilePattern::Lamp}, {"stairs", eTilePattern::Stairs}};
    const auto found = kNames.find(name);
    if (found == kNames.end()) {
        return false;
    }
    // Reached only for a known name; otherwise the caller's value stays as it was.
    pattern = found->second;
    return true;
}

}  // namespace datagen
