/*
 * Makes and frees the cells of a floor by hand in raw storage, counting live cells and capacity
 * apart. Create ends the old cells, allocates only when the new count exceeds the capacity, then
 * constructs each cell in place with its neighbour mask and a pointer to its kind byte. Cells
 * reach their neighbours by pointer offset and their kind by pointer, so a move hands over both
 * blocks whole and relocates no cell.
 */
#include "map/CellGrid.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

namespace {

// Which edges of the grid a cell lies on, as bits: west, east, north, south.
constexpr unsigned kWestEdge = 1;
constexpr unsigned kEastEdge = 2;
constexpr unsigned kNorthEdge = 4;
constexpr unsigned kSouthEdge = 8;

// For every combination of edges, the directions whose neighbour lies inside the grid (bit d).
constexpr std::array<std::uint8_t, 16> kNeighbourMasks = [] {
    std::array<std::uint8_t, 16> masks{};
    for (unsigned edges = 0; edges < masks.size(); ++edges) {
        for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
            // A diagonal is blocked by either of its two edges. For the north-west corner (edges 1
            // | 4 = 5) only directions 2, 3 and 4 remain, giving the mask 0x1C.
            const bool blocked = (kDirectionDx[d] < 0 && (edges & kWestEdge) != 0) ||
                                 (kDirectionDx[d] > 0 && (edges & kEastEdge) != 0) ||
                                 (kDirectionDy[d] < 0 && (edges & kNorthEdge) != 0) ||
                                 (kDirectionDy[d] > 0 && (edges & kSouthEdge) != 0);
            if (!blocked) {
                masks[edges] = static_cast<std::uint8_t>(masks[edges] | (1U << d));
            }
        }
    }
    return masks;
}();

// The edges of the grid the row lies on.
unsigned RowEdges(int y, int height) {
    // Both tests can hold at once: in a grid one cell high the single row is north and south edge
    // together.
    return (y == 0 ? kNorthEdge : 0) | (y == height - 1 ? kSouthEdge : 0);
}

// The edges of the grid the column lies on.
unsigned ColumnEdges(int x, int width) {
    return (x == 0 ? kWestEdge : 0) | (x == width - 1 ? kEastEdge : 0);
}

}  // namespace

CCellGrid::CCellGrid(CCellGrid&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      cells_(std::exchange(other.cells_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      kinds_(std::move(other.kinds_)) {}

CCellGrid& CCellGrid::operator=(CCellGrid&& other) noexcept {
    if (this != &other) {
        // Must come before the members are overwritten, as they are the only record of the old
        // cells and their memory.
        ReleaseStorage();
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        cells_ = std::exchange(other.cells_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        kinds_ = std::move(other.kinds_);
    }
    return *this;
}

CCellGrid::~CCellGrid() {
    ReleaseStorage();
}

bool CCellGrid::Create(int width, int height) {
    Clear();
    if (!IsValidMapSize(width, height)) {
        return false;
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // After a 40 × 30 floor (1200 cells) a 50 × 20 one (1000) reuses the memory, while 40 × 40
    // (1600) allocates anew.
    if (count > capacity_) {
        ReleaseStorage();
        cells_ = std::allocator<CCell>().allocate(count);
        kinds_ = std::make_unique_for_overwrite<CellKindByte[]>(count);
        capacity_ = count;
    }
    CCell* cell = cells_;
    CellKindByte* kind = kinds_.get();
    // Every cell starts with no kind, set for the whole array at once.
    std::fill_n(kind, count, CellKindByte{eCellType::None});
    for (int y = 0; y < height; ++y) {
        const unsigned rowEdges = RowEdges(y, height);
        for (int x = 0; x < width; ++x) {
            std::construct_at(cell++, x, y, width, kNeighbourMasks[rowEdges | ColumnEdges(x, width)], kind++);
        }
    }
    // Set only once the cells exist, because Clear takes the number of cells to destroy from these
    // two.
    width_ = width;
    height_ = height;
    return true;
}

void CCellGrid::Clear() {
    // The count comes from the sizes, so the cells have to be destroyed before those are zeroed.
    std::destroy_n(cells_, CellCount());
    width_ = 0;
    height_ = 0;
}

void CCellGrid::ReleaseStorage() {
    Clear();
    if (cells_ != nullptr) {
        // The allocator needs the count it was asked for, which is the capacity and not the number
        // of live cells.
        std::allocator<CCell>().deallocate(cells_, capacity_);
    }
    cells_ = nullptr;
    kinds_.reset();
    capacity_ = 0;
}

void CCellGrid::SetFrame(eCellType::Value kind) {
    for (int x = 0; x < width_; ++x) {
        GetCell(x, 0)->SetKind(kind);
        GetCell(x, height_ - 1)->SetKind(kind);
    }
    // The corners were set with the top and bottom rows, so the sides run from 1 to height − 2.
    for (int y = 1; y < height_ - 1; ++y) {
        GetCell(0, y)->SetKind(kind);
        GetCell(width_ - 1, y)->SetKind(kind);
    }
}
