#pragma once
// A clock for tests: it stands still until the test advances it, and sleeping advances it by the
// time slept, so paced code runs deterministically and instantly.

#include <cstdint>
#include <vector>

#include "talos/Timer/SystemClock.h"

class ManualClock : public Talos::Timer::ITalosClock {
public:
    explicit ManualClock(std::uint32_t start) : now(start) {}
    std::uint32_t GetTime() override { return now; }
    void Sleep(std::uint32_t ms) override {
        now += ms;
        slept.push_back(ms);
    }
    void Advance(std::uint32_t ms) { now += ms; }

    std::uint32_t now;
    std::vector<std::uint32_t> slept;
};
