/*
 * Reads the system's clocks through POSIX calls and scales each to its caller's unit:
 * milliseconds, 100-nanosecond ticks, or nanoseconds for CPU time.
 */
#include "platform/Clock.h"

#include <time.h>

#include <cerrno>

namespace platform {
namespace {

constexpr std::uint64_t kNanosecondsPerTick = 100;
constexpr std::uint64_t kTicksPerSecond = 1000000000 / kNanosecondsPerTick;

std::uint64_t Nanoseconds(const timespec& time) {
    return static_cast<std::uint64_t>(time.tv_sec) * 1000000000U + static_cast<std::uint64_t>(time.tv_nsec);
}

}  // namespace

std::uint32_t ReadMillisecondClock() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The cast wraps to 0 after about 49.7 days, so intervals should be taken by unsigned
    // subtraction.
    return static_cast<std::uint32_t>(Nanoseconds(now) / 1000000U);
}

void SleepMilliseconds(std::uint32_t ms) {
    timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    // An interrupted sleep stores the time left in the same variable, so the loop sleeps only the
    // remainder.
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

std::uint64_t ReadPreciseCounter() {
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC_RAW, &now) != 0) {
        return 0;
    }
    return Nanoseconds(now) / kNanosecondsPerTick;
}

// Gives 10000000 ticks per second, or 0 when the clock is coarser than one tick or cannot be
// queried.
std::uint64_t PreciseCounterFrequency() {
    timespec resolution{};
    if (clock_getres(CLOCK_MONOTONIC_RAW, &resolution) != 0 ||
        Nanoseconds(resolution) > kNanosecondsPerTick) {
        return 0;
    }
    return kTicksPerSecond;
}

LocalTime ReadLocalTime() {
    const time_t now = time(nullptr);
    tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        // Falls back to UTC when the local conversion fails.
        gmtime_r(&now, &local);
    }
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::uint64_t ReadThreadCpuTime() {
    timespec used{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used) != 0) {
        return 0;
    }
    return Nanoseconds(used);
}

std::uint64_t ReadProcessCpuTime() {
    timespec used{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0) {
        return 0;
    }
    return Nanoseconds(used);
}

}  // namespace platform
