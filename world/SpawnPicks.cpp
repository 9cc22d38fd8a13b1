// The weighted picks and rolls of the dungeon package.
#include <numeric>

#include "script/enums/MapEnums.h"
#include "world/DungeonPackage.h"
#include "world/SpawnTableReader.h"

namespace {

// A rate of 0 counts as set.
bool IsSet(Rate rate) {
    return rate >= 0;
}

}  // namespace

// Subtracts each weight from the roll until one covers it. With weights 3 and 5, a roll of 4
// exceeds 3, becomes 1 and falls to the second row. Rolls start at 1, so a row of weight 0 is
// never chosen.
const ItemSpawnRow* PickWeighted(const ItemRowRefs& rows, Talos::Random::ITalosRandomGenerator& random) {
    const int total = std::accumulate(rows.begin(), rows.end(), 0,
                                      [](int sum, const ItemSpawnRow* row) { return sum + row->weight; });
    if (total == 0) {
        return nullptr;
    }
    int roll = random.NextInt(1, total);
    for (const ItemSpawnRow* row : rows) {
        if (roll <= row->weight) {
            return row;
        }
        roll -= row->weight;
    }
    return nullptr;
}

int PickWeightedIndex(const std::vector<WeightedChoice>& choices,
                      Talos::Random::ITalosRandomGenerator& random) {
    const int count = static_cast<int>(choices.size());
    if (count <= 0) {
        return -1;
    }
    const int total =
        std::accumulate(choices.begin(), choices.end(), 0,
                        [](int sum, const WeightedChoice& choice) { return sum + choice.weight; });
    // Each pair owns the half-open range from low to high. Weights 2 and 3 give 0-1 and 2-4, so a
    // roll of 2 picks the second pair, and a weight of 0 leaves an empty range.
    if (total > 0) {
        const int roll = static_cast<int>(random.Next() % static_cast<std::uint32_t>(total));
        int low = 0;
        for (int i = 0; i < count; ++i) {
            const int high = low + choices[i].weight;
            if (low <= roll && roll < high) {
                return i;
            }
            low = high;
        }
    }
    // Reached with a sum of 0 or less, or when no range held the roll. The latter costs a second
    // draw, which shifts every later pick from the shared generator.
    return static_cast<int>(random.Next() % static_cast<std::uint32_t>(count));
}

int DungeonPackage::RollGroupCount(int group) {
    if (group < 0 || group >= kSpawnGroupCount) {
        return 0;
    }
    // The first row holding the floor wins, so overlapping ranges depend on table order, unlike
    // the floor-script rows, where the last one wins.
    for (const CountRangeRow& row : tables_.dropRanges[group]) {
        if (FloorRangeHolds(row.first, row.last, floorNumber_)) {
            return random_.NextInt(row.min, row.max);
        }
    }
    return 0;
}

int DungeonPackage::PickGeneratorType() {
    if (floor_.generators.empty()) {
        return static_cast<int>(random_.Next() % eGenerateType::MaxGenerate);
    }
    // The list is not empty here, so the index cannot be -1.
    return floor_.generators[PickWeightedIndex(floor_.generators, random_)].value;
}

bool DungeonPackage::Roll(Rate floorRate, Rate dungeonRate) {
    // A floor rate of 0 is set and therefore switches the feature off even when the dungeon's rate
    // is 50. A rate of 30 succeeds for the remainders 0 to 29, and 100 or more always does.
    // Nothing is drawn when neither rate is set.
    const Rate rate = IsSet(floorRate) ? floorRate : dungeonRate;
    if (!IsSet(rate)) {
        return false;
    }
    return random_.Next() % 100U < static_cast<std::uint32_t>(rate);
}

bool DungeonPackage::RollMonsterHouse() {
    return Roll(floor_.monsterHouseRate, dungeon_.monsterHouseRate);
}

bool DungeonPackage::RollShop() {
    return Roll(floor_.shopRate, dungeon_.shopRate);
}

bool DungeonPackage::RollTreasure() {
    return Roll(floor_.treasureRate, dungeon_.treasureRate);
}

int DungeonPackage::PickRanged(const std::vector<WeightedChoice>& floorChoices,
                               const std::vector<RangedChoice>& dungeonChoices) {
    // A floor list replaces the dungeon's choices completely; its values are returned unchecked,
    // and the callers compare them with the table size.
    if (!floorChoices.empty()) {
        return floorChoices[PickWeightedIndex(floorChoices, random_)].value;
    }
    // Both loops must skip the same rows, or the roll would not match the total. If weights 10, 20
    // and 5 belong to rows of which the second does not hold the floor, the total is 15, and a
    // roll of 12 passes the first row, becomes 2 and picks the third.
    int total = 0;
    for (const RangedChoice& choice : dungeonChoices) {
        total += choice.HoldsFloor(floorNumber_) ? choice.weight : 0;
    }
    if (total <= 0) {
        return -1;
    }
    int roll = static_cast<int>(random_.Next() % static_cast<std::uint32_t>(total));
    for (const RangedChoice& choice : dungeonChoices) {
        if (!choice.HoldsFloor(floorNumber_)) {
            continue;
        }
        if (roll < choice.weight) {
            return choice.index;
        }
        roll -= choice.weight;
    }
    return -1;
}

int DungeonPackage::PickMonsterHouse() {
    const int index = PickRanged(floor_.monsterHouseChoices, dungeon_.monsterHouseChoices);
    return index < static_cast<int>(tables_.monsterHouses.size()) ? index : -1;
}

const ShopDesc* DungeonPackage::PickShopDesc() {
    const int index = PickRanged(floor_.shopChoices, dungeon_.shopChoices);
    // The pointer leads into the loaded table and is valid only while that table is unchanged.
    return index >= 0 && index < static_cast<int>(tables_.shops.size()) ? &tables_.shops[index] : nullptr;
}

const TreasureDesc* DungeonPackage::PickTreasureDesc() {
    const int index = PickRanged(floor_.treasureChoices, dungeon_.treasureChoices);
    return index >= 0 && index < static_cast<int>(tables_.treasures.size()) ? &tables_.treasures[index]
                                                                            : nullptr;
}

int DungeonPackage::PickEnemyRow() {
    // The weights are 32 bits wide and AddEnemyRow may add one at the limit, so the sum is kept in
    // 64 bits.
    std::int64_t total = 0;
    for (const EnemyRow& row : floor_.enemies) {
        total += row.weight;
    }
    // The total must fit the 32-bit modulus below; a larger one would be cut off by the cast,
    // possibly to 0.
    if (total <= 0 || total > UINT32_MAX) {
        return -1;
    }
    std::int64_t roll = random_.Next() % static_cast<std::uint32_t>(total);
    for (std::size_t i = 0; i < floor_.enemies.size(); ++i) {
        if (roll < floor_.enemies[i].weight) {
            return static_cast<int>(i);
        }
        roll -= floor_.enemies[i].weight;
    }
    return -1;
}

const MonsterHouseDesc* DungeonPackage::GetMonsterHouseDesc(int index) const {
    return index >= 0 && index < static_cast<int>(tables_.monsterHouses.size())
               ? &tables_.monsterHouses[index]
               : nullptr;
}

bool DungeonPackage::CanHaveMonsterHouse() const {
    if (tables_.monsterHouses.empty()) {
        return false;
    }
    // Only the presence of floor choices counts here, so PickMonsterHouse can still answer -1 when
    // the chosen index lies past the table.
    if (!floor_.monsterHouseChoices.empty()) {
        return true;
    }
    for (const RangedChoice& choice : dungeon_.monsterHouseChoices) {
        if (choice.HoldsFloor(floorNumber_)) {
            return true;
        }
    }
    return false;
}

bool DungeonPackage::IsListedUnavailable(int category, int kind) const {
    // The leading :: reaches the free function, which this member's name hides.
    return ::IsListedUnavailable(tables_.unavailable, category, kind);
}

bool DungeonPackage::IsItemUnavailable(int category, int kind) const {
    return ::IsItemUnavailable(category, kind, Availability());
}

void DungeonPackage::CollectBasketRows(int landformType, ItemRowRefs& out) const {
    // Landform 18 becomes index 2, the third basket table.
    const int basket = landformType - kFirstBasketLandform;
    if (basket < 0 || basket >= kBasketCount) {
        return;
    }
    for (const ItemSpawnRow& row : dungeon_.baskets[basket]) {
        if (row.HoldsFloor(floorNumber_)) {
            out.push_back(&row);
        }
    }
}

void DungeonPackage::CollectDepositRows(ItemRowRefs& out) const {
    if (dungeon_.deposit.empty()) {
        // These rows were already narrowed to the floor by BuildFloorDropTables and need no range
        // test. As in the other collectors, rows are appended and whatever the caller has in the
        // list stays.
        out.insert(out.end(), floorDrops_[SpawnItems].begin(), floorDrops_[SpawnItems].end());
        return;
    }
    for (const ItemSpawnRow& row : dungeon_.deposit) {
        if (row.HoldsFloor(floorNumber_)) {
            out.push_back(&row);
        }
    }
}

void DungeonPackage::CollectLandformItemRows(int landformType, ItemRowRefs& out) const {
    // Any landform that is neither the deposit nor a basket adds nothing, because
    // CollectBasketRows rejects its index.
    if (landformType == eLandformType::Deposit) {
        CollectDepositRows(out);
    } else {
        CollectBasketRows(landformType, out);
    }
}
