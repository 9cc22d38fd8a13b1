#pragma once
// The scrambling of save-file headers and bodies: every whole 32-bit little-endian word is mixed
// with a key and rotated by an amount taken from a seed and the word's place from the end.

#include <cstddef>
#include <cstdint>

// In place: with n whole words, word k (k = 0 first) and i = n − k becomes
// rotate-left(word XOR key, (seed XOR i) AND 31). The 1 to 3 bytes after the last whole word stay.
void ScrambleWords(std::uint8_t* bytes, std::size_t length, std::uint32_t seed, std::uint32_t key);
// Undoes ScrambleWords with the same seed and key.
void UnscrambleWords(std::uint8_t* bytes, std::size_t length, std::uint32_t seed, std::uint32_t key);
