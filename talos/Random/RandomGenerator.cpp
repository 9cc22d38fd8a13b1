/*
 * Turns raw 32-bit draws into integers, floats and coin flips, and copies runs of words out for
 * bulk draws. The range helpers get their randomness through the virtual Next, so they work over
 * any derived generator. The SFMT words and read index are static, so seeding or drawing through
 * one instance moves the sequence for all of them, while counter_ stays per instance.
 */
#include "talos/Random/RandomGenerator.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Talos::Random {

std::int32_t ITalosRandomGenerator::NextInt(std::int32_t a, std::int32_t b) {
    if (a == b) {
        return a;
    }
    if (a > b) {
        std::swap(a, b);
    }
    // Unsigned arithmetic wraps where signed would overflow. For -2 to 3 the width is 6, so a draw
    // of 10 gives offset 4 and the result 2.
    const std::uint32_t width = static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a) + 1U;
    const std::uint32_t draw = Next();
    // The whole 32-bit range has no representable width: every draw is in range.
    const std::uint32_t offset = width == 0 ? draw : draw % width;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + offset);
}

void ITalosRandomGenerator::Fill(std::span<std::uint32_t> out) {
    for (std::uint32_t& word : out) {
        word = Next();
    }
}

float ITalosRandomGenerator::NextFloat(float a, float b) {
    if (static_cast<double>(a) == static_cast<double>(b)) {
        return a;
    }
    const long double lo = a < b ? a : b;
    const long double hi = a < b ? b : a;
    const long double fraction = static_cast<long double>(Next()) / 4294967296.0L;
    return static_cast<float>(lo + fraction * (hi - lo));
}

bool ITalosRandomGenerator::NextBool() {
    return Next() >= 2147483647U;
}

TaSFMTRandomGenerator::TaSFMTRandomGenerator() {
    Seed(0);
}

void TaSFMTRandomGenerator::Seed(std::uint32_t seed) {
    counter_ = seed;
    Sfmt::SeedState(state_, seed);
    // Marks all words as used: the next draw refills first, and the seeded words themselves are
    // never handed out.
    index_ = Sfmt::kWords;
}

void TaSFMTRandomGenerator::Fill(std::span<std::uint32_t> out) {
    counter_ += static_cast<std::uint32_t>(out.size());
    while (!out.empty()) {
        if (index_ >= Sfmt::kWords) {
            RefillShared();
        }
        // With index_ at 620, a request for 10 words copies 4, refills, then copies 6.
        const std::size_t count = std::min(out.size(), static_cast<std::size_t>(Sfmt::kWords - index_));
        std::memcpy(out.data(), &state_.words[index_], count * sizeof(std::uint32_t));
        index_ += static_cast<int>(count);
        out = out.subspan(count);
    }
}

void TaSFMTRandomGenerator::RefillShared() {
    Sfmt::Refill(state_);
    index_ = 0;
}

}  // namespace Talos::Random
