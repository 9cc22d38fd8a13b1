#pragma once
// Little-endian fields inside a byte span of a saved record; the caller keeps every offset inside
// the span.

#include <cstdint>
#include <span>

inline void PutU16(std::span<std::uint8_t> to, std::size_t at, std::uint16_t value) {
    to[at] = static_cast<std::uint8_t>(value);
    to[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void PutU32(std::span<std::uint8_t> to, std::size_t at, std::uint32_t value) {
    PutU16(to, at, static_cast<std::uint16_t>(value));
    PutU16(to, at + 2, static_cast<std::uint16_t>(value >> 16));
}

inline std::uint16_t GetU16(std::span<const std::uint8_t> from, std::size_t at) {
    return static_cast<std::uint16_t>(from[at] | (from[at + 1] << 8));
}

inline std::uint32_t GetU32(std::span<const std::uint8_t> from, std::size_t at) {
    return GetU16(from, at) | (static_cast<std::uint32_t>(GetU16(from, at + 2)) << 16);
}
