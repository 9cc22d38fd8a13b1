/*
 * Runs the chunks of a dungeon's package and copies their tables into records that later picks
 * read without Lua. The package is opened first, then the dungeon tables are loaded, then a floor
 * script for each floor entered, because choosing a floor's entry and building its drop tables
 * both need the dungeon's records. The floor drop tables hold pointers into the dungeon's drop
 * tables, so they are valid only as long as those rows stay in place.
 */
#include "world/DungeonPackage.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "script/LuaCall.h"
#include "script/ScriptManager.h"
#include "script/ScriptPackage.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "world/DescReader.h"
#include "world/SpawnTableReader.h"

namespace {

// Dungeon d's package has member code 9 + d.
constexpr int kFirstDungeonCode = 9;
// Indices 0 to 28 are accepted, giving member codes 9 to 37.
constexpr int kDungeonPackageCount = 29;

}  // namespace

std::string DungeonPackageCode(int dungeonIndex) {
    if (dungeonIndex < 0 || dungeonIndex >= kDungeonPackageCount) {
        return {};
    }
    return Talos::FileArchiver::GetMemberCode(kFirstDungeonCode + dungeonIndex);
}

DungeonPackage::DungeonPackage(ScriptManager& scripts, Talos::Random::ITalosRandomGenerator& random)
    : scripts_(scripts), random_(random) {}

DungeonPackage::~DungeonPackage() {
    ResetFloorDesc();
    archive_.Close();
}

bool DungeonPackage::Open(std::string_view memberCode) {
    if (memberCode.empty()) {
        ReportScriptError("dungeon package", "no member code");
        return false;
    }
    // The first byte of the code is the archive's number and the rest the entry name. The cast
    // keeps a byte above 127 from becoming a negative number where char is signed.
    const int archive = static_cast<unsigned char>(memberCode[0]);
    return Open(std::string(memberCode.substr(1)), Talos::FileArchiver::GetResourceArchive(archive));
}

bool DungeonPackage::Open(const std::string& name, Talos::FileArchiver::TaArchiveManager* parent) {
    return OpenScriptPackage(archive_, name, parent);
}

std::string DungeonPackage::Context(int entry) const {
    return archive_.GetName() + "#" + std::to_string(entry);
}

template <typename Read>
bool DungeonPackage::RunAndRead(int entry, Read read) {
    // The sign is tested before the cast, which would turn -1 into a huge entry number.
    if (entry < 0 || !RunScriptPackageEntry(scripts_, archive_, static_cast<std::uint32_t>(entry))) {
        if (entry < 0) {
            ReportScriptError(Context(entry), "no such entry");
        }
        return false;
    }
    LuaCoroutine* reader = scripts_.CreateCoroutine();
    if (reader == nullptr) {
        return false;
    }
    // The result is kept in a local so that the coroutine is released after a failed read too.
    const bool succeeded = read(reader->thread);
    scripts_.ReleaseCoroutine(reader);
    return succeeded;
}

bool DungeonPackage::LoadDungeonTables(const RunPlayer& player) {
    player_ = player;
    const std::string context = Context(0);
    return RunAndRead(0, [&](lua_State* L) {
        if (!ReadDungeonDesc(L, dungeon_, context)) {
            return false;
        }
        ReadDropRangeTable(L, tables_);
        ReadItemTables(L, tables_, player_);
        ReadMonsterHouseTable(L, tables_, player_);
        ReadShopTable(L, tables_, player_);
        ReadTreasureTable(L, tables_, player_);
        // The baskets and the deposit are filtered once the dungeon's own unavailable items are known.
        for (ItemRows& basket : dungeon_.baskets) {
            RemoveUnavailableRows(basket, Availability());
        }
        RemoveUnavailableRows(dungeon_.deposit, Availability());
        return true;
    });
}

bool DungeonPackage::LoadFloorScript(int floorIndex) {
    ResetFloorDesc();
    floorNumber_ = floorIndex + 1;
    const int entry = SelectFloorEntry(floorNumber_);
    const std::string context = Context(entry);
    return RunAndRead(entry, [&](lua_State* L) {
        // Reading into a copy leaves the reset description in place when the read fails. The copy
        // also carries over what the reset does not touch, such as the zone name of the floor
        // before.
        FloorDesc read = floor_;
        if (!ReadFloorDesc(L, read, context)) {
            return false;
        }
        floor_ = std::move(read);
        // This follows the move because the filter looks at the new floor's type.
        for (int table = 0; table < kSpawnGroupCount; ++table) {
            BuildFloorDropTables(table);
        }
        return true;
    });
}

int DungeonPackage::SelectFloorEntry(int floorNumber) const {
    // The loop does not stop at a match, so later rows override earlier ones. With rows 1-10 to
    // entry 20 and 5-5 to entry 30, floor 5 runs entry 30, floor 3 entry 20 and floor 12 its own
    // entry 12.
    int entry = floorNumber;
    for (const FloorScriptRow& row : dungeon_.floorScripts) {
        if (FloorRangeHolds(row.firstFloor, row.lastFloor, floorNumber)) {
            entry = row.entry;
        }
    }
    return entry;
}

void DungeonPackage::ResetFloorDesc() {
    floor_.layers.clear();
    floor_.levelElements.reset();
    floor_.roomTypes.clear();
    floor_.generators.clear();
    floor_.generatorDesc = GeneratorDesc{};
    floor_.npcs.clear();
    floor_.enemies.clear();
    floor_.monsterHouseChoices.clear();
    floor_.shopChoices.clear();
    floor_.treasureChoices.clear();
    for (ItemRowRefs& table : floorDrops_) {
        table.clear();
    }
}

void DungeonPackage::AddEnemyRow(int percent, int type, int level) {
    const std::int64_t total =
        std::accumulate(floor_.enemies.begin(), floor_.enemies.end(), std::int64_t{0},
                        [](std::int64_t sum, const EnemyRow& row) { return sum + row.weight; });
    std::int64_t weight = percent;
    // For 20 percent and existing weights of 400 the new row gets 20 × 400 / 80 = 100, which is
    // 100 of 500. The test also keeps the divisor above 0.
    if (percent < 100 && total != 0) {
        weight = std::int64_t{percent} * total / (100 - percent);
    }
    weight = std::clamp<std::int64_t>(weight, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max());
    floor_.enemies.push_back({type, 1, level, -1, -1, 4, static_cast<std::int32_t>(weight), -1});
}

void DungeonPackage::BuildFloorDropTables(int table) {
    if (table < 0 || table >= kSpawnGroupCount) {
        return;
    }
    const bool boss = floor_.floorType == eFloorType::Boss;
    ItemRowRefs& refs = floorDrops_[table];
    refs.clear();
    for (const ItemSpawnRow& row : tables_.drops[table]) {
        // These two trap kinds are dropped on a boss floor only; other traps stay.
        const bool barredTrap = row.category == eItemCategory::Trap &&
                                (row.kind == eTrapType::Pitfall || row.kind == eTrapType::Taboo);
        if (row.HoldsFloor(floorNumber_) && !(boss && barredTrap)) {
            refs.push_back(&row);
        }
    }
}
