/*
 * Forwards the engine clock's readings and sleeps to the platform layer's millisecond functions.
 */
#include "talos/Timer/SystemClock.h"

#include "platform/Clock.h"

namespace Talos::Timer {

std::uint32_t TaSystemClock::GetTime() {
    return platform::ReadMillisecondClock();
}

void TaSystemClock::Sleep(std::uint32_t ms) {
    platform::SleepMilliseconds(ms);
}

}  // namespace Talos::Timer
