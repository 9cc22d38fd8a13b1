#pragma once
// The floor: one object per dungeon run. It holds the table of map generators and, for the current
// floor, the cells, tile layers and rooms and the lists of the player, the partners, the neutral
// characters and the bosses. It builds each floor from the floor description (generated or fixed),
// saves its section of the suspend save, decides who may stand where and moves objects between cells
// keeping the occupant slots in step, finds free cells, and answers the game's one visibility test.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "map/CellGrid.h"
#include "map/FixedRecords.h"
#include "map/FloorSource.h"
#include "map/GenRoom.h"
#include "map/Layer.h"
#include "map/MapGenerator.h"
#include "map/MapServices.h"
#include "map/MiniMap.h"
#include "map/NearOrigin.h"
#include "map/PathOpenList.h"
#include "map/Room.h"
#include "map/VisualDimness.h"
#include "persist/SerializeObject.h"

// Placement flags (eRPFlags).
enum eRPFlagBits : int {
    RPWithoutShop = 0x01,
    RPWithoutMH = 0x02,
    RPWithoutDoor = 0x04,
    RPWithoutTreasure = 0x08,
    RPWithoutLandform = 0x10,
    RPForce = 0x20,
};

class CDungeonMap : public SerializeObject {
public:
    explicit CDungeonMap(const MapServices& services);
    CDungeonMap(const CDungeonMap&) = delete;
    CDungeonMap& operator=(const CDungeonMap&) = delete;
    // Clears the floor and deletes the generators.
    ~CDungeonMap() override;

    // Keeps the description holder and makes one generator per generator kind that has a class.
    void CreateGenerators(IFloorSource& holder);

    // Builds the current floor from the holder's floor description (a map type other than procedural
    // or fixed leaves every cell None). True when cells were made now; false when the map already held
    // cells (they are kept), and false (reported) when the floor's size is not a map size, its
    // generator kind or wall kind is unknown, or the generator fails (the grid stays as far as made).
    bool Build();
    // Takes a floor laid out elsewhere (a text layout of the tools and tests): borders, doors, the
    // minimap and the sight overlay are made as Build makes them. The rooms' entrances must lie outside their
    // rectangles.
    void AdoptFloor(CCellGrid cells, std::vector<CRoom> rooms);
    // Frees the cells, layers, rooms and the neutral-character and boss lists; the player and party
    // references and the generators stay.
    void Clear();

    // The map section: size, cells with their occupants, layers, rooms, player, party, neutral
    // characters, bosses and shop wares.
    void Serialize(Serializer& out) const override;
    // Reads a map section, relinking objects by id through the object manager. False, with the map
    // left as it was, when the section is short or corrupt (a size, kind, room or layer out of range).
    // Shop wares are read from a save of format version 2 on.
    bool Deserialize(Deserializer& in) override;

    // Queues the visible layers, the sight overlay on floors with dimness and the minimap while
    // it is shown (not on Stronghold floors); nothing while the player is blind.
    void Draw(IMapPainter& painter) const;
    // Every frame: the sight overlay's transition (the player's controller moves the point it follows).
    void UpdateSight(float dt);
    // Lights the player's room or cell at once.
    void RefreshSight();
    // Null before the first build and after Clear.
    CMiniMap* GetMiniMap() const { return minimap_.get(); }
    VisualDimness* GetSightOverlay() const { return sightOverlay_.get(); }

    CCell* GetCell(int x, int y) { return cells_.GetCell(x, y); }
    const CCell* GetCell(int x, int y) const { return cells_.GetCell(x, y); }
    // −1 for a cell outside every room and outside the grid.
    int GetRoomIndex(int x, int y) const;
    // Clears the transit mark of every cell (once per turn).
    void ClearTransitMarks();
    // Clears every cell's path-search state before a search.
    void ResetPathSearch();
    // The path search's open list, room for every cell of the floor; null before the first build and
    // after Clear.
    PathOpenList* GetPathOpenList() const { return pathOpenList_.get(); }

    // Placement (occupant slots and cell positions kept in step).
    // Moves the object's occupant entry to (x, y); off the grid it leaves every cell but keeps the
    // position. No rule is tested.
    bool PutObject(IGameObj& object, int x, int y);
    // PutObject, then the pixel position snaps to the cell, the inactive bit is cleared and the
    // object is made visible.
    void PlaceObject(int x, int y, IGameObj& object);
    // Exchanges the cells of two objects; false (nothing changes) unless both stand on the grid.
    bool SwapObjects(IGameObj& a, IGameObj& b);
    // Takes an object on a cell off it without destroying it: position (−1, −1), inactive, hidden.
    void InactivateObject(IGameObj& object);
    // Clears the object's occupant slot and hands it to the object manager's graveyard; false.
    bool RemoveObject(IGameObj& object);
    // A staircase or warp trap stays and its content is returned; any other floor item goes to the
    // graveyard (an unpaid ware taken inside the shop adds its price to the debt) and null is returned.
    const IItemImpl* DestroyItemObject(IGameObj& item);
    // Takes a terrain feature away (fire, sanctuary tags, poison swamps and puddles by their own
    // removal).
    void DestroyLandformObject(IGameObj& feature);

    // Finding cells; every draw comes from the shared random generator.
    // A random cell of the rectangle (clipped to the grid) that the flags and the object allow;
    // false when none.
    bool PickFreeCellInRect(TaPoint& out, const IGameObj* object, GenArea rect, int flags);
    bool PickFreeCellInRoom(int room, TaPoint& out, const IGameObj* object, int flags);
    // The rooms the flags allow, shuffled, each tried with PickFreeCellInRect.
    bool PickRandomRoomPlace(TaPoint& out, const IGameObj* object, int flags);
    // A random enterable cell of the nearest ring 1 … radius around the centre (never the centre).
    bool FindFreeCellAround(TaPoint& out, const IGameObj& object, int radius, TaPoint centre, bool roomOnly);
    // The first cell of the 5 × 5 spiral around the centre that accepts the item; false (out = centre)
    // when none.
    bool FindItemDropCell(TaPoint& out, const IItemImpl* item, TaPoint centre);
    // A given position (both coordinates ≥ 0) must be enterable; otherwise a cell is found.
    bool FindPlacement(TaPoint& position, const IGameObj& object, int flags);
    // A draw mod the room count; −1, drawing nothing, when the floor has no rooms.
    int RandomRoomIndex();

    // New objects on the map; null when no cell is found (the object goes to the graveyard, and a
    // floor item's content with it).
    IGameObj* CreateActor(int rank, int type, int category, int level, TaPoint position, int flags);
    IGameObj* PlaceItem(TaPoint position, IItemImpl* item, int flags);
    IGameObj* CreateLandform(int kind, TaPoint position, int flags);

    // Gathering.
    // The objects of the type on the eight neighbours, by direction; the number found.
    int CollectAround(std::array<IGameObj*, 8>& out, TaPoint position, int objectType) const;
    // The other actors in the object's room grown by one, or on its eight neighbours outside rooms.
    int CollectNearbyActors(std::vector<IGameObj*>& out, const IGameObj& object) const;
    // Walks a line from the start cell; see the occupancy rules. A negative step count gathers every
    // living actor to the edge and answers null.
    const CCell* TraceLine(std::vector<IGameObj*>& hits, TaPoint start, int direction, int steps,
                           bool ignoreWalls, bool landformMode) const;

    // Sight.
    // The object's bounds at the pixel position miss the camera view.
    bool IsOffScreen(const IGameObj& object, const std::array<float, 2>& pixel) const;
    // Whether an object standing at the cell would be visible to the player.
    bool IsVisible(const IGameObj& object, TaPoint cell) const;
    // The room rule alone, for the object's own cell.
    bool IsVisibleToPlayer(const IGameObj& object) const;
    // Whether b lies within range (0 or less counts as 1) of a, a room standing for its whole
    // rectangle: two cells of sight rooms when the rooms grown by the range overlap, a cell of a
    // sight room and one outside when the room grown by the range holds the other, two cells outside
    // when they are that close or a sight room grown by the range holds both.
    bool IsNear(TaPoint a, TaPoint b, int range) const;
    // The cell with its sight room and the rooms that reach it at the range, looked up once for
    // asking IsNear of many cells from it; it holds until the floor's rooms or cells change.
    NearOrigin NearOriginAt(TaPoint a, int range) const;
    // IsNear(origin.cell, b, origin.range). Inline: it is asked of every cell of a crowd.
    bool IsNear(const NearOrigin& origin, TaPoint b) const {
        const int roomB = SightRoomIndexAt(b);
        if (roomB < 0) {
            return IsNearOutsideRooms(origin, b);
        }
        const auto index = static_cast<std::size_t>(roomB);
        return index < origin.keptRooms ? ((origin.reachingRooms >> index) & 1U) != 0
                                        : RoomReaches(origin, index);
    }
    // Marks the cells the player sees from the cell as seen; the minimap follows the plan (and, on a
    // large floor, the player).
    void MarkSeen(TaPoint cell, std::optional<TaPoint> previous);
    // Every cell seen or forgotten; the minimap follows.
    void SetAllSeen(bool seen);

    int GetWidth() const { return cells_.GetWidth(); }
    int GetHeight() const { return cells_.GetHeight(); }
    const CCellGrid& GetCells() const { return cells_; }
    // The grid the object manager takes at its Init.
    CCellGrid& GetCells() { return cells_; }
    const std::vector<CRoom>& GetRooms() const { return rooms_; }
    // Null outside the room list.
    CRoom* GetRoom(int index) {
        return index >= 0 && index < static_cast<int>(rooms_.size())
                   ? &rooms_[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    // The floor's rooms after a change of its layout during play (the cells' room indexes are the
    // caller's business).
    void ReplaceRooms(std::vector<CRoom> rooms) { rooms_ = std::move(rooms); }
    const std::vector<CLayer>& GetLayers() const { return layers_; }
    CLayer* GetFirstLayer() { return layers_.empty() ? nullptr : &layers_.front(); }
    // The tile layer of the index (in the floor description's order); null outside the list.
    CLayer* GetLayer(int index) {
        return index >= 0 && static_cast<std::size_t>(index) < layers_.size() ? &layers_[index] : nullptr;
    }
    int GetMapType() const { return mapType_; }
    int GetFloorType() const { return floorType_; }
    // A floor laid out elsewhere (AdoptFloor) takes its type (eFloorType) here.
    void SetFloorType(int type) { floorType_ = type; }
    // True when the floor description lists goal events, so the turns ask for its goal.
    bool HasGoalEvents() const { return !goalEvents_.empty(); }
    int GetGeneratorUsed() const { return generatorUsed_; }
    bool IsDim() const { return dimness_; }
    void SetDimness(bool dim) { dimness_ = dim; }

    IGameObj* GetPlayer() const { return player_; }
    void SetPlayer(IGameObj* player) { player_ = player; }
    const std::vector<IGameObj*>& GetParty() const { return party_; }
    void AddPartyMember(IGameObj* partner) { party_.push_back(partner); }
    std::vector<IGameObj*>& MutableParty() { return party_; }
    std::vector<std::uint32_t>& NpcHandles() { return npcHandles_; }
    std::vector<std::uint32_t>& BossHandles() { return bossHandles_; }
    // The item serial ids of the shop's wares read from a save, for the shop to relink.
    const std::vector<std::uint32_t>& GetShopWareIds() const { return shopWareIds_; }
    // Where the save takes the serial ids of the shop's wares from when it writes them (after the item
    // section has numbered the items); without one it writes the ids read last.
    void SetShopWareSource(std::function<std::vector<std::uint32_t>()> source) {
        shopWareSource_ = std::move(source);
    }

    const MapServices& GetServices() const { return services_; }

private:
    // The room of the cell when it is valid and not a Maze: what sight and range treat as a room.
    const CRoom* SightRoomAt(TaPoint cell) const;
    // Its index in the room list, −1 for none.
    int SightRoomIndexAt(TaPoint cell) const {
        const CCell* at = cells_.GetCell(cell.x, cell.y);
        const int index = at != nullptr ? at->GetRoomIndex() : -1;
        return index >= 0 && index < static_cast<int>(rooms_.size()) &&
                       rooms_[static_cast<std::size_t>(index)].kind != eRoomType::Maze
                   ? index
                   : -1;
    }
    // Whether the room of the index is a sight room that reaches the origin at its range (see
    // NearOrigin), asked of the room itself.
    bool RoomReaches(const NearOrigin& origin, std::size_t index) const;
    // IsNear for a cell b outside the sight rooms.
    bool IsNearOutsideRooms(const NearOrigin& origin, TaPoint b) const;
    // Whether some sight room grown by the origin's range holds both the origin and b.
    bool RoomHoldsBoth(const NearOrigin& origin, TaPoint b) const;
    const CRoom* PlayerRoom() const;
    // The floor-like cells of the room grown by one; a cell and its floor-like neighbours.
    void MarkRoomSeen(const CRoom& room);
    void MarkNeighboursSeen(CCell& cell);
    // The cell seen, and taken into the minimap's plan.
    void MarkCellSeen(CCell& cell);
    void FollowOnMiniMap(bool keepIfVisible);
    bool Generate(const FloorLayout& floor);
    bool LoadFixedLayout(const FloorLayout& floor);
    void MakeFixedRooms(const FloorLayout& floor);
    // The room of a fixed floor's mask: the cells it marks get the index.
    CRoom MaskRoom(const std::vector<FixedRecord>& records, int index);
    void MakeBorders();
    void MakeDoors();
    const CCell* CellOf(const IGameObj& object) const;
    bool Accepts(const CCell& cell, int flags, const IGameObj* object) const;
    // A new minimap laid out for the floor (scrolled to the player on large floors) and a new
    // sight overlay.
    void MakeScreenLayers();
    void MakePathOpenList();

    MapServices services_;
    IFloorSource* holder_ = nullptr;
    IGameObj* player_ = nullptr;
    std::vector<IGameObj*> party_;
    int mapType_ = 0;
    int floorType_ = 0;
    std::vector<std::int32_t> goalEvents_;
    int generatorUsed_ = 0;
    bool dimness_ = false;
    std::array<std::unique_ptr<IMapGenerator>, 11> generators_;
    CCellGrid cells_;
    std::vector<CLayer> layers_;
    std::vector<CRoom> rooms_;
    std::vector<std::uint32_t> npcHandles_;
    std::vector<std::uint32_t> bossHandles_;
    std::vector<std::uint32_t> shopWareIds_;
    std::function<std::vector<std::uint32_t>()> shopWareSource_;
    std::unique_ptr<CMiniMap> minimap_;
    std::unique_ptr<VisualDimness> sightOverlay_;
    std::unique_ptr<PathOpenList> pathOpenList_;
};
