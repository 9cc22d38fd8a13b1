#pragma once
// The system's audio device: it plays a mixer's output, pulled from the system's audio thread.

#include <cstdint>
#include <memory>

#include "platform/AudioMixer.h"

namespace platform {

inline constexpr int kAudioOutputRate = 44100;

class AudioOutput {
public:
    // Opens the default audio device for stereo 16-bit frames at the mixer's rate (the system
    // converts when the device wants another format) and starts pulling from the mixer; null when
    // the audio system or no device opens.
    static std::unique_ptr<AudioOutput> Open(std::shared_ptr<AudioMixer> mixer);

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    // Closes the device; the mixer is no longer pulled once it returns.
    ~AudioOutput();

private:
    explicit AudioOutput(std::shared_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)) {}
    static void Pull(void* self, std::uint8_t* stream, int length);

    std::shared_ptr<AudioMixer> mixer_;
    std::uint32_t device_ = 0;
};

}  // namespace platform
