// Waterways and ponds, dug into the solid grid before any room exists.
#include <algorithm>
#include <array>

#include "map/MapGenerator.h"
#include "map/Shuffle.h"

namespace {

using Direction = eDirectionType::Value;

constexpr std::array<Direction, 4> kOrthogonal = {Direction::North, Direction::East, Direction::South,
                                                  Direction::West};

TaPoint Step(TaPoint point, Direction d) {
    return {point.x + DirectionDx(d), point.y + DirectionDy(d)};
}

// Keeps the value off the outermost cells: a side of 50 allows 1 to 48.
int ClampToInterior(int value, int side) {
    return std::max(1, std::min(value, side - 2));
}

}  // namespace

// One straight stretch of the arm being dug, kept to undo an abandoned arm.
struct IMapGenerator::WaterRun {
    Direction direction;
    int length;
};

// Digs up to two arms of water from one start near the middle, trying each of the four directions
// at most once as an arm's first.
void IMapGenerator::DigWaterway() {
    const int startX = ClampToInterior(NextInt(-5, 5) + width_ / 2, width_);
    const int startY = ClampToInterior(NextInt(-5, 5) + height_ / 2, height_);
    const TaPoint start{startX, startY};
    std::array<Direction, 4> initial = kOrthogonal;
    ShuffleForward(std::span<Direction>(initial), Random());

    int armsLeft = 2;
    std::vector<WaterRun> path;
    for (Direction first : initial) {
        if (armsLeft == 0) {
            break;
        }
        // Path still holds runs only if the previous arm failed. Walking them again from the start
        // turns exactly the dug cells back into wall; left as water, they would make DigWaterArm
        // reject runs that meet them.
        TaPoint undo = start;
        for (const WaterRun& run : path) {
            for (int i = 0; i < run.length; ++i) {
                SetKind(undo.x, undo.y, wallKind_);
                undo = Step(undo, run.direction);
            }
        }
        path.clear();
        if (DigWaterArm(start, first, path)) {
            --armsLeft;
            path.clear();
        }
    }
}

// Digs bending runs until one meets HardWall, and returns false when no direction is left. The
// start is not tested, so a second arm can leave from a cell that is already water.
bool IMapGenerator::DigWaterArm(TaPoint start, Direction first, std::vector<WaterRun>& path) {
    TaPoint current = start;
    std::array<Direction, 3> directions{first};
    // The first run has only the given direction; later ones choose among three turns.
    int count = 1;
    for (;;) {
        const int n = NextInt(2, 8);
        int taken = -1;
        for (int i = 0; i < count && taken < 0; ++i) {
            const Direction d = directions[i];
            TaPoint end = current;
            bool rejected = false;
            // The whole run is checked before any digging. Water counts as an obstacle, so an arm
            // cannot cross itself.
            for (int stepped = 0; stepped < n; ++stepped) {
                end = Step(end, d);
                const CCell* cell = CellAt(end);
                if (cell == nullptr ||
                    (cell->GetKind() != eCellType::Wall && cell->GetKind() != eCellType::HardWall)) {
                    rejected = true;
                    break;
                }
                if (cell->GetKind() == eCellType::HardWall) {
                    break;
                }
            }
            if (rejected) {
                continue;
            }
            taken = i;
            // The end cell stays undug: it is either the HardWall to be kept or the first cell of
            // the next run.
            for (TaPoint p = current; p != end; p = Step(p, d)) {
                SetKind(p.x, p.y, eCellType::Water);
            }
            current = end;
        }
        if (taken < 0) {
            return false;
        }
        if (CellAt(current)->GetKind() == eCellType::HardWall) {
            return true;
        }
        const Direction d = directions[taken];
        // Only runs of full length get here, so n matches the cells dug and the undo can rely on
        // it.
        path.push_back({d, n});
        directions = ShuffledTurns(d, Random());
        count = 3;
    }
}

void IMapGenerator::DigPond() {
    const int cx = NextInt(1, width_ - 2);
    const int cy = NextInt(1, height_ - 2);
    const int r = NextInt(6, std::max(width_, height_) / 2);
    for (int y = std::max(1, cy - r); y <= std::min(cy + r, height_ - 2); ++y) {
        for (int x = std::max(1, cx - r); x <= std::min(cx + r, width_ - 2); ++x) {
            // The comparison is strict: with radius 6, a cell 6 straight out stays dry, while one
            // 5 across and 3 down (34 < 36) becomes water.
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) {
                SetKind(x, y, eCellType::Water);
            }
        }
    }
}
