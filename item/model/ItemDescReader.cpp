/*
 * Turns the Lua "Desc" table of one item category into catalogue rows, with one ReadDescRows
 * overload per row type. Each overload first resets `rows` to `count` default rows, then
 * ForEachRow hands it the Lua rows one by one with their path and zero-based kind, and the small
 * readers fill in the fields. The path grows with each nested table, so RequireTable can name the
 * exact entry when it throws. A wrong table stops the read and leaves `rows` partly filled, while
 * a seal position that names no seal is only noted in `dropped`.
 */
#include "item/model/ItemDescReader.h"

#include <string>

#include "script/ScopedLuaValue.h"
#include "script/enums/OrbType.h"

namespace {

// These counts bound how far each seal list is read: entries past them are ignored, and absent
// positions within them are skipped.
constexpr int kLevelSealPositions = 16;
constexpr int kInnateSealPositions = 3;
constexpr int kAbilityPositions = 10;
constexpr int kConsumableSealPositions = 3;
constexpr int kExcludedSealPositions = 4;

// The path of the entry at an index or key, in Lua notation.
std::string At(const std::string& path, int index) {
    // At("Desc.Ranks", 3) gives "Desc.Ranks[3]". The indices shown are Lua's, counted from 1, so
    // that path belongs to kind 2.
    return path + "[" + std::to_string(index) + "]";
}

// Must run on a nested value before its entries are read, so that a fault is reported with its
// path.
void RequireTable(const ScopedLuaValue& value, const std::string& path) {
    if (value.IsTable()) {
        return;
    }
    // The text continues the path: a nil entry reads "is missing where a table is expected", any
    // other value is named by its type.
    const std::string found = value.IsNil() ? "missing" : std::string("a ") + value.TypeName();
    throw DescFormatError({path, "is " + found + " where a table is expected"});
}

// The Lua number conversion of the entry, truncated into the field's width.
template <typename T>
T NumberAt(const ScopedLuaValue& table, int index) {
    // The entry's type is not checked and no path is passed in, so a wrong number cannot be
    // reported by place as a wrong table is.
    return TruncateToField<T>(table.At(index).Number());
}

// A seal position: a number naming a seal is kept; anything else, an absent position included,
// names no seal (absent ones are not even reported).
void AddSeal(const ScopedLuaValue& value, const std::string& path, std::vector<std::uint16_t>& seals,
             std::vector<DroppedSeal>& dropped) {
    if (value.IsNil()) {
        return;
    }
    const bool isNumber = value.IsNumber();
    // The range test below uses the truncated 16-bit value, the same one that is stored. It is
    // unsigned, so no lower bound is needed.
    const std::uint16_t seal = TruncateToField<std::uint16_t>(value.Number());
    if (isNumber && seal < eOrbType::MaxOrb) {
        seals.push_back(seal);
        return;
    }
    // Records the number as the table held it, before truncation, so the report shows what was
    // written there.
    dropped.push_back({path, isNumber, value.Number()});
}

// Positions 1 .. count of the table at `path`, which must be a table.
std::vector<std::uint16_t> ReadSealPositions(const ScopedLuaValue& table, const std::string& path, int count,
                                             std::vector<DroppedSeal>& dropped) {
    RequireTable(table, path);
    std::vector<std::uint16_t> seals;
    for (int i = 1; i <= count; ++i) {
        // Skipped positions leave no gap: {5, nil, 7} read over three positions gives {5, 7}. An
        // index in the result is therefore not the Lua position; only the path keeps that.
        AddSeal(table.At(i), At(path, i), seals, dropped);
    }
    return seals;
}

// A level-seal position: {seal, level}, or a bare seal gained at level 0.
void AddLevelSeal(const ScopedLuaValue& value, const std::string& path, std::vector<LevelSeal>& seals,
                  std::vector<DroppedSeal>& dropped) {
    // A scratch list of at most one entry lets AddSeal do the check and the reporting. If it stays
    // empty, the position was absent or dropped and its level is discarded with it. {12, 5} gives
    // seal 12 at level 5, a bare 12 gives seal 12 at level 0.
    std::vector<std::uint16_t> seal;
    std::uint16_t level = 0;
    if (value.IsTable()) {
        AddSeal(value.At(1), At(path, 1), seal, dropped);
        level = NumberAt<std::uint16_t>(value, 2);
    } else {
        AddSeal(value, path, seal, dropped);
    }
    if (!seal.empty()) {
        seals.push_back({seal.front(), level});
    }
}

// {{first, {A, R, G, B}}, {third}}: the colour packs the four numbers' low bytes, A on top.
StrikeLook ReadLook(const ScopedLuaValue& look, const std::string& path) {
    RequireTable(look, path);
    StrikeLook result;
    const ScopedLuaValue head = look.At(1);
    RequireTable(head, At(path, 1));
    result.first = NumberAt<std::int32_t>(head, 1);
    {
        const ScopedLuaValue argb = head.At(2);
        RequireTable(argb, At(At(path, 1), 2));
        for (int i = 1; i <= 4; ++i) {
            // Each step moves the earlier bytes up by eight bits, so {255, 16, 32, 48} ends as
            // 0xFF102030.
            result.colour = (result.colour << 8) | NumberAt<std::uint8_t>(argb, i);
        }
    }
    const ScopedLuaValue tail = look.At(2);
    RequireTable(tail, At(path, 2));
    result.third = NumberAt<std::int32_t>(tail, 1);
    return result;
}

// A stage is purely positional, so a column added in the middle of the Lua row shifts every number
// after it. Positions 6, 7, 10 and 11 must be tables; the others are read as plain numbers.
WeaponRankDesc ReadStage(const ScopedLuaValue& stage, const std::string& path,
                         std::vector<DroppedSeal>& dropped) {
    RequireTable(stage, path);
    WeaponRankDesc result;
    // The one-byte fields keep only the low byte of the number: 300 would be stored as 44.
    result.baseAttack = NumberAt<std::uint8_t>(stage, 1);
    result.baseCorrectionLimit = NumberAt<std::uint8_t>(stage, 2);
    result.baseSealCapacity = NumberAt<std::uint8_t>(stage, 3);
    result.buyPrice = NumberAt<std::uint32_t>(stage, 4);
    result.sellPrice = NumberAt<std::uint32_t>(stage, 5);
    {
        const ScopedLuaValue levelSeals = stage.At(6);
        RequireTable(levelSeals, At(path, 6));
        for (int i = 1; i <= kLevelSealPositions; ++i) {
            AddLevelSeal(levelSeals.At(i), At(At(path, 6), i), result.levelSeals, dropped);
        }
    }
    result.innateSeals = ReadSealPositions(stage.At(7), At(path, 7), kInnateSealPositions, dropped);
    result.weaponFlags = NumberAt<std::uint8_t>(stage, 8);
    result.spriteId = NumberAt<std::int32_t>(stage, 9);
    result.swingLook = ReadLook(stage.At(10), At(path, 10));
    result.strikeLook = ReadLook(stage.At(11), At(path, 11));
    // Only 1 switches it on; 0 or 2 leave it off. The test follows the truncation to a byte, so
    // 257 counts as 1 too.
    result.glint = NumberAt<std::uint8_t>(stage, 12) == 1;
    return result;
}

// {buy, sell} at position 1 of a row.
void ReadPrices(const ScopedLuaValue& row, const std::string& path, std::uint32_t& buy, std::uint32_t& sell) {
    // Serves the row types that nest their two prices in a table; weapon stages, amulets and
    // consumables keep theirs as plain numbers.
    const ScopedLuaValue prices = row.At(1);
    RequireTable(prices, At(path, 1));
    buy = NumberAt<std::uint32_t>(prices, 1);
    sell = NumberAt<std::uint32_t>(prices, 2);
}

// Calls read(row, path, kind) for the rows 1 .. count of the table at `path`: the table and every
// row must be tables.
template <typename Read>
void ForEachRow(const ScopedLuaValue& table, const std::string& path, int count, Read read) {
    RequireTable(table, path);
    for (int k = 1; k <= count; ++k) {
        const std::string rowPath = At(path, k);
        const ScopedLuaValue row = table.At(k);
        RequireTable(row, rowPath);
        // The Lua row k becomes kind k - 1, which the callbacks use directly as an index, so
        // `rows` must already hold `count` entries.
        read(row, rowPath, k - 1);
    }
}

}  // namespace

void ReadDescRows(const ScopedLuaValue& desc, int count, std::vector<DroppedSeal>& dropped,
                  std::vector<WeaponDesc>& rows) {
    // Fresh default rows also empty each `ranks` list, which the second pass only appends to.
    rows.assign(count, WeaponDesc{});
    ForEachRow(desc, "Desc", count, [&](const ScopedLuaValue& row, const std::string&, int kind) {
        rows[kind].pricePerLevel = NumberAt<std::uint16_t>(row, 1);
        rows[kind].pricePerCorrection = NumberAt<std::uint16_t>(row, 2);
    });
    // The first pass has already established that `desc` is a table, so its named field can be
    // looked up here. Rows and named sub-tables share that one table.
    ForEachRow(desc.Field("Ranks"), "Desc.Ranks", count,
               [&](const ScopedLuaValue& stages, const std::string& path, int kind) {
                   // The number of stages is taken from the table itself and may differ between
                   // kinds. A fault in the second stage of kind 2 is reported under
                   // "Desc.Ranks[3][2]".
                   for (std::size_t s = 1; s <= stages.Length(); ++s) {
                       const int stage = static_cast<int>(s);
                       rows[kind].ranks.push_back(ReadStage(stages.At(stage), At(path, stage), dropped));
                   }
               });
}

void ReadDescRows(const ScopedLuaValue& desc, int count, std::vector<DroppedSeal>& dropped,
                  std::vector<AmuletDesc>& rows) {
    rows.assign(count, AmuletDesc{});
    ForEachRow(desc, "Desc", count, [&](const ScopedLuaValue& row, const std::string& path, int kind) {
        rows[kind].sealCapacity = NumberAt<std::uint8_t>(row, 1);
        // This seal list is read to its own length, not to a fixed number of positions.
        const ScopedLuaValue initial = row.At(2);
        rows[kind].initialSeals =
            ReadSealPositions(initial, At(path, 2), static_cast<int>(initial.Length()), dropped);
    });
    ForEachRow(desc.Field("Price"), "Desc.Price", count,
               [&](const ScopedLuaValue& price, const std::string&, int kind) {
                   rows[kind].buyPrice = NumberAt<std::uint32_t>(price, 1);
                   rows[kind].sellPrice = NumberAt<std::uint32_t>(price, 2);
               });
    // Here the row itself is the list. Its entries pass the same check as seals, so an ability
    // that names no seal is dropped.
    ForEachRow(desc.Field("Abilities"), "Desc.Abilities", count,
               [&](const ScopedLuaValue& abilities, const std::string& path, int kind) {
                   rows[kind].abilities = ReadSealPositions(abilities, path, kAbilityPositions, dropped);
               });
}

void ReadDescRows(const ScopedLuaValue& desc, int count, std::vector<DroppedSeal>& dropped,
                  std::vector<ConsumableDesc>& rows) {
    rows.assign(count, ConsumableDesc{});
    ForEachRow(desc, "Desc", count, [&](const ScopedLuaValue& row, const std::string& path, int kind) {
        rows[kind].seals = ReadSealPositions(row.At(1), At(path, 1), kConsumableSealPositions, dropped);
        rows[kind].buyPrice = NumberAt<std::uint32_t>(row, 2);
        rows[kind].sellPrice = NumberAt<std::uint32_t>(row, 3);
        rows[kind].useFlags = NumberAt<std::uint32_t>(row, 4);
    });
}

void ReadDescRows(const ScopedLuaValue& desc, int count, std::vector<DroppedSeal>& dropped,
                  std::vector<SukimaDesc>& rows) {
    rows.assign(count, SukimaDesc{});
    ForEachRow(desc, "Desc", count, [&](const ScopedLuaValue& row, const std::string& path, int kind) {
        ReadPrices(row, path, rows[kind].buyPrice, rows[kind].sellPrice);
        {
            // These two are 16-bit fields, unlike the 32-bit prices read just above.
            const ScopedLuaValue perCapacity = row.At(2);
            RequireTable(perCapacity, At(path, 2));
            rows[kind].buyPerCapacity = NumberAt<std::uint16_t>(perCapacity, 1);
            rows[kind].sellPerCapacity = NumberAt<std::uint16_t>(perCapacity, 2);
        }
        rows[kind].seals = ReadSealPositions(row.At(3), At(path, 3), kConsumableSealPositions, dropped);
        rows[kind].sukimaFlags = NumberAt<std::uint32_t>(row, 4);
    });
}

void ReadDescRows(const ScopedLuaValue& desc, int count, std::vector<DroppedSeal>& dropped,
                  std::vector<OrbDesc>& rows) {
    rows.assign(count, OrbDesc{});
    ForEachRow(desc, "Desc", count, [&](const ScopedLuaValue& row, const std::string& path, int kind) {
        ReadPrices(row, path, rows[kind].buyPrice, rows[kind].sellPrice);
        // IItemImpl::IsSealBlocked consults this list and the stack limit when a seal is to be
        // added; a limit of 0 means no limit there.
        rows[kind].excludedSeals = ReadSealPositions(row.At(2), At(path, 2), kExcludedSealPositions, dropped);
        rows[kind].stackLimit = NumberAt<std::uint16_t>(row, 3);
        rows[kind].orbFlags = NumberAt<std::uint16_t>(row, 4);
    });
}

// The list of dropped seals stays unnamed because this layout has no seal positions; the parameter
// keeps the call the same for every row type.
void ReadDescRows(const ScopedLuaValue& desc, int count, std::vector<DroppedSeal>&,
                  std::vector<OtherDesc>& rows) {
    rows.assign(count, OtherDesc{});
    ForEachRow(desc, "Desc", count, [&](const ScopedLuaValue& row, const std::string& path, int kind) {
        ReadPrices(row, path, rows[kind].buyPrice, rows[kind].sellPrice);
        rows[kind].useFlags = NumberAt<std::uint32_t>(row, 2);
    });
}
