/*
 * Checks the count of zero bits below the lowest set bit, which is 32 for a zero value.
 */
#include "talos/Utility/Bits.h"

#include <gtest/gtest.h>

using Talos::Utility::CountTrailingZeros;

TEST(Bits, CountTrailingZeros) {
    const struct {
        std::uint32_t value;
        int zeros;
    } cases[] = {{0, 32}, {1, 0}, {7, 0}, {8, 3}, {0x80000000U, 31}, {0xFFFFFFF0U, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(CountTrailingZeros(c.value), c.zeros) << c.value;
    }
}
