#pragma once
// The 32-bit checksum the save files compute over their compressed bodies: polynomial 0x1EDC6F41,
// most significant bit first, no reflection and no final XOR.

#include <cstddef>
#include <cstdint>

namespace Talos::Utility {

// Continues a checksum from `start` over `length` bytes; calls chain by passing the previous
// result. Zero bytes return `start`.
std::uint32_t UpdateCrc32(std::uint32_t start, const void* bytes, std::size_t length);

}  // namespace Talos::Utility
