#include "talos/System/CpuClock.h"

#include <gtest/gtest.h>

#include <vector>

using Talos::System::CpuClockResult;
using Talos::System::ICpuClockSource;
using Talos::System::MeasureCpuClock;

namespace {

// A counter that reaches each waiting point of a pass at its first reading (a pass is 1000
// ticks, 100 us at 10 MHz), and a time-stamp counter that counts the scripted cycles in each
// pass, the list repeating. Both start just below a 32-bit wrap.
class ScriptedSource : public ICpuClockSource {
public:
    explicit ScriptedSource(std::vector<std::uint32_t> cyclesPerPass, std::uint64_t frequency = 10000000)
        : cycles_(std::move(cyclesPerPass)), frequency_(frequency) {}

    std::uint64_t CounterFrequency() override { return frequency_; }
    std::uint64_t ReadCounter() override {
        static constexpr std::uint64_t kSteps[] = {0, 50, 1000};  // start, settled, end of pass
        return counter_ += kSteps[counterReads_++ % 3];
    }
    std::uint64_t ReadTimeStamp() override {
        if (stampReads_++ % 2 == 1) {  // the reading at the end of a pass
            stamp_ += cycles_[passes % cycles_.size()];
            ++passes;
        }
        return stamp_;
    }

    int passes = 0;

private:
    std::vector<std::uint32_t> cycles_;
    std::uint64_t frequency_;
    std::uint64_t counter_ = 0xFFFFF000U;
    std::uint64_t stamp_ = 0xFFFF0000U;
    int counterReads_ = 0;
    int stampReads_ = 0;
};

}  // namespace

TEST(CpuClock, StopsWhenThreePassesAgreeOrAfterTwenty) {
    const struct {
        std::vector<std::uint32_t> megahertz;
        int passes;
        std::uint32_t result;
    } cases[] = {
        {{2400, 2401, 2399}, 3, 2400},
        {{3000, 1000, 2400, 2400, 2401}, 5, 2240},
        {{2400, 2410}, 20, 2405},  // never within 3 MHz
    };
    for (const auto& c : cases) {
        std::vector<std::uint32_t> cycles;
        for (std::uint32_t mhz : c.megahertz) {
            cycles.push_back(mhz * 100);
        }
        ScriptedSource source(cycles);
        CpuClockResult result;
        ASSERT_TRUE(MeasureCpuClock(result, source));
        EXPECT_EQ(source.passes, c.passes) << c.megahertz[0];
        EXPECT_EQ(result.totalMicroseconds, 100U * c.passes);
        EXPECT_EQ(result.megahertz, c.result) << c.megahertz[0];
    }
}

TEST(CpuClock, RoundsToTheNearestMegahertzByTwoDecimals) {
    const struct {
        std::uint32_t cyclesPerPass, truncated, rounded;
    } cases[] = {
        {240050, 2400, 2400},  // 2400.50
        {240055, 2400, 2400},  // 2400.55
        {240056, 2400, 2401},  // 2400.56: the second decimal raises the first to 6
        {240060, 2400, 2401},  // 2400.60
        {239999, 2399, 2400},
    };
    for (const auto& c : cases) {
        ScriptedSource source({c.cyclesPerPass});
        CpuClockResult result;
        ASSERT_TRUE(MeasureCpuClock(result, source));
        EXPECT_EQ(result.totalCycles, 3 * c.cyclesPerPass);
        EXPECT_EQ(result.megahertz, c.truncated) << c.cyclesPerPass;
        EXPECT_EQ(result.megahertzRounded, c.rounded) << c.cyclesPerPass;
    }
}

TEST(CpuClock, ACounterTooCoarseOrTooFineFails) {
    // No counter; one so slow that a tenth of its frequency is 0; one so fast that a pass
    // measures 0 us.
    for (std::uint64_t frequency : {0ULL, 9ULL, 20000000000ULL}) {
        ScriptedSource source({240000}, frequency);
        CpuClockResult result;
        result.megahertz = 77;
        EXPECT_FALSE(MeasureCpuClock(result, source)) << frequency;
        EXPECT_EQ(result.megahertz, 0U);
        EXPECT_EQ(result.totalMicroseconds, 0U);
    }
}

TEST(CpuClock, MeasuresThisProcessor) {
    CpuClockResult result;
    ASSERT_TRUE(MeasureCpuClock(result));
    EXPECT_GE(result.totalMicroseconds, 300U);
    EXPECT_GT(result.megahertz, 100U);
    EXPECT_LT(result.megahertz, 10000U);
}
