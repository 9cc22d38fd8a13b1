/*
 * Readies a grid for a floor: settles the wall kind, fills the interior, adds optional water, then
 * hands over to the derived Generate. Run stores the grid and random source that the helpers reach
 * through members. It keeps earlier flags and rooms; Reset clears them.
 */
#include "map/MapGenerator.h"

void IMapGenerator::Reset() {
    // CellAt and the draw helpers dereference these pointers, so neither may be used again until
    // Run sets them.
    cells_ = nullptr;
    random_ = nullptr;
    rooms_.clear();
    width_ = 0;
    height_ = 0;
    wallKind_ = eCellType::Wall;
    flags_ = 0;
    monsterHouseSize_ = {};
    shopSize_ = {};
    treasureSize_ = {};
}

std::uint8_t IMapGenerator::GetWallWaterRatio(const GeneratorDesc& desc) const {
    return desc.Ratios(block_).wallWaterRatio;
}

std::uint8_t IMapGenerator::GetMazeWaterRatio(const GeneratorDesc& desc) const {
    return desc.Ratios(block_).mazeWaterRatio;
}

std::uint8_t IMapGenerator::GetWaterwayRatio(const GeneratorDesc& desc) const {
    return desc.Ratios(block_).waterwayRatio;
}

std::uint8_t IMapGenerator::GetPondRatio(const GeneratorDesc& desc) const {
    return desc.Ratios(block_).pondRatio;
}

bool IMapGenerator::Run(CCellGrid& cells, Talos::Random::ITalosRandomGenerator& random,
                        const GeneratorDesc& desc, eCellType::Value wallKind, bool waterways) {
    if (!IsValidMapSize(cells.GetWidth(), cells.GetHeight())) {
        return false;
    }
    cells_ = &cells;
    random_ = &random;
    width_ = cells.GetWidth();
    height_ = cells.GetHeight();
    wallKind_ = wallKind;
    // A kind already Water skips the draw, which shifts every later roll.
    if (wallKind_ != eCellType::Water && RollPercent(GetWallWaterRatio(desc))) {
        wallKind_ = eCellType::Water;
    }
    // Comes before the digging, which it would otherwise overwrite.
    FillInterior();
    // Tests the member, so walls just turned to Water take neither roll.
    if (wallKind_ == eCellType::Wall && waterways) {
        if (RollPercent(GetWaterwayRatio(desc))) {
            DigWaterway();
        }
        if (RollPercent(GetPondRatio(desc))) {
            DigPond();
        }
    }
    if (waterways && RollPercent(GetMazeWaterRatio(desc))) {
        flags_ |= GenWaterMazeWalls;
    }
    return Generate(desc);
}

void IMapGenerator::FillInterior() {
    // Leaves the frame untouched: width 50 fills x from 1 to 48.
    for (int y = 1; y <= height_ - 2; ++y) {
        for (int x = 1; x <= width_ - 2; ++x) {
            SetKind(x, y, wallKind_);
        }
    }
}

void IMapGenerator::SetKind(int x, int y, eCellType::Value kind) {
    if (CCell* cell = CellAt(x, y)) {
        cell->SetKind(kind);
    }
}

void IMapGenerator::SetRoomIndex(int x, int y, int room) {
    if (CCell* cell = CellAt(x, y)) {
        cell->SetRoomIndex(room);
    }
}
