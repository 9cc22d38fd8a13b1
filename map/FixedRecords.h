#pragma once
// The records of a fixed floor's text grids (its level elements, room masks and tile layers): Base64
// text of 16-byte records, one per cell in index order, each four little-endian 32-bit words w0 … w3.
// w0 is the presence flag; what w2 and w3 hold depends on the grid.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

using FixedRecord = std::array<std::uint32_t, 4>;
inline constexpr int kFixedRecordSize = 16;

// The whole records the text decodes to (a last partial record is dropped).
std::vector<FixedRecord> DecodeFixedRecords(std::string_view text);
