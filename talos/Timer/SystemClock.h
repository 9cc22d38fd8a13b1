#pragma once
// The engine's millisecond clock: a 32-bit count that wraps, read by the frame timer and by the
// seeding of the random generator.

#include <cstdint>

namespace Talos::Timer {

// A millisecond clock that can also wait; the frame timer paces frames by one.
class ITalosClock {
public:
    virtual ~ITalosClock() = default;
    // Milliseconds, wrapping at 2^32; the time between two readings is their unsigned 32-bit
    // difference.
    virtual std::uint32_t GetTime() = 0;
    // Returns after at least `ms` milliseconds.
    virtual void Sleep(std::uint32_t ms) = 0;
};

// The engine clock, reached through singleton<TaSystemClock>. It reads the system's monotonic
// clock, which is precise to the millisecond, and sleeps precisely, so no timer resolution has
// to be raised for the life of the process.
class TaSystemClock final : public ITalosClock {
public:
    std::uint32_t GetTime() override;
    void Sleep(std::uint32_t ms) override;
};

}  // namespace Talos::Timer
