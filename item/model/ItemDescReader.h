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

// Fills `rows` with the first `count` rows of the layout of its row type; seal positions that name
// no seal go to `dropped` (the other items have none). Each raises DescFormatError on a malformed
// table.
void ReadDescRows(const ScopedLuaValue& desc, int count, std::vector<DroppedSeal>& dropped,
                  std::vector<WeaponDesc>& rows);
void ReadDescRows(const ScopedLuaValue& desc, int count, std::vector<DroppedSeal>& dropped,
                  std::vector<AmuletDesc>& rows);
void ReadDescRows(const ScopedLuaValue& desc, int count, std::vector<DroppedSeal>& dropped,
                  std::vector<ConsumableDesc>& rows);
void ReadDescRows(const ScopedLuaValue& desc, int count, std::vector<DroppedSeal>& dropped,
                  std::vector<SukimaDesc>& rows);
void ReadDescRows(const ScopedLuaValue& desc, int count, std::vector<DroppedSeal>& dropped,
                  std::vector<OrbDesc>& rows);
void ReadDescRows(const ScopedLuaValue& desc, int count, std::vector<DroppedSeal>& dropped,
                  std::vector<OtherDesc>& rows);
