/*
 * Computes two separate pictures for the floor's screen, with no text and no input. The minimap
 * atlas is built tile by tile, where a tile's number alone fixes its column and row, so the
 * numbers must agree with whoever cuts the atlas. The dimness picture is worked out pixel by pixel
 * as black whose alpha grows with the distance from a clear square.
 */
#include "tools/images/MapScreens.h"

#include <algorithm>
#include <cmath>

namespace images {
namespace {

constexpr int kTile = 10;
constexpr int kPerRow = 8;
// The wall masks of tiles 0-14 (bit 0 north, 1 east, 2 south, 3 west walled).
constexpr int kPatternOrder[] = {1, 3, 2, 6, 4, 12, 8, 9, 5, 10, 11, 7, 14, 13, 0};

// The fill goes first and a one-pixel line then covers each walled side; mask 9, which is 1 + 8,
// gets lines at the north and west.
void FloorTile(datagen::RgbaImage& atlas, int tile, int mask, datagen::Rgba fill, datagen::Rgba edge) {
    const int left = kTile * (tile % kPerRow);
    const int top = kTile * (tile / kPerRow);
    atlas.Fill(left, top, kTile, kTile, fill);
    if (mask & 1) {
        atlas.Fill(left, top, kTile, 1, edge);
    }
    if (mask & 2) {
        atlas.Fill(left + kTile - 1, top, 1, kTile, edge);
    }
    if (mask & 4) {
        atlas.Fill(left, top + kTile - 1, kTile, 1, edge);
    }
    if (mask & 8) {
        atlas.Fill(left, top, 1, kTile, edge);
    }
}

// The dark disc, one pixel wider, goes first and remains as an outline. The radius must stay at 4
// or less to keep that outline within the 10-pixel tile.
void Marker(datagen::RgbaImage& atlas, int tile, datagen::Rgba colour, float radius) {
    const float centreX = kTile * (tile % kPerRow) + kTile / 2.0f;
    const float centreY = kTile * (tile / kPerRow) + kTile / 2.0f;
    atlas.Disc(centreX, centreY, radius + 1, {20, 20, 28, 255});
    atlas.Disc(centreX, centreY, radius, colour);
}

}  // namespace

datagen::RgbaImage MinimapAtlas() {
    datagen::RgbaImage atlas(kPerRow * kTile, 5 * kTile, {0, 0, 0, 0});
    for (int tile = 0; tile < 15; ++tile) {
        FloorTile(atlas, tile, kPatternOrder[tile], {90, 140, 220, 170}, {200, 225, 255, 230});
        // A corridor tile is the room tile with the same walls plus 15: tile 22 uses pattern 7,
        // mask 9.
        FloorTile(atlas, tile + 15, kPatternOrder[tile], {120, 120, 140, 150}, {190, 190, 210, 220});
    }
    Marker(atlas, 30, {255, 220, 60, 255}, 3.5f);
    Marker(atlas, 31, {90, 220, 110, 255}, 3);
    Marker(atlas, 32, {90, 210, 230, 255}, 3);
    Marker(atlas, 33, {235, 60, 60, 255}, 3);
    Marker(atlas, 34, {245, 245, 245, 255}, 2);
    Marker(atlas, 35, {190, 90, 220, 255}, 2.5f);
    // Column 4 of row 4, since 36 = 4 * 8 + 4; the margin of 2 centres the 6-pixel square.
    atlas.Fill(kTile * 4 + 2, kTile * 4 + 2, 6, 6, {255, 150, 40, 255});  // 36 the staircase
    Marker(atlas, 37, {160, 110, 60, 255}, 2.5f);
    return atlas;
}

datagen::RgbaImage DimnessPicture() {
    constexpr int kSide = 512;
    constexpr float kInner = 206;
    constexpr float kOuter = 306;
    datagen::RgbaImage picture(kSide, kSide, {0, 0, 0, 0});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measuring from pixel centres makes the picture symmetrical: x = 0 and x = 511 both
            // lie 205.5 outside the square.
            const float px = x + 0.5f;
            const float py = y + 0.5f;
            // At most one of the two differences is positive, and inside the square's span the
            // zero wins.
            const float dx = std::max({kInner - px, 0.0f, px - kOuter});
            const float dy = std::max({kInner - py, 0.0f, py - kOuter});
            // The margin is 206 wide on every side, so the share nears 1 at the middle of an edge
            // and is capped towards the corners. It is squared below for a soft start: halfway out
            // the alpha is only about 43 of 170.
            const float share = std::min(1.0f, std::sqrt(dx * dx + dy * dy) / kInner);
            // The edges reach the overlay's fill alpha of 0.667.
            picture.Set(x, y, {0, 0, 0, static_cast<std::uint8_t>(std::lround(170 * share * share))});
        }
    }
    return picture;
}

}  // namespace images
