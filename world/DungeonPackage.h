#pragma once
// A dungeon's script package and the records read from it. Entry 0 of the package describes the
// dungeon (DungeonDesc and the spawn tables), entry n + 1 floor n unless the dungeon's floor-script
// table says otherwise. The chunks run in the run controller's script manager; only the records
// are used afterwards (the floor phase functions a floor chunk defines stay in the Lua state).
//
// The package is also the holder the map and the floor start draw their picks from. Every pick uses
// the shared random generator: Next() its raw draw, NextInt(a, b) its inclusive range; the floor
// number of the picks is the one of the last floor loaded.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "map/FloorSource.h"
#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/Random/RandomGenerator.h"
#include "world/DungeonDesc.h"
#include "world/SpawnTables.h"

class ScriptManager;

// The member code of dungeon d's package (0 the base, 1 the tutorial, 2 … 28 the dungeons); empty for
// an index without a package.
std::string DungeonPackageCode(int dungeonIndex);

// The row whose range [s + 1, s + w] holds NextInt(1, S), S being the sum of the rows' weights; null,
// drawing nothing, for an empty list or a zero sum.
const ItemSpawnRow* PickWeighted(const ItemRowRefs& rows, Talos::Random::ITalosRandomGenerator& random);
// An index into the pairs: −1 for none; with a positive weight sum S the first pair whose running range
// holds Next() mod S, otherwise (or when none holds it) Next() mod the count.
int PickWeightedIndex(const std::vector<WeightedChoice>& choices,
                      Talos::Random::ITalosRandomGenerator& random);

class DungeonPackage final : public IFloorSource {
public:
    // The script manager and the random generator outlive the package.
    DungeonPackage(ScriptManager& scripts, Talos::Random::ITalosRandomGenerator& random);
    DungeonPackage(const DungeonPackage&) = delete;
    DungeonPackage& operator=(const DungeonPackage&) = delete;
    // Resets the floor description and closes the archive.
    ~DungeonPackage() override;

    // Opens the package the member code names in the open resource archives, preloading it unless its
    // entries are compressed one by one. False (reported) when it is already open or cannot be opened
    // or read.
    bool Open(std::string_view memberCode);
    // The same for the entry `name` of a parent archive.
    bool Open(const std::string& name, Talos::FileArchiver::TaArchiveManager* parent);

    // Runs entry 0 and reads DungeonDesc with the basket and deposit tables, DropRangeTable,
    // UnavailableItemTable, the six drop tables, MonsterHouseTable, ShopTable and TreasureTable, their
    // item lists without the kinds that may not appear for that player. False (reported, nothing
    // read) when the chunk does not load or fails, or DungeonDesc is no table.
    bool LoadDungeonTables(const RunPlayer& player = {});
    // Resets the floor description, runs the entry of floor number n + 1, reads FloorDesc and
    // narrows the drop tables to the floor. False (reported; the floor description stays reset) when
    // the entry is missing, its chunk does not load or fails, or FloorDesc lacks its tables.
    bool LoadFloorScript(int floorIndex);
    // Entry f, or the entry of the last floor-script row whose range holds floor number f.
    int SelectFloorEntry(int floorNumber) const;
    // Empties the floor's layers, level elements, room types, generators, neutral characters, enemies,
    // choice lists and floor drop tables, and resets its generator description.
    void ResetFloorDesc();
    // Appends {type, rank 1, level, −1, −1, 4, weight, −1} to the floor's enemies, the weight giving the
    // row about `percent` of all spawns: percent × W ÷ (100 − percent) for the weights' sum W, or the
    // percent itself when W is 0 or the percent 100 or more.
    void AddEnemyRow(int percent, int type, int level);
    // Makes the rows the floor's only enemies (a shop's guard robots after a theft).
    void ReplaceEnemies(std::vector<EnemyRow> rows) { floor_.enemies = std::move(rows); }
    // Floor drop table `table` (0 … 5): references to the rows of that dungeon table on this floor, in
    // table order; a Boss floor leaves out the Pitfall and Taboo traps.
    void BuildFloorDropTables(int table);

    // The first drop-range row of the group whose floor range holds the floor gives NextInt(min, max);
    // 0 when none does.
    int RollGroupCount(int group);
    // The value of the floor's generator list picked by weight, or Next() mod 11 for an empty list.
    int PickGeneratorType() override;
    // With the floor's rate when set, else the dungeon's: Next() mod 100 < rate; false when neither
    // is set.
    bool RollMonsterHouse() override;
    bool RollShop() override;
    bool RollTreasure() override;
    // A MonsterHouseTable index from the floor's own choices, else by weight among the dungeon's
    // choices that hold the floor; −1 when nothing is chosen or the index lies past the table.
    int PickMonsterHouse();
    // The same rule for the shops and the buried treasures; null for none.
    const ShopDesc* PickShopDesc();
    const TreasureDesc* PickTreasureDesc();
    // An index into the floor's enemies by their weights; −1 for none or a zero total.
    int PickEnemyRow();

    // Null for an index outside the table.
    const MonsterHouseDesc* GetMonsterHouseDesc(int index) const;
    // False without monster houses; true when the floor has choices of its own; else whether a
    // dungeon choice holds the floor.
    bool CanHaveMonsterHouse() const;
    bool IsListedUnavailable(int category, int kind) const;
    // Whether the kind may not appear in this dungeon for the player the tables were loaded for: the
    // dungeon's table, the character cards and the solo route's rules.
    bool IsItemUnavailable(int category, int kind) const;
    // For a basket landform (16 … 21) the rows of its table that hold the floor; nothing for others.
    void CollectBasketRows(int landformType, ItemRowRefs& out) const;
    // The DepositTable rows that hold the floor, or the floor's item drop table when it is empty.
    void CollectDepositRows(ItemRowRefs& out) const;
    // The rows of the deposit for a deposit landform, else those of the basket table of its kind.
    void CollectLandformItemRows(int landformType, ItemRowRefs& out) const;

    const DungeonDesc& GetDungeonDesc() const { return dungeon_; }
    const FloorDesc& GetFloorDesc() const { return floor_; }
    const FloorLayout& GetFloorLayout() const override { return floor_; }
    const SpawnTables& GetSpawnTables() const { return tables_; }
    const ItemRowRefs& GetFloorDropTable(int table) const { return floorDrops_[table]; }
    // The floor number (floor index + 1) of the last floor loaded; 0 before.
    int GetFloorNumber() const { return floorNumber_; }
    bool IsOpen() const { return archive_.IsOpen(); }

private:
    // Runs the entry and reads through a coroutine; false when either fails.
    template <typename Read>
    bool RunAndRead(int entry, Read read);
    bool Roll(Rate floorRate, Rate dungeonRate);
    // The ranged-choice rule; −1 for none.
    int PickRanged(const std::vector<WeightedChoice>& floorChoices,
                   const std::vector<RangedChoice>& dungeonChoices);
    std::string Context(int entry) const;
    ItemAvailabilityContext Availability() const { return {tables_.unavailable, player_}; }

    ScriptManager& scripts_;
    Talos::Random::ITalosRandomGenerator& random_;
    Talos::FileArchiver::TaArchiveManager archive_;
    DungeonDesc dungeon_;
    FloorDesc floor_;
    SpawnTables tables_;
    RunPlayer player_;
    std::array<ItemRowRefs, kSpawnGroupCount> floorDrops_;
    int floorNumber_ = 0;
};
