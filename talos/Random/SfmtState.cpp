/*
 * Seeds the generator's word array and advances it a whole array at a time. Seeding fills the
 * words by a linear recurrence and then corrects their parity, which the generator's period
 * depends on. A refill walks the blocks in order, mixing each with a partner block and the two
 * blocks produced just before it. It works in place, so later blocks read words already rewritten
 * in the same pass, and the order of the walk is part of the result.
 */
#include "talos/Random/SfmtState.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Talos::Random::Sfmt {
namespace {

// The published SFMT19937 parameter set.
constexpr int kPos1 = 122;
// The shifts ending in 1 move bits inside each 32-bit word; those ending in 2 move whole bytes
// across the 128-bit block.
constexpr int kSl1 = 18;
constexpr int kSl2 = 1;
constexpr int kSr1 = 11;
constexpr int kSr2 = 1;
constexpr std::array<std::uint32_t, 4> kMask = {0xdfffffefU, 0xddfecb7fU, 0xbffaffffU, 0xbffffff6U};
constexpr std::array<std::uint32_t, 4> kParity = {0x00000001U, 0x00000000U, 0x00000000U, 0x13c9e684U};

// One 128-bit block as two 64-bit halves, word 0 the lowest.
struct Wide {
    std::uint64_t low;
    std::uint64_t high;
};

Wide Load(const std::uint32_t* block) {
    return {(std::uint64_t{block[1]} << 32) | block[0], (std::uint64_t{block[3]} << 32) | block[2]};
}

// Bytes leaving the low half enter the high half. The count must be 1 to 7, since 0 or 8 would
// shift a 64-bit value by 64, which is undefined.
Wide ShiftLeftBytes(Wide in, int bytes) {
    return {in.low << (bytes * 8), (in.high << (bytes * 8)) | (in.low >> (64 - bytes * 8))};
}

Wide ShiftRightBytes(Wide in, int bytes) {
    return {(in.low >> (bytes * 8)) | (in.high << (64 - bytes * 8)), in.high >> (bytes * 8)};
}

// The output may be the same block as a: the shifted copies are taken before the loop, and each
// a[i] is read before out[i] is written.
void PlainRecursion(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b,
                    const std::uint32_t* c, const std::uint32_t* d) {
    const Wide x = ShiftLeftBytes(Load(a), kSl2);
    const Wide y = ShiftRightBytes(Load(c), kSr2);
    const std::uint32_t xs[4] = {static_cast<std::uint32_t>(x.low), static_cast<std::uint32_t>(x.low >> 32),
                                 static_cast<std::uint32_t>(x.high),
                                 static_cast<std::uint32_t>(x.high >> 32)};
    const std::uint32_t ys[4] = {static_cast<std::uint32_t>(y.low), static_cast<std::uint32_t>(y.low >> 32),
                                 static_cast<std::uint32_t>(y.high),
                                 static_cast<std::uint32_t>(y.high >> 32)};
    for (int i = 0; i < 4; ++i) {
        out[i] = a[i] ^ xs[i] ^ ((b[i] >> kSr1) & kMask[i]) ^ ys[i] ^ (d[i] << kSl1);
    }
}

#if defined(__SSE2__)
__m128i VectorRecursion(__m128i a, __m128i b, __m128i c, __m128i d, __m128i mask) {
    const __m128i x = _mm_slli_si128(a, kSl2);
    const __m128i y = _mm_and_si128(_mm_srli_epi32(b, kSr1), mask);
    const __m128i z = _mm_srli_si128(c, kSr2);
    const __m128i v = _mm_slli_epi32(d, kSl1);
    return _mm_xor_si128(_mm_xor_si128(_mm_xor_si128(a, x), _mm_xor_si128(y, z)), v);
}

void RefillVector(State& state) {
    // The aligned loads and stores below need 16-byte alignment, which State's alignas provides.
    auto* blocks = reinterpret_cast<__m128i*>(state.words);
    // The intrinsic takes the highest word first, hence the reversed indices.
    const __m128i mask = _mm_set_epi32(static_cast<int>(kMask[3]), static_cast<int>(kMask[2]),
                                       static_cast<int>(kMask[1]), static_cast<int>(kMask[0]));
    __m128i r1 = _mm_load_si128(&blocks[kBlocks - 2]);
    __m128i r2 = _mm_load_si128(&blocks[kBlocks - 1]);
    // The partner block lies ahead until the last kPos1 blocks, which wrap to the start.
    const auto step = [&](int i, int partner) {
        const __m128i next =
            VectorRecursion(_mm_load_si128(&blocks[i]), _mm_load_si128(&blocks[partner]), r1, r2, mask);
        _mm_store_si128(&blocks[i], next);
        r1 = r2;
        r2 = next;
    };
    int i = 0;
    for (; i < kBlocks - kPos1; ++i) {
        step(i, i + kPos1);
    }
    for (; i < kBlocks; ++i) {
        step(i, i + kPos1 - kBlocks);
    }
}
#endif

// The state bits selected by kParity must have odd parity. If they do not, flipping one selected
// bit makes them odd.
void CertifyPeriod(State& state) {
    std::uint32_t inner = 0;
    for (int i = 0; i < 4; ++i) {
        inner ^= state.words[i] & kParity[i];
    }
    // Folds the word onto itself by 16, 8, 4, 2 and 1, leaving the parity of all 32 bits in bit 0.
    for (int shift = 16; shift > 0; shift >>= 1) {
        inner ^= inner >> shift;
    }
    if ((inner & 1) == 1) {
        return;
    }
    // Finds the lowest bit set in kParity; with these constants that is bit 0 of word 0, so the
    // search ends at once.
    for (int i = 0; i < 4; ++i) {
        for (std::uint32_t bit = 1; bit != 0; bit <<= 1) {
            if ((bit & kParity[i]) != 0) {
                state.words[i] ^= bit;
                return;
            }
        }
    }
}

}  // namespace

void SeedState(State& state, std::uint32_t seed) {
    state.words[0] = seed;
    for (int i = 1; i < kWords; ++i) {
        const std::uint32_t previous = state.words[i - 1];
        state.words[i] = 1812433253U * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
    }
    CertifyPeriod(state);
}

void RefillPlain(State& state) {
    std::uint32_t* w = state.words;
    const std::uint32_t* r1 = &w[(kBlocks - 2) * 4];
    const std::uint32_t* r2 = &w[(kBlocks - 1) * 4];
    for (int i = 0; i < kBlocks; ++i) {
        // Block 33 pairs with block 155, the last one; block 34 wraps to block 0, which this pass
        // has already rewritten.
        const int partner = i < kBlocks - kPos1 ? i + kPos1 : i + kPos1 - kBlocks;
        PlainRecursion(&w[i * 4], &w[i * 4], &w[partner * 4], r1, r2);
        r1 = r2;
        r2 = &w[i * 4];
    }
}

void Refill(State& state) {
#if defined(__SSE2__)
    RefillVector(state);
#else
    RefillPlain(state);
#endif
}

}  // namespace Talos::Random::Sfmt
