#include "item/model/ItemDescReader.h"

#include <string>

#include "script/ScopedLuaValue.h"
#include "script/enums/OrbType.h"

namespace {

constexpr int kLevelSealPositions = 16;
constexpr int kInnateSealPositions = 3;
constexpr int kAbilityPositions = 10;
constexpr int kConsumableSealPositions = 3;
constexpr int kExcludedSealPositions = 4;

// The path of the entry at an index or key, in Lua notation.
std::string At(const std::string& path, int index) {
    return path + "[" + std::to_string(index) + "]";
}

void RequireTable(const ScopedLuaValue& value, const std::string& path) {
    if (value.IsTable()) {
        return;
    }
    const std::string found = value.IsNil() ? "missing" : std::string("a ") + value.TypeName();
    throw DescFormatError({path, "is " + found + " where a table is expected"});
}

// The Lua number conversion of the entry, truncated into the field's width.
template <typename T>
T NumberAt(const ScopedLuaValue& table, int index) {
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
    const std::uint16_t seal = TruncateToField<std::uint16_t>(value.Number());
    if (isNumber && seal < eOrbType::MaxOrb) {
        seals.push_back(seal);
        return;
    }
    dropped.push_back({path, isNumber, value.Number()});
}

// Positions 1 .. count of the table at `path`, which must be a table.
std::vector<std::uint16_t> ReadSealPositions(const ScopedLuaValue& table, const std::string& path, int count,
                                             std::vector<DroppedSeal>& dropped) {
    RequireTable(table, path);
    std::vector<std::uint16_t> seals;
    for (int i = 1; i <= count; ++i) {
        AddSeal(table.At(i), At(path, i), seals, dropped);
    }
    return seals;
}

// A level-seal position: {seal, level}, or a bare seal gained at level 0.
void AddLevelSeal(const ScopedLuaValue& value, const std::string& path, std::vector<LevelSeal>& seals,
                  std::vector<DroppedSeal>& dropped) {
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
            result.colour = (result.colour << 8) | NumberAt<std::uint8_t>(argb, i);
        }
    }
    const ScopedLuaValue tail = look.At(2);
    RequireTable(tail, At(path, 2));
    result.third = NumberAt<std::int32_t>(tail, 1);
    return result;
}

WeaponRankDesc ReadStage(const ScopedLuaValue& stage, const std::string& path,
                         std::vector<DroppedSeal>& dropped) {
    RequireTable(stage, path);
    WeaponRankDesc result;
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
    return result;
}

// {buy, sell} at position 1 of a row.
void ReadPrices(const ScopedLuaValue& row, const std::string& path, std::uint32_t& buy, std::uint32_t& sell) {
    const ScopedLuaValue prices = row.At(1);
    RequireTable(prices, At(path, 1));
    buy = NumberAt<std::uint32_t>(prices, 1);
    sell = NumberAt<std::uint32_t>(prices, 2);
}

}  // namespace

std::vector<WeaponDesc> ReadEquipmentDescs(const ScopedLuaValue& desc, int count,
                                           std::vector<DroppedSeal>& dropped) {
    RequireTable(desc, "Desc");
    std::vector<WeaponDesc> rows(count);
    for (int k = 1; k <= count; ++k) {
        const ScopedLuaValue row = desc.At(k);
        RequireTable(row, At("Desc", k));
        rows[k - 1].pricePerLevel = NumberAt<std::uint16_t>(row, 1);
        rows[k - 1].pricePerCorrection = NumberAt<std::uint16_t>(row, 2);
    }
    const ScopedLuaValue ranks = desc.Field("Ranks");
    RequireTable(ranks, "Desc.Ranks");
    for (int k = 1; k <= count; ++k) {
        const std::string path = At("Desc.Ranks", k);
        const ScopedLuaValue stages = ranks.At(k);
        RequireTable(stages, path);
        for (std::size_t s = 1; s <= stages.Length(); ++s) {
            const int stage = static_cast<int>(s);
            rows[k - 1].ranks.push_back(ReadStage(stages.At(stage), At(path, stage), dropped));
        }
    }
    return rows;
}

std::vector<AmuletDesc> ReadAmuletDescs(const ScopedLuaValue& desc, int count,
                                        std::vector<DroppedSeal>& dropped) {
    RequireTable(desc, "Desc");
    std::vector<AmuletDesc> rows(count);
    for (int k = 1; k <= count; ++k) {
        const std::string path = At("Desc", k);
        const ScopedLuaValue row = desc.At(k);
        RequireTable(row, path);
        rows[k - 1].sealCapacity = NumberAt<std::uint8_t>(row, 1);
        const ScopedLuaValue initial = row.At(2);
        rows[k - 1].initialSeals =
            ReadSealPositions(initial, At(path, 2), static_cast<int>(initial.Length()), dropped);
    }
    {
        const ScopedLuaValue prices = desc.Field("Price");
        RequireTable(prices, "Desc.Price");
        for (int k = 1; k <= count; ++k) {
            const ScopedLuaValue price = prices.At(k);
            RequireTable(price, At("Desc.Price", k));
            rows[k - 1].buyPrice = NumberAt<std::uint32_t>(price, 1);
            rows[k - 1].sellPrice = NumberAt<std::uint32_t>(price, 2);
        }
    }
    const ScopedLuaValue abilities = desc.Field("Abilities");
    RequireTable(abilities, "Desc.Abilities");
    for (int k = 1; k <= count; ++k) {
        rows[k - 1].abilities =
            ReadSealPositions(abilities.At(k), At("Desc.Abilities", k), kAbilityPositions, dropped);
    }
    return rows;
}

std::vector<ConsumableDesc> ReadConsumableDescs(const ScopedLuaValue& desc, int count,
                                                std::vector<DroppedSeal>& dropped) {
    RequireTable(desc, "Desc");
    std::vector<ConsumableDesc> rows(count);
    for (int k = 1; k <= count; ++k) {
        const std::string path = At("Desc", k);
        const ScopedLuaValue row = desc.At(k);
        RequireTable(row, path);
        rows[k - 1].seals = ReadSealPositions(row.At(1), At(path, 1), kConsumableSealPositions, dropped);
        rows[k - 1].buyPrice = NumberAt<std::uint32_t>(row, 2);
        rows[k - 1].sellPrice = NumberAt<std::uint32_t>(row, 3);
        rows[k - 1].useFlags = NumberAt<std::uint32_t>(row, 4);
    }
    return rows;
}

std::vector<SukimaDesc> ReadSukimaDescs(const ScopedLuaValue& desc, int count,
                                        std::vector<DroppedSeal>& dropped) {
    RequireTable(desc, "Desc");
    std::vector<SukimaDesc> rows(count);
    for (int k = 1; k <= count; ++k) {
        const std::string path = At("Desc", k);
        const ScopedLuaValue row = desc.At(k);
        RequireTable(row, path);
        ReadPrices(row, path, rows[k - 1].buyPrice, rows[k - 1].sellPrice);
        {
            const ScopedLuaValue perCapacity = row.At(2);
            RequireTable(perCapacity, At(path, 2));
            rows[k - 1].buyPerCapacity = NumberAt<std::uint16_t>(perCapacity, 1);
            rows[k - 1].sellPerCapacity = NumberAt<std::uint16_t>(perCapacity, 2);
        }
        rows[k - 1].seals = ReadSealPositions(row.At(3), At(path, 3), kConsumableSealPositions, dropped);
        rows[k - 1].sukimaFlags = NumberAt<std::uint32_t>(row, 4);
    }
    return rows;
}

std::vector<OrbDesc> ReadOrbDescs(const ScopedLuaValue& desc, int count, std::vector<DroppedSeal>& dropped) {
    RequireTable(desc, "Desc");
    std::vector<OrbDesc> rows(count);
    for (int k = 1; k <= count; ++k) {
        const std::string path = At("Desc", k);
        const ScopedLuaValue row = desc.At(k);
        RequireTable(row, path);
        ReadPrices(row, path, rows[k - 1].buyPrice, rows[k - 1].sellPrice);
        rows[k - 1].excludedSeals =
            ReadSealPositions(row.At(2), At(path, 2), kExcludedSealPositions, dropped);
        rows[k - 1].stackLimit = NumberAt<std::uint16_t>(row, 3);
        rows[k - 1].orbFlags = NumberAt<std::uint16_t>(row, 4);
    }
    return rows;
}

std::vector<OtherDesc> ReadOtherDescs(const ScopedLuaValue& desc, int count) {
    RequireTable(desc, "Desc");
    std::vector<OtherDesc> rows(count);
    for (int k = 1; k <= count; ++k) {
        const std::string path = At("Desc", k);
        const ScopedLuaValue row = desc.At(k);
        RequireTable(row, path);
        ReadPrices(row, path, rows[k - 1].buyPrice, rows[k - 1].sellPrice);
        rows[k - 1].useFlags = NumberAt<std::uint32_t>(row, 2);
    }
    return rows;
}
