#pragma once
// Bit helpers.

#include <cstdint>

namespace Talos::Utility {

// The number of zero bits below the lowest set bit: 32 for 0, 0 for odd values.
int CountTrailingZeros(std::uint32_t value);

}  // namespace Talos::Utility
