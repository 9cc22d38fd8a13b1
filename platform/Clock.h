#pragma once
// The system's clocks: the millisecond clock the engine paces frames by, sleeping, and the precise
// counter that the processor-clock measurement times itself against.

#include <cstdint>

namespace platform {

// Milliseconds of the monotonic clock, wrapping at 2^32; differences of two readings taken as
// unsigned 32-bit subtractions are the time between them. Never fails.
std::uint32_t ReadMillisecondClock();

// Blocks the calling thread for at least `ms` milliseconds; 0 only yields. Never fails.
void SleepMilliseconds(std::uint32_t ms);

// Ticks of the precise counter: 100-nanosecond steps of the raw monotonic clock, not slewed by
// time adjustments. 0 when the system has no such clock.
std::uint64_t ReadPreciseCounter();

// Ticks per second of the precise counter (10,000,000); 0 when the system has no such clock.
std::uint64_t PreciseCounterFrequency();

// A moment of the local calendar.
struct LocalTime {
    int year = 0;    // four digits
    int month = 0;   // 1 ... 12
    int day = 0;     // 1 ... 31
    int hour = 0;    // 0 ... 23
    int minute = 0;  // 0 ... 59
    int second = 0;  // 0 ... 60
};

// The local time now, in the user's time zone (UTC when it is unknown). Never fails.
LocalTime ReadLocalTime();

// Nanoseconds of processor time the calling thread has used; 0 when the system cannot tell.
std::uint64_t ReadThreadCpuTime();
// Nanoseconds of processor time every thread of the process has used; 0 when the system cannot tell.
std::uint64_t ReadProcessCpuTime();

}  // namespace platform
