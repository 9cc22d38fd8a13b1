#pragma once
// The "TFR0" archive format, shared by the reader and the packer.
//
// Header (12 bytes, never scrambled): magic "TFR0", u16 version 2, u16 entry count n, u32 flags.
// Then n table records of {u32 size, u32 offset, u32 reserved}, each followed by a 128-byte name
// block with kNamed. Entry data follows the table; with kSolid it is one zlib stream up to the end
// of the archive that inflates to every entry's bytes in table order. All integers little-endian.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Talos::FileArchiver {

inline constexpr char kArchiveMagic[4] = {'T', 'F', 'R', '0'};
inline constexpr std::uint16_t kArchiveVersion = 2;

inline constexpr std::uint32_t kScrambled = 0x01;   // table, names and entry bytes are scrambled
inline constexpr std::uint32_t kCompressed = 0x04;  // each entry's stored bytes are a zlib stream
inline constexpr std::uint32_t kSolid = 0x08;       // all entry bytes form one zlib stream
inline constexpr std::uint32_t kNamed = 0x10;       // each record is followed by a name block

inline constexpr std::size_t kHeaderSize = 12;
inline constexpr std::size_t kRecordSize = 12;
inline constexpr std::size_t kNameBlockSize = 128;

// The one key byte with which the game scrambles and reads all of its archives, outer and nested.
// It is part of the format of the data files, not a secret.
inline constexpr std::uint8_t kGameArchiveKey = 0x6B;

// Deflate cannot expand a stream by more than this factor; a claimed size beyond it is corrupt.
inline constexpr std::uint64_t kMaxInflateRatio = 1032;

// A stored byte as it reads: rotated right by key mod 8 bits, then XOR the key.
inline constexpr std::uint8_t Descramble(std::uint8_t stored, std::uint8_t key) {
    const unsigned shift = key % 8u;
    const auto rotated = static_cast<std::uint8_t>((stored >> shift) | (stored << ((8u - shift) % 8u)));
    return static_cast<std::uint8_t>(rotated ^ key);
}

// The inverse of Descramble: XOR the key, then rotate left by key mod 8 bits.
inline constexpr std::uint8_t Scramble(std::uint8_t plain, std::uint8_t key) {
    const unsigned shift = key % 8u;
    const auto mixed = static_cast<std::uint8_t>(plain ^ key);
    return static_cast<std::uint8_t>((mixed << shift) | (mixed >> ((8u - shift) % 8u)));
}

// Descramble over a buffer, eight bytes at a time: every byte of a word rotates by the same amount,
// so two shifts of the word and two masks that keep each byte's own bits do it.
inline void DescrambleBytes(std::uint8_t* bytes, std::size_t count, std::uint8_t key) {
    constexpr std::uint64_t kEachByte = 0x0101010101010101ull;
    const unsigned shift = key % 8u;
    const std::uint64_t keys = kEachByte * key;
    const std::uint64_t fromAbove = kEachByte * (0xFFu >> shift);
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        word = (((word >> shift) & fromAbove) | ((word << ((8u - shift) % 8u)) & ~fromAbove)) ^ keys;
        std::memcpy(bytes + i, &word, 8);
    }
    for (; i < count; ++i) {
        bytes[i] = Descramble(bytes[i], key);
    }
}

inline void ScrambleBytes(std::uint8_t* bytes, std::size_t count, std::uint8_t key) {
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = Scramble(bytes[i], key);
    }
}

}  // namespace Talos::FileArchiver
