#pragma once
// The SFMT19937 state of 624 32-bit words (156 blocks of 128 bits) and its refill, which rewrites
// every word at once by the generator's recursion. The refill uses SSE2 where the build targets it
// and plain 32-bit arithmetic elsewhere; both give the same words.

#include <cstdint>

namespace Talos::Random::Sfmt {

inline constexpr int kBlocks = 156;
inline constexpr int kWords = kBlocks * 4;

struct alignas(16) State {
    std::uint32_t words[kWords];
};

// Seeds the words from the 32-bit value by the standard SFMT seeding, with the period certification.
void SeedState(State& state, std::uint32_t seed);
// The next 624 words, in place.
void Refill(State& state);
// The refill in plain 32-bit arithmetic, whatever the build targets.
void RefillPlain(State& state);

}  // namespace Talos::Random::Sfmt
