#pragma once
// The fake names of the six unidentifiable families (amulets by shape, drugs by colour, cards by
// creature, tags by paper, gap containers by look, seals by element), Shift-JIS.

#include <span>

// Indexed by identification group: 55, 60, 45, 25, 37 and 154 names.
extern const std::span<const char* const> kUnidentifiedNamePools[6];
