/*
 * Counts trailing zeros by turning them into set bits.
 */
#include "talos/Utility/Bits.h"

#include <bit>

namespace Talos::Utility {

int CountTrailingZeros(std::uint32_t value) {
    // For 8 the lowest set bit is 8, and 8 - 1 = 7 has three bits; 0 wraps to all ones, giving 32.
    return std::popcount((value & (0U - value)) - 1U);
}

}  // namespace Talos::Utility
