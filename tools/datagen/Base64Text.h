#pragma once
// Base64 (RFC 4648 alphabet, '=' padding) of the text grids of fixed floors.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

std::string EncodeBase64(std::string_view bytes);

// The Base64 text of 16-byte records, four little-endian 32-bit words each, one per cell.
std::string EncodeFixedRecords(const std::vector<std::array<std::uint32_t, 4>>& records);

}  // namespace datagen
