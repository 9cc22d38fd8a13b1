/*
 * Loads the actor records by running one script chunk per type, and answers lookups from them. The
 * lists lie in one flat array, indexed by type * kCategoryCount + category. Lookups that find no
 * record return the fallback, so callers get a usable reference even before loading. Loading
 * clears the lists first, so a record reference must not be kept across Load or Clear.
 */
#include "actor/ActorDatabase.h"

#include <algorithm>
#include <string_view>

#include "actor/ActorStatusReader.h"
#include "script/ScopedLuaValue.h"
#include "script/ScriptManager.h"
#include "script/ScriptPackage.h"
#include "script/enums/ActorEnums.h"
#include "talos/System/Singleton.h"

namespace {

constexpr const char* kStatusGlobal = "Status";
constexpr int kSuffixFromLevel = 2;
constexpr int kExtraLevel = 100;

ActorRecord MakeFallbackRecord() {
    ActorRecord record;
    record.texture = 1;
    record.name = "？？？";
    return record;
}

// A chunk that sets no "Status" must not leave the previous type's table behind.
void ClearGlobal(lua_State* L, const char* name) {
    lua_pushstring(L, name);
    lua_pushnil(L);
    // This pops the name and the nil, leaving the stack as it was, and runs no metamethod of the
    // globals table.
    lua_rawset(L, LUA_GLOBALSINDEX);
}

// At t = 0.5 the curves give 0.5, 0.25, 0.75 and 0.5 in this order. An unknown type gives 0, which
// holds the value at lo.
float Interpolate(float t, int type) {
    switch (type) {
        case eGrowthType::Linear:
            return t;
        case eGrowthType::InvCos:
            return t * t;
        case eGrowthType::Sin:
            return t * (2.0f - t);
        case eGrowthType::Hermite:
            return t * t * (3.0f - 2.0f * t);
        default:
            return 0.0f;
    }
}

}  // namespace

ActorDatabase& ActorDatabase::Instance() {
    return *Talos::System::singleton<ActorDatabase>::GetInstance();
}

ActorDatabase::ActorDatabase() : fallback_(MakeFallbackRecord()) {}

bool ActorDatabase::Load(Talos::FileArchiver::TaArchiveManager* parent, ScriptManager& scripts) {
    Clear();
    Talos::FileArchiver::TaArchiveManager package;
    if (!OpenScriptPackage(package, kPackageName, parent)) {
        return false;
    }
    lua_State* L = scripts.GetState();
    for (int type = 0; type < kTypeCount; ++type) {
        if (L == nullptr) {
            return false;
        }
        ClearGlobal(L, kStatusGlobal);
        if (!RunScriptPackageEntry(scripts, package, static_cast<std::uint32_t>(type))) {
            return false;
        }
        const ScopedLuaValue status = ScopedLuaValue::Global(L, kStatusGlobal);
        // A chunk without a Status table is no failure: the type's lists stay empty, its lookups
        // get the fallback, and loading goes on.
        if (!status.IsTable()) {
            continue;
        }
        ActorStatusChunk chunk = ReadActorStatus(status, type);
        for (int category = 0; category < kCategoryCount; ++category) {
            records_[type * kCategoryCount + category] = std::move(chunk.records[category]);
        }
        fullNames_[type] = std::move(chunk.fullName);
    }
    return true;
}

void ActorDatabase::Clear() {
    for (std::vector<ActorRecord>& list : records_) {
        list.clear();
    }
    for (std::string& name : fullNames_) {
        name.clear();
    }
}

bool ActorDatabase::InRange(int type, int category) {
    return type >= 0 && type < kTypeCount && category >= 0 && category < kCategoryCount;
}

const ActorRecord& ActorDatabase::GetRecord(int type, int category, int rank) const {
    if (!InRange(type, category)) {
        return fallback_;
    }
    const std::vector<ActorRecord>& list = records_[type * kCategoryCount + category];
    if (list.empty()) {
        return fallback_;
    }
    // Tested before the cast below, which would turn a negative rank into a huge one and pick the
    // last record instead of the first.
    if (rank < 0) {
        return list.front();
    }
    return static_cast<std::size_t>(rank) < list.size() ? list[rank] : list.back();
}

int ActorDatabase::GetRankCount(int type, int category) const {
    return InRange(type, category) ? static_cast<int>(records_[type * kCategoryCount + category].size()) : 0;
}

const std::string& ActorDatabase::GetFullName(int type) const {
    static const std::string kNone;
    return type >= 0 && type < kTypeCount ? fullNames_[type] : kNone;
}

// Only the upper end is clamped; a negative type yields the empty name.
std::string HiddenEnemyFullName(int type) {
    return ActorDatabase::Instance().GetFullName(std::min(type, ActorDatabase::kTypeCount - 1));
}

// With lo 10, hi 108 and level 50, t is 0.5: Linear gives 59, while InvCos gives 34.5, cut to 34.
// The cap applies after the cut, and the early return bypasses it. Above level 99 t exceeds 1, so
// the curve runs on past hi until the cap stops it.
int ActorDatabase::GrowthValue(int level, const GrowthSpec& growth) {
    if (level == 0 || growth.lo == growth.hi) {
        return growth.lo;
    }
    const float t = static_cast<float>(level - 1) / 98.0f;
    const float span = static_cast<float>(growth.hi) - static_cast<float>(growth.lo);
    const float value = static_cast<float>(growth.lo) + span * Interpolate(t, growth.type);
    const int truncated = static_cast<int>(value);
    return truncated < growth.cap ? truncated : growth.cap;
}

void ActorDatabase::GetDisplayName(int type, std::string& name, int category, int rank, int level) const {
    name = GetRecord(type, category, rank).name;
    const bool hostile = category == eActorCategory::Enemy || category == eActorCategory::Boss;
    if (!hostile || level < kSuffixFromLevel) {
        return;
    }
    // Level 5 appends "5" to the name; level 150 appends "EX" without the number.
    name += level >= kExtraLevel ? std::string("EX") : std::to_string(level);
}

std::optional<ActorDropRow> ActorDatabase::PickDrop(int type, int category, int rank,
                                                    const DropContext& context) const {
    const ActorRecord& record = GetRecord(type, category, rank);
    // The drop rate is only tested for zero here; its percentage is not rolled.
    if (record.uniqueDropRate == 0 || record.dropTable.empty() || context.random == nullptr) {
        return std::nullopt;
    }
    // Both passes below must use this same filter, or the roll would not match the total.
    const auto counts = [&](const ActorDropRow& row) {
        if (context.floorNumber < row.firstFloor) {
            return false;
        }
        if ((row.lastFloor != 0 && row.lastFloor < context.floorNumber) || row.rarity > context.highestRarity) {
            return false;
        }
        return !context.isItemUnavailable || !context.isItemUnavailable(row.category, row.kind);
    };
    std::uint32_t total = 0;
    for (const ActorDropRow& row : record.dropTable) {
        total += counts(row) ? row.weight : 0;
    }
    // Also keeps the modulo below from dividing by zero.
    if (total == 0) {
        return std::nullopt;
    }
    // With weights 10, 30 and 20 and the second row barred, the total is 30. A roll of 12 passes
    // the first row, leaving 2, skips the barred one, and picks the third. A row of weight 0
    // cannot be picked, as no unsigned roll is below 0.
    std::uint32_t roll = context.random->Next() % total;
    for (const ActorDropRow& row : record.dropTable) {
        const std::uint32_t weight = counts(row) ? row.weight : 0;
        if (roll < weight) {
            return row;
        }
        roll -= weight;
    }
    // Reached only if isItemUnavailable answers differently in the second pass, since the roll is
    // below the total.
    return std::nullopt;
}
