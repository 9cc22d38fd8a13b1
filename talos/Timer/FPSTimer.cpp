/*
 * Paces frames against a schedule kept in whole milliseconds. Each Wait reads the clock, counts
 * the frame and records its interval; then it sleeps for the rest of the frame length, anchors a
 * fresh schedule, or goes on at once and judges the lateness. A scheduled_ of 0 stands for a
 * schedule not yet anchored, which is how clearing it makes the loop forget earlier delays.
 */
#include "talos/Timer/FPSTimer.h"

#include "talos/System/Singleton.h"

namespace Talos::Timer {
namespace {

constexpr std::uint32_t kDefaultRate = 60;
// 1000 ms in 16.16 fixed point: at 60 frames per second the period is 65536000 / 60 = 1092266,
// about 16.67 ms.
constexpr std::uint32_t kMillisecondsFixed = 1000U << 16;
constexpr std::uint32_t kFractionMask = 0xFFFF;
constexpr std::uint32_t kSecond = 1000;
// Drawing is skipped while two frame lengths behind, but never for this long in a row.
constexpr std::uint32_t kLateFrames = 2;
constexpr std::uint32_t kLongestSkip = 250;

}  // namespace

TaFPSTimer::TaFPSTimer() {
    SetFrameRate(kDefaultRate);
}

TaFPSTimer::TaFPSTimer(ITalosClock& clock) : clock_(&clock) {
    SetFrameRate(kDefaultRate);
}

ITalosClock& TaFPSTimer::Clock() {
    if (clock_ == nullptr) {
        clock_ = System::singleton<TaSystemClock>::GetInstance();
    }
    return *clock_;
}

void TaFPSTimer::ClearSchedule() {
    accumulator_ = 0;
    frameMark_ = 0;
    scheduled_ = 0;
    delta_ = 0;
    intervals_.fill(0);
    intervalIndex_ = 0;
    drawn_ = 0;
    skipping_ = false;
    skipStart_ = 0;
}

void TaFPSTimer::SetFrameRate(std::uint32_t rate) {
    rate_ = rate;
    // A rate of 0 cannot be divided by, so the old period stays; Wait returns before using it at
    // that rate.
    if (rate >= 1) {
        period_ = kMillisecondsFixed / rate;
    }
    ClearSchedule();
    nextSecond_ = 0;
    crossedSecond_ = false;
    framesLastSecond_ = static_cast<std::int32_t>(rate);
    drawnLastSecond_ = static_cast<std::int32_t>(rate);
}

void TaFPSTimer::Reset() {
    ClearSchedule();
    framesLastSecond_ = 0;
}

void TaFPSTimer::CountFrame(std::uint32_t now) {
    crossedSecond_ = now >= nextSecond_;
    if (crossedSecond_) {
        // Moves on from the previous boundary rather than from now, so a late frame does not shift
        // the seconds after it.
        nextSecond_ = (nextSecond_ == 0 ? now : nextSecond_) + kSecond;
    }
    ++frames_;
    ++drawn_;
    if (crossedSecond_) {
        framesLastSecond_ = frames_;
        drawnLastSecond_ = drawn_;
        frames_ = 0;
        drawn_ = 0;
    }
}

void TaFPSTimer::RecordInterval(std::uint32_t now) {
    // Unsigned subtraction keeps the interval right when the clock wraps between two frames.
    intervals_[intervalIndex_] = now - frameMark_;
    intervalIndex_ = (intervalIndex_ + 1) % kIntervalCount;
}

std::uint32_t TaFPSTimer::NextFrameLength() {
    // The fraction carries over: at 60 frames per second the lengths run 16, 17, 17, ...
    accumulator_ = (accumulator_ & kFractionMask) + period_;
    return accumulator_ >> 16;
}

void TaFPSTimer::MarkLateness(std::uint32_t now, std::uint32_t elapsed, std::uint32_t length) {
    if (elapsed >= kLateFrames * length) {
        if (!skipping_) {
            skipStart_ = now;
        }
        skipping_ = true;
    } else {
        skipping_ = false;
    }
    // After 250 ms of skipping one frame is drawn; if the next is still late, it starts a new run
    // with its own skipStart_.
    if (skipping_ && now - skipStart_ >= kLongestSkip) {
        skipping_ = false;
    }
    if (skipping_) {
        // CountFrame counted this frame as drawn before its lateness was known.
        --drawn_;
    }
}

void TaFPSTimer::Wait() {
    ITalosClock& clock = Clock();
    const std::uint32_t now = clock.GetTime();
    CountFrame(now);
    RecordInterval(now);
    if (rate_ == 0) {
        delta_ = clock.GetTime() - frameMark_;
        frameMark_ = now;
        return;
    }
    const std::uint32_t length = NextFrameLength();
    const std::uint32_t elapsed = now - scheduled_;
    if (length > elapsed) {
        skipping_ = false;
        clock.Sleep(length - elapsed);
        const std::uint32_t woke = clock.GetTime();
        delta_ = woke - frameMark_;
        frameMark_ = woke;
        // Advances by the frame length, not to the waking time, so sleeping too long shortens the
        // next sleep instead of adding up.
        scheduled_ += length;
        return;
    }
    if (scheduled_ == 0) {
        // The first frame after a fresh start anchors the schedule.
        scheduled_ = now;
        frameMark_ = now;
        return;
    }
    // The schedule advances by one frame length whatever the lateness: after a stall the loop
    // runs back to back until it has caught up.
    MarkLateness(now, elapsed, length);
    delta_ = clock.GetTime() - frameMark_;
    scheduled_ += length;
    frameMark_ = now;
}

}  // namespace Talos::Timer
