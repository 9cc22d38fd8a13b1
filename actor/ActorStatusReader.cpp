/*
 * Turns the script table of one actor type into records grouped by category. ReadActorStatus first
 * reads the defaults that hold for the whole chunk, then passes each category table to
 * ReadCategory, which decides between a single record and one per rank. ReadRecord fills the
 * fields through small helpers that check the script type and put in a default where a value does
 * not fit. No state is kept between calls, so the result depends on the table, the type number and
 * the built-in names.
 */
#include "actor/ActorStatusReader.h"

#include <cstdint>

#include "actor/ActorNameTable.h"
#include "script/ScopedLuaValue.h"
#include "script/enums/ActorEnums.h"

namespace {

// The position in this array is the category number used to index chunk.records, so the order must
// match eActorCategory.
constexpr const char* kCategoryKeys[ActorDatabase::kCategoryCount] = {"player", "friend", "npc", "enemy",
                                                                      "boss"};
// The race bit that every record of the boss table carries besides its own.
constexpr std::uint32_t kExtraBossBit = 1u << eActorRace::ExtraBoss;
constexpr std::size_t kMinNameLength = 2;

// What a record inherits from the chunk when it names no value of its own.
struct ChunkDefaults {
    std::uint32_t race = 0;
    std::uint16_t stable = 0;
    std::uint8_t speed = 0;
};

// A bit number gives that bit; an array gives the union of its members' bits. Bit numbers outside
// the word are ignored.
std::uint32_t BitOf(const ScopedLuaValue& value) {
    if (!value.IsNumber()) {
        return 0;
    }
    const int bit = TruncateToField<int>(value.Number());
    // Bit number 3 gives 8, while -1 and 32 give 0. The range test also keeps the shift defined.
    return bit >= 0 && bit < 32 ? 1u << bit : 0;
}

std::uint32_t ReadBits(const ScopedLuaValue& value) {
    if (!value.IsTable()) {
        return BitOf(value);
    }
    std::uint32_t bits = 0;
    // Script arrays count from 1, hence the inclusive upper bound. The array {0, 3} gives 1 | 8 =
    // 9, and a repeated number changes nothing.
    for (std::size_t i = 1; i <= value.Length(); ++i) {
        bits |= BitOf(value.At(static_cast<int>(i)));
    }
    return bits;
}

std::uint32_t ReadBitsOr(const ScopedLuaValue& table, const char* key, std::uint32_t fallback) {
    const ScopedLuaValue value = table.Field(key);
    // Only a missing key takes the fallback. A key that is present replaces it, so an empty array
    // gives 0 and clears the inherited bits.
    return value.IsNil() ? fallback : ReadBits(value);
}

template <typename T>
T NumberOr(const ScopedLuaValue& value, T fallback) {
    return value.IsNumber() ? TruncateToField<T>(value.Number()) : fallback;
}

template <typename T>
T FieldOr(const ScopedLuaValue& table, const char* key, T fallback) {
    return NumberOr(table.Field(key), fallback);
}

// A number n gives {n, n, 0, n}; an array {lo, hi, type, cap} with hi defaulting to lo, type to 0
// and cap to hi; anything else gives the key's default.
GrowthSpec ReadGrowth(const ScopedLuaValue& table, const char* key, std::uint16_t fallback) {
    const ScopedLuaValue value = table.Field(key);
    if (value.IsNumber()) {
        return GrowthSpec::Constant(TruncateToField<std::uint16_t>(value.Number()));
    }
    if (!value.IsTable()) {
        return GrowthSpec::Constant(fallback);
    }
    GrowthSpec growth;
    // Each default leans on the fields read before it, so the order matters: {5} gives lo 5, hi 5,
    // type 0, cap 5, and {5, 9} gives lo 5, hi 9, type 0, cap 9.
    growth.lo = NumberOr(value.At(1), fallback);
    growth.hi = NumberOr(value.At(2), growth.lo);
    growth.type = NumberOr(value.At(3), std::uint16_t{0});
    growth.cap = NumberOr(value.At(4), growth.hi);
    return growth;
}

ActorDropRow ReadDropRow(const ScopedLuaValue& row) {
    // A row is laid out as {category, kind, weight, {low, high}, {firstFloor, lastFloor}, rarity =
    // n}. For {2, 5, 30, {1, 3}, {4, 9}} the low and high are 1 and 3, the floors 4 and 9, and the
    // rarity 0.
    ActorDropRow drop;
    drop.category = NumberOr(row.At(1), std::uint8_t{0});
    drop.kind = NumberOr(row.At(2), std::uint16_t{0});
    drop.weight = NumberOr(row.At(3), std::uint8_t{0});
    {
        const ScopedLuaValue range = row.At(4);
        drop.low = NumberOr(range.At(1), std::uint16_t{0});
        drop.high = NumberOr(range.At(2), std::uint16_t{0});
    }
    const ScopedLuaValue floors = row.At(5);
    drop.firstFloor = NumberOr(floors.At(1), std::uint16_t{0});
    drop.lastFloor = NumberOr(floors.At(2), std::uint16_t{0});
    drop.rarity = FieldOr(row, "rarity", std::uint8_t{0});
    return drop;
}

std::vector<ActorDropRow> ReadDropTable(const ScopedLuaValue& table) {
    std::vector<ActorDropRow> rows;
    for (std::size_t i = 1; i <= table.Length(); ++i) {
        const ScopedLuaValue row = table.At(static_cast<int>(i));
        // Entries that are not tables are skipped and the rows after them move up; the order is
        // kept.
        if (row.IsTable()) {
            rows.push_back(ReadDropRow(row));
        }
    }
    return rows;
}

// Condition numbers outside the enumeration are dropped, so that no record names a condition the
// game does not have.
std::vector<std::uint8_t> ReadConditions(const ScopedLuaValue& table) {
    std::vector<std::uint8_t> conditions;
    for (std::size_t i = 1; i <= table.Length(); ++i) {
        const ScopedLuaValue value = table.At(static_cast<int>(i));
        // The fallback of -1 fails the range test below, so an entry that is not a number is
        // dropped instead of being read as condition 0.
        const int condition = NumberOr(value, -1);
        if (condition >= 0 && condition < eConditionType::MaxCondition) {
            conditions.push_back(static_cast<std::uint8_t>(condition));
        }
    }
    return conditions;
}

std::string NameOr(const ScopedLuaValue& value, int type) {
    // The length is counted in bytes, not characters, so a single character of several bytes
    // passes.
    if (value.IsString() && value.String().size() >= kMinNameLength) {
        return std::string(value.String());
    }
    return GetBuiltInActorName(type);
}

ActorRecord ReadRecord(const ScopedLuaValue& table, const ChunkDefaults& chunk, int type) {
    ActorRecord record;
    record.race = ReadBitsOr(table, "race", chunk.race);
    // The mask is built in 32 bits and stored in 16, so bit numbers 16 to 31 have no effect here.
    record.stable = static_cast<std::uint16_t>(ReadBitsOr(table, "stable", chunk.stable));
    {
        const ScopedLuaValue texture = table.Field("texture");
        // A number with a fraction counts as no texture, and an explicit 0 also ends up as the
        // default texture.
        record.texture = texture.IsIntegral() ? TruncateToField<std::uint16_t>(texture.Number()) : 0;
        if (record.texture == 0) {
            record.texture = ActorRecord::kDefaultTexture;
        }
    }
    {
        const ScopedLuaValue scaling = table.Field("scaling");
        // Without a number the record keeps the scaling it was constructed with.
        if (scaling.IsNumber()) {
            record.scaling = static_cast<float>(scaling.Number());
        }
    }
    record.hp = ReadGrowth(table, "hp", 999);
    record.pow = ReadGrowth(table, "pow", 8);
    record.atk = ReadGrowth(table, "atk", 255);
    record.def = ReadGrowth(table, "def", 255);
    record.addAtk = ReadGrowth(table, "add_atk", 0);
    record.addDef = ReadGrowth(table, "add_def", 0);
    record.exp = ReadGrowth(table, "exp", 0);
    {
        const ScopedLuaValue hovering = table.Field("hovering");
        // Only the boolean true switches hovering on; a number such as 1 leaves it at 0.
        record.hovering = hovering.IsBoolean() && hovering.Boolean() ? 1 : 0;
    }
    record.speed = FieldOr(table, "spd", chunk.speed);
    record.dozingRate = FieldOr(table, "dozing_rate", std::uint8_t{20});
    record.uniqueDropRate = FieldOr(table, "unique_drop_rate", std::uint8_t{0});
    // The drop table is read only when the rate is not 0. A record that lists rows but no rate
    // therefore ends with an empty table.
    if (record.uniqueDropRate != 0) {
        record.dropTable = ReadDropTable(table.Field("ItemDropTable"));
    }
    record.name = NameOr(table.Field("name"), type);
    {
        const ScopedLuaValue talk = table.Field("talk_script");
        record.talkScript = std::string(talk.String());
    }
    record.conditions = ReadConditions(table.Field("conditions"));
    return record;
}

std::vector<ActorRecord> ReadCategory(const ScopedLuaValue& table, const ChunkDefaults& chunk, int type) {
    std::vector<ActorRecord> records;
    // The first element alone decides the form. A table with named fields and nothing at index 1
    // is one record, and an empty table still gives one record made of defaults.
    const bool ranked = table.At(1).IsTable();
    if (!ranked) {
        records.push_back(ReadRecord(table, chunk, type));
        return records;
    }
    for (std::size_t rank = 1; rank <= table.Length(); ++rank) {
        const ScopedLuaValue record = table.At(static_cast<int>(rank));
        // A rank that is not a table is skipped without a placeholder, so later ones move down:
        // with elements 1 and 3 valid and 2 not, the third is stored at index 1.
        if (record.IsTable()) {
            records.push_back(ReadRecord(record, chunk, type));
        }
    }
    return records;
}

}  // namespace

ActorStatusChunk ReadActorStatus(const ScopedLuaValue& status, int type) {
    ActorStatusChunk chunk;
    ChunkDefaults defaults;
    defaults.race = ReadBitsOr(status, "race", 0);
    defaults.stable = static_cast<std::uint16_t>(ReadBitsOr(status, "stable", 0));
    defaults.speed = FieldOr(status, "spd", std::uint8_t{0});
    for (int category = 0; category < ActorDatabase::kCategoryCount; ++category) {
        const ScopedLuaValue table = status.Field(kCategoryKeys[category]);
        if (!table.IsTable()) {
            // A category without a table keeps an empty vector, which tells it apart from one
            // whose table is empty.
            continue;
        }
        // Each category works on its own copy, so the bit added for bosses does not reach the
        // defaults of the others.
        ChunkDefaults inherited = defaults;
        if (category == eActorCategory::Boss) {
            inherited.race |= kExtraBossBit;
        }
        chunk.records[category] = ReadCategory(table, inherited, type);
    }
    // The full name goes through the same length test and built-in fallback as the record names.
    chunk.fullName = NameOr(status.Field("fullname"), type);
    return chunk;
}
