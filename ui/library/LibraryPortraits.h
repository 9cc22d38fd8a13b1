#pragma once
// Where the character library's pictures are cut: the 90 x 90 cells of the portrait sheet (image
// slot 9), one per library position and a placeholder last, and the window-skin pieces of the
// library grid (the name plate and its star).

#include <array>

#include "talos/Graphics/GraphicsTypes.h"

namespace library_portraits {

using Talos::Graphics::TaRect;

inline constexpr int kPortraitSlot = 9;
// The cursor of the library grids and of the partner selection on the face sheet (image slot 8): a
// white wedge pointing down at a cell or a face, tinted by its menu.
inline constexpr TaRect kGridCursor{432, 240, 484, 264};
inline constexpr int kCellSide = 90;
// The cell of hidden characters and of types the library does not list.
inline constexpr int kPlaceholderCell = 46;

struct CellCorner {
    int left = 0;
    int top = 0;
};

// The left and top of cell n of the portrait sheet: n is the library position, 46 the placeholder.
inline constexpr std::array<CellCorner, 47> kLibraryPortraitCells = {{
    {180, 0},   {270, 0},   {360, 0},   {90, 934},  {450, 0},   {540, 0},   {630, 0},   {720, 0},
    {810, 0},   {900, 0},   {0, 90},    {90, 90},   {180, 90},  {270, 90},  {360, 90},  {450, 90},
    {540, 90},  {630, 90},  {720, 90},  {810, 90},  {900, 90},  {0, 180},   {90, 180},  {180, 180},
    {270, 180}, {360, 180}, {450, 180}, {0, 934},   {0, 0},     {540, 180}, {630, 180}, {720, 180},
    {90, 0},    {810, 180}, {900, 180}, {630, 934}, {0, 270},   {180, 934}, {90, 270},  {360, 934},
    {180, 270}, {270, 270}, {360, 270}, {450, 270}, {540, 270}, {630, 270}, {720, 270},
}};

constexpr TaRect CellSource(int cell) {
    const CellCorner corner = kLibraryPortraitCells[cell];
    return {static_cast<float>(corner.left), static_cast<float>(corner.top),
            static_cast<float>(corner.left + kCellSide), static_cast<float>(corner.top + kCellSide)};
}

// The window skin's plate under a grid portrait and one of the stars on it, beside the route
// screens' pieces (the cross menu's icons take the square from (512, 392)).
inline constexpr TaRect kNamePlate{136, 560, 204, 582};
inline constexpr TaRect kPlateStar{204, 560, 226, 582};

// Where a row stands in a grid: its column and line.
struct GridCell {
    int column = 0;
    int line = 0;
};

}  // namespace library_portraits
