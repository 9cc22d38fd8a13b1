/*
 * Numbers audio sources from one atomic process-wide counter, masked to 31 bits so ids stay
 * non-negative.
 */
#include "media/AudioDevice.h"

#include <atomic>

namespace {

std::atomic<std::uint32_t> sourceCounter{0};

}  // namespace

IAudioSource::IAudioSource(int channel, int soundId)
    : sourceId_(static_cast<int>(sourceCounter.fetch_add(1) & 0x7FFFFFFFu)),
      channel_(channel),
      soundId_(soundId) {}
