#include "map/CellGrid.h"

bool CCellGrid::Create(int width, int height) {
    Clear();
    if (!IsValidMapSize(width, height)) {
        return false;
    }
    width_ = width;
    height_ = height;
    cells_ = std::vector<CCell>(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            cells_[x + y * width].Init(*this, x, y);
        }
    }
    return true;
}

void CCellGrid::Clear() {
    cells_.clear();
    width_ = 0;
    height_ = 0;
}

CCell* CCellGrid::GetCell(int x, int y) {
    return Contains(x, y) ? &cells_[x + y * width_] : nullptr;
}

const CCell* CCellGrid::GetCell(int x, int y) const {
    return Contains(x, y) ? &cells_[x + y * width_] : nullptr;
}

void CCellGrid::SetFrame(eCellType::Value kind) {
    for (CCell& cell : cells_) {
        if (cell.GetX() == 0 || cell.GetY() == 0 || cell.GetX() == width_ - 1 || cell.GetY() == height_ - 1) {
            cell.SetKind(kind);
        }
    }
}
