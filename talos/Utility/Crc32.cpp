/*
 * Computes the checksum one byte at a time from a table built at compile time.
 */
#include "talos/Utility/Crc32.h"

#include <array>

namespace Talos::Utility {
namespace {

constexpr std::uint32_t kPolynomial = 0x1EDC6F41U;

constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t value = 0; value < 256; ++value) {
        // The byte starts at the top of the register because the highest bit goes first; each 1
        // shifted out folds in the polynomial.
        std::uint32_t reg = value << 24;
        for (int bit = 0; bit < 8; ++bit) {
            reg = (reg & 0x80000000U) != 0 ? (reg << 1) ^ kPolynomial : reg << 1;
        }
        table[value] = reg;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

}  // namespace

std::uint32_t UpdateCrc32(std::uint32_t start, const void* bytes, std::size_t length) {
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    std::uint32_t value = start;
    for (std::size_t i = 0; i < length; ++i) {
        // The register's top byte combined with the data byte picks the entry that replaces eight
        // single-bit steps.
        value = (value << 8) ^ kTable[(value >> 24) ^ data[i]];
    }
    return value;
}

}  // namespace Talos::Utility
