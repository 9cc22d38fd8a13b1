#pragma once
// Filling a floor once it has been built: the player and the partners, the special rooms (monster
// houses, the shop, buried treasure), the neutral characters and the first enemies, the floor items,
// the terrain features, then the floor scripts and the shop's wares. A floor restored from the
// suspend save only sets its shop up again. During play, reinforcements arrive every few turns, out
// of sight.

#include <functional>
#include <vector>

#include "dungeon/population/Party.h"
#include "dungeon/population/Shop.h"
#include "map/DungeonMap.h"
#include "map/Room.h"
#include "world/SpawnTables.h"

struct lua_State;
struct MonsterHouseEnemy;

// The weighted choice among 4-byte entries whose last byte is the weight: −1 for no entries; with a
// total of 0 a draw mod the count.
int PickWeightedEntry4(const std::vector<MonsterHouseEnemy>& entries,
                       Talos::Random::ITalosRandomGenerator& random);

class CFloorPopulation {
public:
    // Spawn flags of the floor items: not in the shop, not in a buried-treasure room.
    static constexpr int kOutsideSpecialRooms = RPWithoutShop | RPWithoutTreasure;
    static constexpr int kDisguisingEnemy = 41;
    static constexpr int kCollectedPartner = 64;
    static constexpr int kCollectTurn = 800;
    static constexpr int kWarpTrap = 17;

    // Becomes the map's source of the shop's ware ids for its saves.
    explicit CFloorPopulation(const ShopServices& services);
    CFloorPopulation(const CFloorPopulation&) = delete;
    CFloorPopulation& operator=(const CFloorPopulation&) = delete;
    ~CFloorPopulation();

    // The floor begin of a newly built floor, in order: PlacePlayerAndParty, PopulateFreshFloor, the
    // floor scripts (the caller's), then StockShop from the script state. The run controller may make
    // the three calls itself around its own steps.
    void PopulateNewFloor(const std::function<void()>& runFloorScripts, lua_State* merchandise);
    // The special rooms, the neutral characters and the first enemies, the item groups 0 … 4 and the
    // terrain features.
    void PopulateFreshFloor();
    // The shop's wares from the floor script's "create_merchandise".
    void StockShop(lua_State* merchandise);
    // The floor begin of a floor read from the suspend save: the shop set up again with its stock.
    void PopulateResumedFloor();

    // False when it created the player (first floor of a run), true when it placed the one it had.
    // The shop of the floor before is forgotten first.
    bool PlacePlayerAndParty();
    bool PopulateRooms(bool shopsOnly);
    bool PlaceNpcsAndEnemies();
    bool PlaceFloorItems(int group, int flags);
    bool PlaceLandforms();
    // The actor, a floor item hiding the disguising enemy, or null (also for the eradicated type).
    IGameObj* SpawnEnemy(int type, int rank, int level, TaPoint position);
    // Null when a character of the type is already listed among the neutral characters.
    IGameObj* SpawnPartnerNpc(int type, TaPoint position);
    // The turn manager, at the end of each turn, with the floor's turn count.
    void SpawnReinforcements(int turn);

    bool MakeMonsterHouse(int room);
    bool CanMakeShop(int room) const;
    bool MakeShopRoom(int room);
    bool MakeTreasureRoom(int room);

    CShop& GetShop() { return shop_; }
    CPartyRoster& GetParty() { return party_; }

private:
    bool IsFloorType(int type) const;
    int FloorNumber() const;
    // Dozing by the actor's rate when it stands in a room on a cell that is not a Door.
    void MaybeDoze(IGameObj& actor);
    IGameObj* SpawnDisguised(TaPoint position, int rank, int level);
    // A made item of the record, placed with the flags; null when either fails.
    IGameObj* PlaceRecord(const ItemSpawnRow* record, TaPoint position, int flags);
    void PutWarpTrap(const CRoom& room);
    int CountEnemies() const;
    // The cells of the room, row by row, that pass the test.
    std::vector<TaPoint> RoomCells(const CRoom& room, const std::function<bool(const CCell&)>& test) const;
    std::vector<TaPoint> Shuffled(std::vector<TaPoint> cells);
    // A count from the table rows matching the area, else (or when negative) from the default.
    int RollRoomCount(const std::vector<CountRangeRow>& table, CountRange fallback, int area);
    // The rows holding the floor, or the floor table of the group when the list is empty.
    ItemRowRefs RowsOrGroup(const ItemRows& rows, int group) const;
    void PlaceMonsterHousePartners(const MonsterHouseDesc& desc, std::vector<TaPoint>& places,
                                   std::size_t& next, bool sleep);
    void PlaceMonsterHouseEnemies(const MonsterHouseDesc& desc, const std::vector<TaPoint>& places,
                                  std::size_t& next, int area, bool sleep);
    void PlaceMonsterHouseItems(const MonsterHouseDesc& desc, const std::vector<TaPoint>& places, int area);
    void PlaceMonsterHouseLandforms(const MonsterHouseDesc& desc, const CRoom& room, int area);
    void PlaceShopKeepers(int roomIndex, const CRoom& room);
    void PlaceShopWares(const ShopDesc& desc, const CRoom& room);

    ShopServices services_;
    Talos::Random::ITalosRandomGenerator& random_;
    CShop shop_;
    CPartyRoster party_;
};
