/*
 * Compares the checksum, which can be continued from an earlier result, with a known value and a
 * plain bitwise computation.
 */
#include "talos/Utility/Crc32.h"

#include <gtest/gtest.h>

#include <array>

using Talos::Utility::UpdateCrc32;

namespace {

// The checksum bit by bit, as its polynomial defines it.
std::uint32_t BitwiseCrc32(std::uint32_t value, const std::uint8_t* bytes, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        // Each byte enters at the top, and the highest bit decides whether the polynomial is
        // applied after the shift.
        value ^= std::uint32_t{bytes[i]} << 24;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 0x80000000U) != 0 ? (value << 1) ^ 0x1EDC6F41U : value << 1;
        }
    }
    return value;
}

}  // namespace

TEST(Crc32, KnownValueAndChaining) {
    EXPECT_EQ(UpdateCrc32(0, "abc", 3), 0x72EB4694U);
    EXPECT_EQ(UpdateCrc32(UpdateCrc32(0, "ab", 2), "c", 1), 0x72EB4694U);
    // An empty input must return the running value unchanged.
    EXPECT_EQ(UpdateCrc32(0xDEADBEEFU, "abc", 0), 0xDEADBEEFU);
}

TEST(Crc32, EveryByteValueMatchesTheBitwiseDefinition) {
    std::array<std::uint8_t, 256> bytes{};
    for (int i = 0; i < 256; ++i) {
        bytes[i] = static_cast<std::uint8_t>(255 - i);  // bytes above 0x7F first
    }
    EXPECT_EQ(UpdateCrc32(0x12345678U, bytes.data(), bytes.size()),
              BitwiseCrc32(0x12345678U, bytes.data(), bytes.size()));
}
