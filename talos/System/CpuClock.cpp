/*
 * Estimates the clock by spinning over short passes and dividing elapsed time-stamp cycles by
 * elapsed microseconds. Each pass yields a rounded MHz figure, used solely to decide when the
 * readings have settled. The reported values come from the cycle and microsecond totals of all
 * passes, including the early ones that did not agree. Readings come through a source interface,
 * so the same arithmetic runs over the platform's counters or a caller's own.
 */
#include "talos/System/CpuClock.h"

#include <cstdlib>

#include "platform/Clock.h"
#include "platform/Processor.h"

namespace Talos::System {
namespace {

constexpr std::uint32_t kSettleTicks = 50;
constexpr std::uint32_t kPassTicks = 1000;
constexpr int kAgreeingPasses = 3;
constexpr int kMostPasses = 20;
constexpr std::int64_t kAgreement = 3;

class PlatformSource final : public ICpuClockSource {
public:
    std::uint64_t CounterFrequency() override {
        // Reporting 0 for a missing time-stamp counter lets the one frequency test in
        // MeasureCpuClock cover both counters.
        return platform::HasTimeStampCounter() ? platform::PreciseCounterFrequency() : 0;
    }
    std::uint64_t ReadCounter() override { return platform::ReadPreciseCounter(); }
    std::uint64_t ReadTimeStamp() override { return platform::ReadTimeStampCounter(); }
};

struct Pass {
    std::uint32_t cycles = 0;
    std::uint32_t ticks = 0;
};

// Counts the time-stamp cycles of one pass; both counters are taken by their low 32 bits.
Pass SamplePass(ICpuClockSource& source) {
    auto counter = [&] { return static_cast<std::uint32_t>(source.ReadCounter()); };
    auto stamp = [&] { return static_cast<std::uint32_t>(source.ReadTimeStamp()); };
    std::uint32_t start = counter();
    std::uint32_t now = start;
    std::uint32_t first = 0;
    // Spins through the settling ticks so that first is a stamp taken just before the counter
    // reading that starts the pass. The unsigned difference stays right when the low 32 bits wrap.
    do {
        first = stamp();
        now = counter();
    } while (now - start < kSettleTicks);
    start = now;
    std::uint32_t last = 0;
    do {
        last = stamp();
        now = counter();
    } while (now - start < kPassTicks);
    return {last - first, now - start};
}

std::uint32_t RoundedQuotient(std::uint32_t dividend, std::uint32_t divisor) {
    // An exact half rounds down: 10 / 4 gives 2, 11 / 4 gives 3. Comparing the remainder avoids an
    // addition that could overflow.
    return dividend / divisor + (dividend % divisor > divisor / 2 ? 1 : 0);
}

// The last three passes lie within a third of kAgreement of their mean.
bool Agree(const std::uint32_t (&last)[kAgreeingPasses]) {
    const std::int64_t sum = std::int64_t{last[0]} + last[1] + last[2];
    for (std::uint32_t value : last) {
        // Scaling by 3 avoids dividing the sum. Passes of 3000, 3001 and 3002 differ from it by at
        // most 3 and agree; 3000, 3000 and 3002 reach 4 and do not.
        if (std::llabs(3 * std::int64_t{value} - sum) > kAgreement) {
            return false;
        }
    }
    return true;
}

// Truncated MHz plus one when the first decimal, raised by one for a second decimal of 6 or
// more, is 6 or more.
std::uint32_t RoundedMegahertz(std::uint32_t cycles, std::uint32_t microseconds) {
    // A ratio of 2.56 gives 256: the 6 lifts the first decimal from 5 to 6, and the result is 3. A
    // ratio of 2.55 stays at 2.
    const std::uint64_t hundredths = std::uint64_t{cycles} * 100 / microseconds;
    std::uint64_t firstDecimal = hundredths / 10 % 10;
    if (hundredths % 10 >= 6) {
        ++firstDecimal;
    }
    return cycles / microseconds + (firstDecimal >= 6 ? 1 : 0);
}

}  // namespace

bool MeasureCpuClock(CpuClockResult& result) {
    PlatformSource source;
    return MeasureCpuClock(result, source);
}

bool MeasureCpuClock(CpuClockResult& result, ICpuClockSource& source) {
    result = {};
    const std::uint64_t frequency = source.CounterFrequency();
    // Below 10 ticks per second the divisor used for the microseconds would be zero.
    if (frequency / 10 == 0) {
        return false;
    }
    CpuClockResult totals;
    std::uint32_t last[kAgreeingPasses] = {};
    for (int pass = 1; pass <= kMostPasses; ++pass) {
        const Pass sample = SamplePass(source);
        // In 64 bits: a pass the scheduler interrupts can be long enough to overflow 32.
        std::uint64_t microseconds = std::uint64_t{sample.ticks} * 100000 / (frequency / 10);
        totals.totalCycles += sample.cycles;
        totals.totalMicroseconds += static_cast<std::uint32_t>(microseconds);
        if (microseconds % frequency > frequency / 2) {
            ++microseconds;
        }
        if (microseconds == 0) {
            return false;
        }
        // A sliding window of the latest three figures; its initial zeros are not compared,
        // because Agree is first called on the third pass.
        last[0] = last[1];
        last[1] = last[2];
        last[2] = RoundedQuotient(sample.cycles, static_cast<std::uint32_t>(microseconds));
        if (pass >= kAgreeingPasses && Agree(last)) {
            break;
        }
    }
    totals.megahertz = totals.totalCycles / totals.totalMicroseconds;
    totals.megahertzRounded = RoundedMegahertz(totals.totalCycles, totals.totalMicroseconds);
    result = totals;
    return true;
}

}  // namespace Talos::System
