#pragma once
// Estimates the processor clock in MHz by counting time-stamp cycles against the precise counter.
// The application measures once, on its first run, to choose the frame-skip setting.

#include <cstdint>

namespace Talos::System {

struct CpuClockResult {
    std::uint32_t totalCycles = 0;
    std::uint32_t totalMicroseconds = 0;
    std::uint32_t megahertz = 0;         // truncated
    std::uint32_t megahertzRounded = 0;  // to the nearest integer
};

// The readings a measurement is made of.
class ICpuClockSource {
public:
    virtual ~ICpuClockSource() = default;
    // Ticks per second of the precise counter; 0 when there is none.
    virtual std::uint64_t CounterFrequency() = 0;
    // The precise counter.
    virtual std::uint64_t ReadCounter() = 0;
    // The processor's time-stamp counter.
    virtual std::uint64_t ReadTimeStamp() = 0;
};

// Measures on the system's precise counter and the processor's time-stamp counter, leaving the
// thread's priority and affinity as they are. False (result zeroed) when either counter is
// missing or the counter is too coarse to measure by.
bool MeasureCpuClock(CpuClockResult& result);

// The same over the given readings: passes of 1000 counter ticks, until the last three passes
// agree or after the twentieth.
bool MeasureCpuClock(CpuClockResult& result, ICpuClockSource& source);

}  // namespace Talos::System
