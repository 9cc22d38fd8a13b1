/*
 * Runs the chunks of the actor package one by one and checks the Status table that each leaves
 * behind. The raw Lua fields show wrong types, and the ActorStatusChunk that ReadActorStatus makes
 * of them is tested for ranges and relations. Control passes from CheckActorPackage to CheckChunk,
 * CheckCategory and CheckRecord, that is from package to type, category and rank. All chunks share
 * one lua_State, so Status is cleared before each run. Faults are appended to the caller's list,
 * and checking goes on wherever there is still something to read.
 */
#include <algorithm>
#include <iterator>
#include <string>

#include "actor/ActorStatusReader.h"
#include "item/model/ItemCatalogue.h"
#include "script/ScopedLuaValue.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "tools/datacheck/Checks.h"
#include "ui/library/LibraryList.h"

namespace datacheck {
namespace {

// Indexed by category number, the same index that picks the reader's records in CheckChunk, so the
// order must follow eActorCategory.
constexpr const char* kCategoryKeys[] = {"player", "friend", "npc", "enemy", "boss"};
// The message in CheckName spells this number out; change both together.
constexpr std::size_t kMinNameLength = 2;
// The library's preview shows the enemy records of these ranks; the characters at these library
// positions are shown at Rank02 only, the others at Rank02 .. Rank04.
constexpr int kSingleRankPositions[] = {1, 2, 7, 10, 18, 29, 30, 36, 44, 45};

// std::to_string writes six decimals, and the trailing zeros are cut: 4.5 goes from "4.500000" to
// "4.5", and 10 from "10.000000" to "10." and then "10". The point stops the cut before it reaches
// the zeros of the whole part.
std::string Number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// One record being checked: its chunk, its path and its raw table.
struct RecordCheck {
    // The chunk, the table and the list are held by reference, so a RecordCheck must not outlive
    // them.
    const ChunkSource& chunk;
    std::string path;
    const ScopedLuaValue& table;
    std::vector<Diagnostic>& out;

    // An empty key reports the record itself; otherwise the key joins the path, as in
    // "Status.enemy[2]" and "hp" giving "Status.enemy[2].hp".
    void Fault(const std::string& key, const std::string& message) const {
        out.push_back(chunk.At(key.empty() ? path : path + "." + key, message));
    }
};

// A nil name passes here. A caller that requires one tests for it separately, as CheckChunk does
// for fullname.
void CheckName(const RecordCheck& check, const char* key, const ScopedLuaValue& value) {
    if (value.IsNil()) {
        return;
    }
    if (!value.IsString()) {
        check.Fault(key, std::string("is a ") + value.TypeName() + "; a name is a string");
        return;
    }
    // The length counts bytes, not characters, so a single two-byte character meets the minimum.
    const std::size_t length = value.String().size();
    if (length < kMinNameLength) {
        check.Fault(key, "is shorter than 2 bytes, so the built-in name would replace it");
    } else if (length > texttable::kNameLimit) {
        check.Fault(key, "takes " + std::to_string(length) + " bytes in Shift-JIS; at most " +
                             std::to_string(texttable::kNameLimit) + " fit");
    }
}

// Bit numbers of a race or stable-state word: one number or a list of numbers, each below `count`.
void CheckBits(const RecordCheck& check, const char* key, int count, const char* enumeration) {
    const ScopedLuaValue value = check.table.Field(key);
    const auto checkOne = [&](const ScopedLuaValue& bit, const std::string& where) {
        // `count` itself is already out of range, and a fraction such as 1.5 fails as well.
        if (!bit.IsIntegral() || bit.Number() < 0 || bit.Number() >= count) {
            check.Fault(where, "is no member of " + std::string(enumeration));
        }
    };
    if (value.IsNil()) {
        return;
    }
    if (!value.IsTable()) {
        checkOne(value, key);
        return;
    }
    // Lua lists start at 1, and the reported position does too: a bad second element of race
    // appears as "race[2]".
    for (std::size_t i = 1; i <= value.Length(); ++i) {
        checkOne(value.At(static_cast<int>(i)), std::string(key) + "[" + std::to_string(i) + "]");
    }
}

// Takes the field twice: the raw value shows a wrong type, while the parsed `growth` gives the
// curve and the limits to compare.
void CheckGrowth(const RecordCheck& check, const char* key, const GrowthSpec& growth) {
    const ScopedLuaValue value = check.table.Field(key);
    if (!value.IsNil() && !value.IsNumber() && !value.IsTable()) {
        check.Fault(
            key, std::string("is a ") + value.TypeName() + "; a number or {lo, hi, curve, cap} is expected");
    }
    if (growth.type >= eGrowthType::MaxGrowth) {
        check.Fault(key, "names growth curve " + std::to_string(growth.type) + ", no member of eGrowthType");
    }
    // A cap equal to the level-1 value is accepted; with lo 10, a cap of 10 passes and a cap of 5
    // is reported.
    if (growth.cap < growth.lo) {
        check.Fault(key, "has a cap below its level-1 value");
    }
}

void CheckDrops(const RecordCheck& check, const ActorRecord& record) {
    if (record.uniqueDropRate > 100) {
        check.Fault("unique_drop_rate", "is above 100 percent");
    }
    // Only this direction is a fault: rows beside a drop rate of 0 are not reported.
    if (record.uniqueDropRate > 0 && record.dropTable.empty()) {
        check.Fault("ItemDropTable", "holds no row although the record has a drop rate");
    }
    for (std::size_t i = 0; i < record.dropTable.size(); ++i) {
        const ActorDropRow& row = record.dropTable[i];
        const std::string key = "ItemDropTable[" + std::to_string(i + 1) + "]";
        // This must be decided before the kind is looked at: the branches below use the category
        // to ask for a kind count and to index kNames, which needs a value below MaxItem.
        const bool droppable = row.category < eItemCategory::MaxItem && row.category != eItemCategory::Trap &&
                               row.category != eItemCategory::Stair;
        if (!droppable) {
            check.Fault(key, "names item category " + std::to_string(row.category) + ", which cannot drop");
        } else if (row.kind >= GetItemKindCount(row.category)) {
            check.Fault(key, "names kind " + std::to_string(row.kind) + " of " +
                                 eItemCategory::kNames[row.category] + ", past its " +
                                 std::to_string(GetItemKindCount(row.category)) + " kinds");
        }
        if (row.weight == 0) {
            check.Fault(key, "has weight 0 and never drops");
        }
        // A lastFloor of 0 is exempt from the order test. First 5 with last 0 passes, first 5 with
        // last 3 is reported, and a first floor of 0 is reported whatever the last.
        if (row.firstFloor == 0 || (row.lastFloor != 0 && row.lastFloor < row.firstFloor)) {
            check.Fault(key, "has no floor it may drop on");
        }
        if (row.high < row.low) {
            check.Fault(key, "has a value range whose high end lies below its low end");
        }
    }
}

void CheckConditions(const RecordCheck& check) {
    const ScopedLuaValue conditions = check.table.Field("conditions");
    for (std::size_t i = 1; i <= conditions.Length(); ++i) {
        const ScopedLuaValue condition = conditions.At(static_cast<int>(i));
        if (!condition.IsIntegral() || condition.Number() < 0 ||
            condition.Number() >= static_cast<int>(eConditionType::MaxCondition)) {
            check.Fault("conditions[" + std::to_string(i) + "]", "is no member of eConditionType");
        }
    }
}

// `check.table` and `record` must describe the same rank, once raw and once parsed; CheckCategory
// pairs them.
void CheckRecord(const RecordCheck& check, const ActorRecord& record) {
    CheckName(check, "name", check.table.Field("name"));
    CheckBits(check, "race", eActorRace::MaxRace, "eActorRace");
    CheckBits(check, "stable", eStableState::MaxStableState, "eStableState");
    {
        const ScopedLuaValue texture = check.table.Field("texture");
        // Tested on the raw field, because the parsed number below can't show that a value was
        // ignored.
        if (!texture.IsNil() && !texture.IsIntegral()) {
            check.Fault("texture", "is no whole number and would be ignored");
        }
    }
    if (record.texture >= eActorTexType::MaxActorTex) {
        check.Fault("texture", "names image " + std::to_string(record.texture) +
                                   ", outside eActorTexType (0 .. " +
                                   std::to_string(eActorTexType::MaxActorTex - 1) + ")");
    }
    // Written as a negated range so that a NaN is reported too: each comparison with it is false.
    if (!(record.scaling > 0.0f && record.scaling <= 4.0f)) {
        check.Fault("scaling",
                    "is " + Number(record.scaling) + "; a drawing scale lies above 0 and at most 4");
    }
    const std::pair<const char*, const GrowthSpec*> growths[] = {
        {"hp", &record.hp},          {"pow", &record.pow},        {"atk", &record.atk}, {"def", &record.def},
        {"add_atk", &record.addAtk}, {"add_def", &record.addDef}, {"exp", &record.exp},
    };
    for (const auto& [key, growth] : growths) {
        CheckGrowth(check, key, *growth);
    }
    if (record.hp.lo == 0) {
        check.Fault("hp", "is 0 at level 1");
    }
    if (record.speed >= eSpeedType::MaxSpeedType) {
        check.Fault("spd", "is no member of eSpeedType");
    }
    if (record.dozingRate > 100) {
        check.Fault("dozing_rate", "is above 100 percent");
    }
    CheckDrops(check, record);
    CheckConditions(check);
}

// The records of one category table, which either lists one record per rank or is the only one.
int CheckCategory(const ChunkSource& chunk, const ScopedLuaValue& status, int category,
                  const std::vector<ActorRecord>& records, std::vector<Diagnostic>& out) {
    const ScopedLuaValue table = status.Field(kCategoryKeys[category]);
    const std::string path = std::string("Status.") + kCategoryKeys[category];
    if (table.IsNil()) {
        return 0;
    }
    if (!table.IsTable()) {
        out.push_back(chunk.At(
            path, std::string("is a ") + table.TypeName() + "; a record or a list of records is expected"));
        return 0;
    }
    // The first element decides the form. If it is a table, this is a list of ranks; if not, the
    // table itself is taken as the one record, and the reader must have made at least one record
    // of it.
    if (!table.At(1).IsTable()) {
        CheckRecord({chunk, path, table, out}, records.front());
        return 1;
    }
    // `rank` counts list positions and `next` the records read, since the reader leaves out
    // elements that are not tables. With {a, false, c}, c is reported as rank 3 but paired with
    // records[1], and the result is 2.
    std::size_t next = 0;
    for (std::size_t rank = 1; rank <= table.Length(); ++rank) {
        const ScopedLuaValue record = table.At(static_cast<int>(rank));
        const std::string rankPath = path + "[" + std::to_string(rank) + "]";
        if (!record.IsTable()) {
            out.push_back(chunk.At(rankPath, "is no record; the ranks after it move down"));
            continue;
        }
        CheckRecord({chunk, rankPath, record, out}, records[next++]);
    }
    return static_cast<int>(next);
}

// Gives the number of enemy ranks the list must reach, or 0 for a type that is not in the library.
// Positions count from 0: the type at kLibraryOrder[7] needs 2 ranks, the one at kLibraryOrder[8]
// needs 4.
int NeededEnemyRanks(int type) {
    for (std::size_t position = 0; position < kLibraryOrder.size(); ++position) {
        if (kLibraryOrder[position] == type) {
            const bool single = std::find(std::begin(kSingleRankPositions), std::end(kSingleRankPositions),
                                          position) != std::end(kSingleRankPositions);
            return single ? 2 : 4;
        }
    }
    return 0;
}

void CheckLibraryCharacter(const ChunkSource& chunk, int type, const ActorStatusChunk& status,
                           std::vector<Diagnostic>& out) {
    const int ranks = NeededEnemyRanks(type);
    if (ranks == 0) {
        return;
    }
    if (status.records[eActorCategory::Friend].empty()) {
        out.push_back(chunk.At("Status", "has no partner record, which the library's character needs"));
    }
    // Counts the records the reader produced, not the length of the Lua list.
    if (static_cast<int>(status.records[eActorCategory::Enemy].size()) < ranks) {
        out.push_back(chunk.At(
            "Status.enemy", "needs at least " + std::to_string(ranks) + " ranks for the library's preview"));
    }
}

void CheckChunk(SourcePackage& package, lua_State* L, int type, std::vector<Diagnostic>& out,
                DataSetCounts& counts) {
    const ChunkSource& chunk = package.Chunk(type);
    // Type numbers below 10 get a leading zero, so type 7 expects a name beginning "07_".
    const std::string expected =
        (type < 10 ? "0" : "") + std::to_string(type) + "_" + eActorType::kNames[type] + ".lua";
    // The slash makes the whole file name match; without it "107_x.lua" would pass for "07_x.lua".
    // A wrong name is reported, but the chunk is still checked.
    if (!chunk.file.ends_with("/" + expected)) {
        out.push_back({chunk.file, 0,
                       "entry " + std::to_string(type) + " holds actor type " + eActorType::kNames[type] +
                           " and is named " + expected});
    }
    // Without this, a chunk that never sets Status would be checked against the table of the type
    // before it.
    lua_pushnil(L);
    lua_setglobal(L, "Status");
    if (!package.Run(L, type, out)) {
        return;
    }
    const ScopedLuaValue status = ScopedLuaValue::Global(L, "Status");
    if (!status.IsTable()) {
        out.push_back(chunk.At("Status", "is missing; every actor type has its records"));
        return;
    }
    // The chunk's own race, stable and fullname fields go through the record checks, with "Status"
    // as their path.
    const RecordCheck chunkDefaults{chunk, "Status", status, out};
    CheckBits(chunkDefaults, "race", eActorRace::MaxRace, "eActorRace");
    CheckBits(chunkDefaults, "stable", eStableState::MaxStableState, "eStableState");
    const ActorStatusChunk records = ReadActorStatus(status, type);
    int total = 0;
    for (int category = 0; category < ActorDatabase::kCategoryCount; ++category) {
        total += CheckCategory(chunk, status, category, records.records[category], out);
    }
    if (total == 0) {
        out.push_back(chunk.At("Status", "holds no record in any category"));
    }
    CheckName(chunkDefaults, "fullname", status.Field("fullname"));
    if (status.Field("fullname").IsNil()) {
        out.push_back(chunk.At("Status", "has no fullname"));
    }
    CheckLibraryCharacter(chunk, type, records, out);
    // A type counts once, and only if at least one of its categories holds a record.
    counts.actorRecords += total;
    counts.actorTypes += total > 0 ? 1 : 0;
}

}  // namespace

void CheckActorPackage(SourcePackage& package, lua_State* L, std::vector<Diagnostic>& out,
                       DataSetCounts& counts) {
    if (package.ChunkCount() != ActorDatabase::kTypeCount) {
        out.push_back({package.Name(), 0,
                       "holds " + std::to_string(package.ChunkCount()) +
                           " chunks; one per actor type (93) is expected"});
    }
    // The smaller count bounds the loop: with 95 chunks the last two are not checked, and with 90
    // the loop ends at type 89.
    for (int type = 0; type < std::min(package.ChunkCount(), ActorDatabase::kTypeCount); ++type) {
        CheckChunk(package, L, type, out, counts);
    }
}

}  // namespace datacheck
