/*
 * Builds floors through the table's generators and measures the outcome. Every way of making a
 * floor ends in GenerateInto; they differ in where the random draws come from and in whether the
 * grid is new or reused. The seeded ones start a fresh random generator each time, so a request
 * does not depend on floors made before it. The measuring functions only read the finished floor.
 */
#include "FloorFixtures.h"

#include <algorithm>
#include <queue>

#include "map/GeneratorTable.h"

namespace {

// The grid gets its size and frame before the generator sees it, and the flags and special-room
// sizes are set before Run, which works from them. Rooms and flags are then read back from the
// generator, replacing what the floor held, so `floor.flags` is the generator's final value and
// not simply the request's.
void GenerateInto(GeneratedFloor& floor, eGenerateType::Value kind, const FloorRequest& request,
                  Talos::Random::ITalosRandomGenerator& random) {
    floor.cells.Create(request.width, request.height);
    floor.cells.SetFrame(eCellType::HardWall);
    const std::unique_ptr<IMapGenerator> generator = CreateMapGenerator(kind);
    generator->AddFlags(request.flags);
    generator->SetMonsterHouseSize({3, 3});
    generator->SetShopSize({5, 5});
    generator->SetTreasureSize({3, 3});
    generator->Run(floor.cells, random, request.desc, request.wallKind, request.waterways);
    floor.rooms = generator->GetRooms();
    floor.flags = generator->GetFlags();
}

}  // namespace

// The draws advance the caller's random generator, so a second call with it continues the sequence
// and does not repeat the floor.
GeneratedFloor GenerateFloor(eGenerateType::Value kind, const FloorRequest& request,
                             Talos::Random::ITalosRandomGenerator& random) {
    GeneratedFloor floor;
    GenerateInto(floor, kind, request, random);
    return floor;
}

void RegenerateFloor(GeneratedFloor& floor, eGenerateType::Value kind, const FloorRequest& request) {
    Talos::Random::TaSFMTRandomGenerator random;
    random.Seed(request.seed);
    GenerateInto(floor, kind, request, random);
}

GeneratedFloor GenerateFloor(eGenerateType::Value kind, const FloorRequest& request) {
    Talos::Random::TaSFMTRandomGenerator random;
    random.Seed(request.seed);
    return GenerateFloor(kind, request, random);
}

GeneratedFloor GenerateStandardFloor(const FloorRequest& request) {
    return GenerateFloor(eGenerateType::Standard, request);
}

// A breadth-first search from one floor cell of the starting room. The result is empty when there
// are only buried treasures, or when that room has no Floor cell.
std::set<int> ReachableRooms(const GeneratedFloor& floor) {
    std::set<int> rooms;
    const auto first = std::find_if(floor.rooms.begin(), floor.rooms.end(), [](const GenRoom& room) {
        return room.type != eRoomType::BuriedTreasure;
    });
    if (first == floor.rooms.end()) {
        return rooms;
    }
    const CCell* start = nullptr;
    // Room bounds are inclusive. The scan looks for a Floor cell because a cell within the bounds
    // may be of another kind; both loops stop at the first hit.
    for (int y = first->top; y <= first->bottom && start == nullptr; ++y) {
        for (int x = first->left; x <= first->right && start == nullptr; ++x) {
            const CCell* cell = floor.cells.GetCell(x, y);
            start = cell != nullptr && cell->GetKind() == eCellType::Floor ? cell : nullptr;
        }
    }
    if (start == nullptr) {
        return rooms;
    }
    auto walkable = [](const CCell* cell) {
        return cell != nullptr &&
               (cell->GetKind() == eCellType::Floor || cell->GetKind() == eCellType::Corridor ||
                cell->GetKind() == eCellType::Entrance);
    };
    // Indexed by GetIndex, which must therefore stay below the number of cells.
    std::vector<bool> seen(floor.cells.Cells().size());
    std::queue<const CCell*> open;
    open.push(start);
    seen[start->GetIndex()] = true;
    while (!open.empty()) {
        const CCell* cell = open.front();
        open.pop();
        // Corridor and Entrance cells carry the search onward but add no room, so a room counts
        // only once one of its Floor cells is reached.
        if (cell->GetKind() == eCellType::Floor && cell->GetRoomIndex() >= 0) {
            rooms.insert(cell->GetRoomIndex());
        }
        for (eDirectionType::Value d :
             {eDirectionType::North, eDirectionType::East, eDirectionType::South, eDirectionType::West}) {
            const CCell* next = cell->GetNeighbour(d);
            if (walkable(next) && !seen[next->GetIndex()]) {
                // Marked when queued, not when taken out. In a 2 x 2 room searched from one
                // corner, the opposite corner borders two queued cells and would otherwise be
                // queued twice.
                seen[next->GetIndex()] = true;
                open.push(next);
            }
        }
    }
    return rooms;
}

// Scans the whole grid, so a count of HardWall includes the frame.
int CountCells(const GeneratedFloor& floor, eCellType::Value kind) {
    return static_cast<int>(std::count_if(floor.cells.Cells().begin(), floor.cells.Cells().end(),
                                          [kind](const CCell& cell) { return cell.GetKind() == kind; }));
}

// Counts the rooms the generator listed, whether or not ReachableRooms finds them.
int CountRooms(const GeneratedFloor& floor, eRoomType::Value type) {
    return static_cast<int>(std::count_if(floor.rooms.begin(), floor.rooms.end(),
                                          [type](const GenRoom& room) { return room.type == type; }));
}
