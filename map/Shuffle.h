#pragma once
// The forward shuffle every list shuffle of the game follows: for i from 0 to n − 2, k = Next mod
// (n − i), and the elements at i and i + k are swapped when k ≠ 0. A list of one element draws nothing.

#include <cstdint>
#include <span>
#include <utility>

#include "talos/Random/RandomGenerator.h"

template <typename T>
void ShuffleForward(std::span<T> list, Talos::Random::ITalosRandomGenerator& random) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::size_t k = random.Next() % static_cast<std::uint32_t>(n - i);
        if (k != 0) {
            std::swap(list[i], list[i + k]);
        }
    }
}

// A byte array shuffled the same way.
inline void ShuffleBytes(std::span<std::uint8_t> bytes, Talos::Random::ITalosRandomGenerator& random) {
    ShuffleForward(bytes, random);
}
