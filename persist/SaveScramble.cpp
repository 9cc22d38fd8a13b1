/*
 * Scrambles and unscrambles a buffer in place through one shared word loop, to which each
 * direction passes its own mixing step.
 */
#include "persist/SaveScramble.h"

#include <bit>

#include "persist/PackedRecord.h"

namespace {

// Calls mix(word, rotation) on every whole word and stores the result in its place.
template <typename Mix>
void MixWords(std::uint8_t* bytes, std::size_t length, std::uint32_t seed, Mix mix) {
    // Rotations count from the end, so undoing needs the same length. For 16 bytes and seed 0x1D,
    // the first word has place 4 and rotation 25.
    const std::size_t words = length / 4;
    for (std::size_t k = 0; k < words; ++k) {
        const auto place = static_cast<std::uint32_t>(words - k);
        const int rotation = static_cast<int>((seed ^ place) & 31);
        std::uint8_t* at = bytes + 4 * k;
        StoreLittleEndian(at, mix(LoadLittleEndian<std::uint32_t>(at), rotation));
    }
}

}  // namespace

void ScrambleWords(std::uint8_t* bytes, std::size_t length, std::uint32_t seed, std::uint32_t key) {
    MixWords(bytes, length, seed,
             [key](std::uint32_t word, int rotation) { return std::rotl(word ^ key, rotation); });
}

// Rotates back before the XOR, the reverse of scrambling.
void UnscrambleWords(std::uint8_t* bytes, std::size_t length, std::uint32_t seed, std::uint32_t key) {
    MixWords(bytes, length, seed,
             [key](std::uint32_t word, int rotation) { return std::rotr(word, rotation) ^ key; });
}
