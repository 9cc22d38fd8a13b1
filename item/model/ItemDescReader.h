#pragma once
// Reading of the "Desc" table of one item category into catalogue rows. The reader walks the table
// raw and checks every nested table it indexes, so a malformed table is refused with the place of
// its fault instead of raising a Lua error.

#include <stdexcept>
#include <vector>

#include "item/model/ItemCatalogue.h"

class ScopedLuaValue;

// A "Desc" table that lacks a row or a nested table, or holds another value where one is expected.
class DescFormatError : public std::runtime_error {
public:
    DescFormatError(DescFault fault) : std::runtime_error(fault.path + ": " + fault.message), fault_(fault) {}
    const DescFault& Fault() const { return fault_; }

private:
    DescFault fault_;
};

// The first `count` rows of each layout; seal positions that name no seal go to `dropped`. Each
// raises DescFormatError on a malformed table.
std::vector<WeaponDesc> ReadEquipmentDescs(const ScopedLuaValue& desc, int count,
                                           std::vector<DroppedSeal>& dropped);
std::vector<AmuletDesc> ReadAmuletDescs(const ScopedLuaValue& desc, int count,
                                        std::vector<DroppedSeal>& dropped);
std::vector<ConsumableDesc> ReadConsumableDescs(const ScopedLuaValue& desc, int count,
                                                std::vector<DroppedSeal>& dropped);
std::vector<SukimaDesc> ReadSukimaDescs(const ScopedLuaValue& desc, int count,
                                        std::vector<DroppedSeal>& dropped);
std::vector<OrbDesc> ReadOrbDescs(const ScopedLuaValue& desc, int count, std::vector<DroppedSeal>& dropped);
std::vector<OtherDesc> ReadOtherDescs(const ScopedLuaValue& desc, int count);
