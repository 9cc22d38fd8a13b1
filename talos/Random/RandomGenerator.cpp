#include "talos/Random/RandomGenerator.h"

#include <array>
#include <utility>

namespace Talos::Random {
namespace {

// The published SFMT19937 parameter set.
constexpr int kWords128 = 156;
constexpr int kWords32 = kWords128 * 4;
constexpr int kPos1 = 122;
constexpr int kSl1 = 18;
constexpr int kSl2 = 1;
constexpr int kSr1 = 11;
constexpr int kSr2 = 1;
constexpr std::array<std::uint32_t, 4> kMask = {0xdfffffefU, 0xddfecb7fU, 0xbffaffffU, 0xbffffff6U};
constexpr std::array<std::uint32_t, 4> kParity = {0x00000001U, 0x00000000U, 0x00000000U, 0x13c9e684U};

using Block = std::array<std::uint32_t, 4>;

struct SharedState {
    std::array<Block, kWords128> blocks{};
    int index = kWords32;

    std::uint32_t& Word(int i) { return blocks[i / 4][i % 4]; }
};

SharedState state;

Block ShiftLeftBytes(const Block& in, int bytes) {
    const std::uint64_t high = (std::uint64_t{in[3]} << 32) | in[2];
    const std::uint64_t low = (std::uint64_t{in[1]} << 32) | in[0];
    const std::uint64_t outHigh = (high << (bytes * 8)) | (low >> (64 - bytes * 8));
    const std::uint64_t outLow = low << (bytes * 8);
    return {static_cast<std::uint32_t>(outLow), static_cast<std::uint32_t>(outLow >> 32),
            static_cast<std::uint32_t>(outHigh), static_cast<std::uint32_t>(outHigh >> 32)};
}

Block ShiftRightBytes(const Block& in, int bytes) {
    const std::uint64_t high = (std::uint64_t{in[3]} << 32) | in[2];
    const std::uint64_t low = (std::uint64_t{in[1]} << 32) | in[0];
    const std::uint64_t outHigh = high >> (bytes * 8);
    const std::uint64_t outLow = (low >> (bytes * 8)) | (high << (64 - bytes * 8));
    return {static_cast<std::uint32_t>(outLow), static_cast<std::uint32_t>(outLow >> 32),
            static_cast<std::uint32_t>(outHigh), static_cast<std::uint32_t>(outHigh >> 32)};
}

Block Recursion(const Block& a, const Block& b, const Block& c, const Block& d) {
    const Block x = ShiftLeftBytes(a, kSl2);
    const Block y = ShiftRightBytes(c, kSr2);
    Block r;
    for (int i = 0; i < 4; ++i) {
        r[i] = a[i] ^ x[i] ^ ((b[i] >> kSr1) & kMask[i]) ^ y[i] ^ (d[i] << kSl1);
    }
    return r;
}

void RegenerateAll() {
    auto& w = state.blocks;
    int r1 = kWords128 - 2;
    int r2 = kWords128 - 1;
    for (int i = 0; i < kWords128; ++i) {
        const int partner = i < kWords128 - kPos1 ? i + kPos1 : i + kPos1 - kWords128;
        w[i] = Recursion(w[i], w[partner], w[r1], w[r2]);
        r1 = std::exchange(r2, i);
    }
}

void CertifyPeriod() {
    std::uint32_t inner = 0;
    for (int i = 0; i < 4; ++i) {
        inner ^= state.Word(i) & kParity[i];
    }
    for (int shift = 16; shift > 0; shift >>= 1) {
        inner ^= inner >> shift;
    }
    if ((inner & 1) == 1) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        for (std::uint32_t bit = 1; bit != 0; bit <<= 1) {
            if ((bit & kParity[i]) != 0) {
                state.Word(i) ^= bit;
                return;
            }
        }
    }
}

void SeedShared(std::uint32_t seed) {
    state.Word(0) = seed;
    for (int i = 1; i < kWords32; ++i) {
        const std::uint32_t previous = state.Word(i - 1);
        state.Word(i) = 1812433253U * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
    }
    state.index = kWords32;
    CertifyPeriod();
}

}  // namespace

std::int32_t ITalosRandomGenerator::NextInt(std::int32_t a, std::int32_t b) {
    if (a == b) {
        return a;
    }
    if (a > b) {
        std::swap(a, b);
    }
    const std::uint32_t width = static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a) + 1U;
    const std::uint32_t draw = Next();
    // The whole 32-bit range has no representable width: every draw is in range.
    const std::uint32_t offset = width == 0 ? draw : draw % width;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + offset);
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

bool ITalosRandomGenerator::NextBool() { return Next() >= 2147483647U; }

TaSFMTRandomGenerator::TaSFMTRandomGenerator() { Seed(0); }

void TaSFMTRandomGenerator::Seed(std::uint32_t seed) {
    counter_ = seed;
    SeedShared(seed);
}

std::uint32_t TaSFMTRandomGenerator::Next() {
    ++counter_;
    if (state.index >= kWords32) {
        RegenerateAll();
        state.index = 0;
    }
    return state.Word(state.index++);
}

}  // namespace Talos::Random
