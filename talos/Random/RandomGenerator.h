#pragma once
// The game's random generator: SFMT19937 behind a small interface with range, real and coin draws.

#include <cstdint>
#include <span>

#include "talos/Random/SfmtState.h"

namespace Talos::Random {

class ITalosRandomGenerator {
public:
    virtual ~ITalosRandomGenerator() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    // The last seed plus the number of draws since.
    virtual std::uint32_t GetSeed() const = 0;
    // One 32-bit draw.
    virtual std::uint32_t Next() = 0;
    // The next out.size() draws into `out`, in order: the same words and count as as many calls of Next.
    virtual void Fill(std::span<std::uint32_t> out);

    // A value of the closed range between a and b, bounds in either order; a = b draws nothing.
    std::int32_t NextInt(std::int32_t a, std::int32_t b);
    // A value from the smaller to the larger bound; equal bounds draw nothing.
    float NextFloat(float a, float b);
    // True when a draw is at least 2147483647.
    bool NextBool();
};

// SFMT19937. Every instance shares one process-wide state; constructing one seeds it with 0.
// A draw takes the next word of the state, which is refilled whole when every word is used.
class TaSFMTRandomGenerator final : public ITalosRandomGenerator {
public:
    TaSFMTRandomGenerator();
    void Seed(std::uint32_t seed) override;
    std::uint32_t GetSeed() const override { return counter_; }
    std::uint32_t Next() override {
        ++counter_;
        if (index_ >= Sfmt::kWords) {
            RefillShared();
        }
        return state_.words[index_++];
    }
    void Fill(std::span<std::uint32_t> out) override;

private:
    static void RefillShared();

    static inline Sfmt::State state_{};
    static inline int index_ = Sfmt::kWords;
    std::uint32_t counter_ = 0;
};

}  // namespace Talos::Random
