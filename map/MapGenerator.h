#pragma once
// The base of the map generators. Run prepares the grid (the floor's wall kind, an optional waterway
// and pond) and calls the kind's Generate, which carves rooms, entrances and corridors into the cells
// and leaves its room records. Every random draw comes from the generator passed to Run, in a fixed
// order, so one seed always gives the same floor. Every write is clipped to the grid.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "map/CellGrid.h"
#include "map/GenRoom.h"
#include "map/GeneratorDesc.h"
#include "talos/Random/RandomGenerator.h"

// Bits of the generator's flags.
enum eGeneratorFlags : std::uint8_t {
    GenWantMonsterHouse = 0x01,
    GenWantShop = 0x02,
    GenWantTreasure = 0x04,
    GenWaterMazeWalls = 0x10,  // room-maze walls are Water (maze rooms become WaterMaze)
    GenNoCorridors = 0x20,     // the route forbids corridors: entrances are made, nothing is dug
};

struct GenSize {
    int width = 0;
    int height = 0;
};

class IMapGenerator {
public:
    IMapGenerator(const IMapGenerator&) = delete;
    IMapGenerator& operator=(const IMapGenerator&) = delete;
    virtual ~IMapGenerator() = default;

    // Forgets the grid and the room records (keeping their storage), the size, the flags and the
    // special-room sizes; the wall kind returns to Wall.
    virtual void Reset();
    // The kind's algorithm over the prepared grid; true when the floor was made.
    virtual bool Generate(const GeneratorDesc& desc) = 0;
    // The four water ratios of the kind's own description block; they draw nothing.
    virtual std::uint8_t GetWallWaterRatio(const GeneratorDesc& desc) const;
    virtual std::uint8_t GetMazeWaterRatio(const GeneratorDesc& desc) const;
    virtual std::uint8_t GetWaterwayRatio(const GeneratorDesc& desc) const;
    virtual std::uint8_t GetPondRatio(const GeneratorDesc& desc) const;

    // Generates a floor into the cells, whose frame the map has made HardWall. False, with nothing
    // written, when the grid's size is not a valid map size; otherwise Generate's result.
    bool Run(CCellGrid& cells, Talos::Random::ITalosRandomGenerator& random, const GeneratorDesc& desc,
             eCellType::Value wallKind, bool waterways);

    // The wishes of the map, set before Run.
    void AddFlags(std::uint8_t flags) { flags_ |= flags; }
    std::uint8_t GetFlags() const { return flags_; }
    void SetMonsterHouseSize(GenSize size) { monsterHouseSize_ = size; }
    void SetShopSize(GenSize size) { shopSize_ = size; }
    void SetTreasureSize(GenSize size) { treasureSize_ = size; }

    // The rooms of the last run, in creation order; a room's index is its room index in the cells.
    const std::vector<GenRoom>& GetRooms() const { return rooms_; }
    eCellType::Value GetWallKind() const { return wallKind_; }

protected:
    explicit IMapGenerator(eGeneratorBlock block) : block_(block) {}

    // Random draws from the generator of the current run.
    std::uint32_t Next() { return random_->Next(); }
    int NextInt(int a, int b) { return random_->NextInt(a, b); }
    // A percentage roll: true when Next mod 100 is below the ratio. Always draws once.
    bool RollPercent(int ratio) { return Next() % 100U < static_cast<std::uint32_t>(ratio); }
    Talos::Random::ITalosRandomGenerator& Random() { return *random_; }

    // Rooms and corridors.
    // A new Normal room with the area as bounds; every cell of the area becomes its Floor. Returns
    // its index.
    int AddRoom(const GenArea& area);
    // A room of random size between minimum and maximum inside the area, margin cells from its
    // sides, grown on the sides that do not touch the margin line when expand is set.
    int PlaceRoom(const GenArea& area, GenSize minimum, GenSize maximum, bool expand, int margin);
    // Moves one side out by a cell and floors a bump on it; entrances on that side open from the bump.
    void ExpandRoomSide(int room, int side);
    // An entrance on the side, or an existing one within 3 cells of the drawn place.
    TaPoint MakeDoor(int room, int side);
    // Corridor cells along a column or a row, the ends in either order.
    void DigVertical(int x, int y1, int y2);
    void DigHorizontal(int y, int x1, int x2);
    // A corridor from p to q with one random bend line; vertical when the ends lie one above the other.
    void DigBentCorridor(TaPoint p, TaPoint q, bool vertical);
    // A corridor from p (inside the area) to q in the neighbouring area, bending on their shared edge.
    void DigEdgeCorridor(TaPoint p, TaPoint q, const GenArea& area, bool vertical);
    // Entrances on the facing sides of two rooms, joined by a bent corridor.
    void ConnectRooms(int a, int b, bool vertical);
    // Entrances on the facing sides of two rooms, joined along the edge of the area that holds a.
    void ConnectRoomsOnEdge(int a, int b, const GenArea& area, bool vertical);

    // Room mazes and water.
    // Fills a Normal room of odd width and height (at least 5) with maze walls; false when it does
    // not qualify or the maze walls would be Floor (a floor whose wall kind is Floor).
    bool MakeRoomMaze(int room);
    // With one percentage roll against the ratio, turns up to `count` qualifying rooms into mazes.
    void RunRoomMazeStep(int count, int ratio);
    // A river of Water from near the centre of the solid grid out to the frame, in up to two arms.
    void DigWaterway();
    // A disc of Water.
    void DigPond();

    // The cell, or null outside the grid.
    CCell* CellAt(int x, int y) { return cells_->GetCell(x, y); }
    CCell* CellAt(TaPoint point) { return cells_->GetCell(point.x, point.y); }
    // Writes the kind into the cell; nothing outside the grid.
    void SetKind(int x, int y, eCellType::Value kind);

    GenRoom& Room(int room) { return rooms_[room]; }

    CCellGrid* cells_ = nullptr;
    std::vector<GenRoom> rooms_;
    int width_ = 0;
    int height_ = 0;
    eCellType::Value wallKind_ = eCellType::Wall;
    std::uint8_t flags_ = 0;
    GenSize monsterHouseSize_;
    GenSize shopSize_;
    GenSize treasureSize_;

private:
    // Sets the room index of the cell; nothing outside the grid.
    void SetRoomIndex(int x, int y, int room);
    // Writes the wall kind into the interior of the grid.
    void FillInterior();
    // The two entrances of a join, in the order a then b; their outside points.
    std::pair<TaPoint, TaPoint> MakeFacingDoors(int a, int b, bool vertical);
    // Digs the straight corridor when p and q share a column or a row; false otherwise.
    bool DigStraight(TaPoint p, TaPoint q);
    // One arm of the waterway from the start towards d0; true when it reached the frame.
    struct WaterRun;
    bool DigWaterArm(TaPoint start, eDirectionType::Value first, std::vector<WaterRun>& path);

    eGeneratorBlock block_;
    Talos::Random::ITalosRandomGenerator* random_ = nullptr;
};

// The outside point of an entrance on a side: the next cell further out.
TaPoint OutsidePoint(TaPoint entrance, int side);

// The three orthogonal directions other than the opposite of d, shuffled: from the list North, East,
// South, West with the opposite of d replaced by West, the first three entries. Two draws.
std::array<eDirectionType::Value, 3> ShuffledTurns(eDirectionType::Value d,
                                                   Talos::Random::ITalosRandomGenerator& random);
