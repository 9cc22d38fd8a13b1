#pragma once
// The cells of a floor, width × height, row-major (index x + y × width), each linked to its
// neighbours. The map owns one; the generators and the tile layers work on it. The grid keeps its
// storage when it is cleared, so the next floor of no more cells is made in the same memory. The
// cells' kinds are kept together in one compact array, a byte a cell in the cells' order: a pass over
// the whole floor's kinds reads that array and not the far larger cells.

#include <cstddef>
#include <memory>
#include <span>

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
    CCellGrid() = default;
    CCellGrid(CCellGrid&& other) noexcept;
    CCellGrid& operator=(CCellGrid&& other) noexcept;
    ~CCellGrid();

    // Replaces the grid by width × height fresh cells, linked, each made once in place. False (the
    // grid left empty) for a size IsValidMapSize refuses.
    bool Create(int width, int height);
    // Leaves the grid without cells; the storage stays for the next Create.
    void Clear();

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The cell, or null outside the grid.
    CCell* GetCell(int x, int y) { return Contains(x, y) ? &cells_[x + y * width_] : nullptr; }
    const CCell* GetCell(int x, int y) const { return Contains(x, y) ? &cells_[x + y * width_] : nullptr; }
    std::span<CCell> Cells() { return {cells_, CellCount()}; }
    std::span<const CCell> Cells() const { return {cells_, CellCount()}; }
    // The kind of every cell (an eCellType::Value a byte), row-major as the cells; always equal to
    // the cells' kinds, which are kept in it.
    std::span<const CellKindByte> Kinds() const { return {kinds_.get(), CellCount()}; }

    // Gives the ring x = 0, x = width − 1, y = 0, y = height − 1 the kind.
    void SetFrame(eCellType::Value kind);

private:
    std::size_t CellCount() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    }
    void ReleaseStorage();

    int width_ = 0;
    int height_ = 0;
    // Room for capacity_ cells, of which the first width_ × height_ are made.
    CCell* cells_ = nullptr;
    std::size_t capacity_ = 0;
    // Room for capacity_ kinds, one for each cell.
    std::unique_ptr<CellKindByte[]> kinds_;
};
