// The scrambling of save headers and bodies.
#include "persist/SaveScramble.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::uint8_t> Scrambled(std::vector<std::uint8_t> bytes, std::uint32_t seed, std::uint32_t key) {
    ScrambleWords(bytes.data(), bytes.size(), seed, key);
    return bytes;
}

// The words 0x11223344 and 0x55667788, little-endian, then two bytes more.
const std::vector<std::uint8_t> kWords = {0x44, 0x33, 0x22, 0x11, 0x88, 0x77, 0x66, 0x55, 0xAB, 0xCD};

TEST(SaveScramble, TheFirstWordTakesTheHighestPlace) {
    // Eight bytes: the first word rotates by 2 (i = 2), the second by 1 (i = 1).
    const std::vector<std::uint8_t> eight(kWords.begin(), kWords.begin() + 8);
    EXPECT_EQ(Scrambled(eight, 0, 0),
              (std::vector<std::uint8_t>{0x10, 0xCD, 0x88, 0x44, 0x10, 0xEF, 0xCC, 0xAA}));
    // The key goes in before the rotation: with seed 3 the places give rotations 1 and 2.
    EXPECT_EQ(Scrambled(eight, 3, 0xF0F0F0F0),
              (std::vector<std::uint8_t>{0x69, 0x87, 0xA5, 0xC3, 0xE2, 0x1D, 0x5A, 0x96}));
    // Six bytes: one word (i = 1); the last two bytes stay plain.
    const std::vector<std::uint8_t> six = {0x44, 0x33, 0x22, 0x11, 0xAB, 0xCD};
    EXPECT_EQ(Scrambled(six, 3, 0xF0F0F0F0), (std::vector<std::uint8_t>{0xD3, 0x0E, 0x4B, 0x87, 0xAB, 0xCD}));
}

TEST(SaveScramble, UnscramblingRestoresAndOnlyTheLowFiveSeedBitsCount) {
    for (std::uint32_t seed : {0u, 1u, 31u, 0xFFFFFFFFu}) {
        std::vector<std::uint8_t> bytes = Scrambled(kWords, seed, 0xDEADBEEF);
        EXPECT_EQ(bytes, Scrambled(kWords, seed ^ 0xABCDEF00, 0xDEADBEEF)) << seed;
        UnscrambleWords(bytes.data(), bytes.size(), seed, 0xDEADBEEF);
        EXPECT_EQ(bytes, kWords) << seed;
    }
}

}  // namespace
