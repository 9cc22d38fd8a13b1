#pragma once
// Paces the game loop to a frame rate, measures the time of each frame and marks the frames that
// are so late that their drawing should be skipped.

#include <array>
#include <cstdint>

#include "talos/Timer/SystemClock.h"

namespace Talos::Timer {

class TaFPSTimer {
public:
    static constexpr int kIntervalCount = 16;

    // 60 frames per second on the engine clock, which is created at the first Wait.
    TaFPSTimer();
    // 60 frames per second on the given clock, which must outlive the timer.
    explicit TaFPSTimer(ITalosClock& clock);
    virtual ~TaFPSTimer() = default;

    // Sets the rate in frames per second (0 only measures) and starts the schedule afresh.
    void SetFrameRate(std::uint32_t rate);
    // Starts the schedule afresh, so that the time spent since the last frame (loading, creating
    // a scene) does not count as lateness.
    void Reset();
    // Once per frame, after the frame's update and before its drawing: sleeps until the frame is
    // due, or marks it as late when it is behind the schedule.
    void Wait();

    std::uint32_t GetFrameRate() const { return rate_; }
    // Milliseconds per frame in 16.16 fixed point.
    std::uint32_t GetPeriod() const { return period_; }
    // The duration of the last frame in milliseconds.
    std::uint32_t GetFrameDelta() const { return delta_; }
    // True when the frame just waited for is so late that its drawing is skipped.
    bool IsSkipping() const { return skipping_; }
    std::int32_t GetFramesLastSecond() const { return framesLastSecond_; }
    std::int32_t GetDrawnFramesLastSecond() const { return drawnLastSecond_; }
    // True in the frame in which a second boundary was crossed.
    bool HasCrossedSecond() const { return crossedSecond_; }
    // The last intervals between frames in milliseconds; GetIntervalIndex is written next.
    const std::array<std::uint32_t, kIntervalCount>& GetIntervals() const { return intervals_; }
    int GetIntervalIndex() const { return intervalIndex_; }

private:
    ITalosClock& Clock();
    void ClearSchedule();
    void CountFrame(std::uint32_t now);
    void RecordInterval(std::uint32_t now);
    std::uint32_t NextFrameLength();
    void MarkLateness(std::uint32_t now, std::uint32_t elapsed, std::uint32_t length);

    ITalosClock* clock_ = nullptr;
    std::uint32_t rate_ = 0;
    std::uint32_t period_ = 0;
    std::uint32_t accumulator_ = 0;
    std::uint32_t frameMark_ = 0;
    std::uint32_t scheduled_ = 0;
    std::uint32_t delta_ = 0;
    std::array<std::uint32_t, kIntervalCount> intervals_{};
    int intervalIndex_ = 0;
    std::int32_t frames_ = 0;
    std::int32_t framesLastSecond_ = 0;
    std::int32_t drawn_ = 0;
    std::int32_t drawnLastSecond_ = 0;
    bool skipping_ = false;
    std::uint32_t skipStart_ = 0;
    std::uint32_t nextSecond_ = 0;
    bool crossedSecond_ = false;
};

}  // namespace Talos::Timer
