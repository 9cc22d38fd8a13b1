#pragma once
// The cells of a floor, width × height, row-major (index x + y × width), each linked to its
// neighbours. The map owns one; the generators and the tile layers work on it.

#include <vector>

#include "map/Cell.h"

// The largest width and height of a floor: the generators work in 8-bit signed coordinates.
inline constexpr int kMaxMapSide = 127;

// Whether a floor of that size can be made: both sides 1..kMaxMapSide. A floor description with
// any other size is refused.
constexpr bool IsValidMapSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= kMaxMapSide && height <= kMaxMapSide;
}

class CCellGrid {
public:
    // Replaces the grid by width × height new cells, initialised and linked. False (the grid left
    // empty) for a size IsValidMapSize refuses.
    bool Create(int width, int height);
    void Clear();

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The cell, or null outside the grid.
    CCell* GetCell(int x, int y);
    const CCell* GetCell(int x, int y) const;
    std::vector<CCell>& Cells() { return cells_; }
    const std::vector<CCell>& Cells() const { return cells_; }

    // Gives the ring x = 0, x = width − 1, y = 0, y = height − 1 the kind.
    void SetFrame(eCellType::Value kind);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<CCell> cells_;
};
