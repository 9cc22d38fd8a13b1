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
    return static_cast<std::uint32_t>(Nanoseconds(now) / 1000000U);
}

void SleepMilliseconds(std::uint32_t ms) {
    timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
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

std::uint64_t PreciseCounterFrequency() {
    timespec resolution{};
    if (clock_getres(CLOCK_MONOTONIC_RAW, &resolution) != 0 ||
        Nanoseconds(resolution) > kNanosecondsPerTick) {
        return 0;
    }
    return kTicksPerSecond;
}

}  // namespace platform
