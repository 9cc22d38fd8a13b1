#pragma once
// The audio device on the platform layer's mixer: four channel submixes with their gains, and
// sources that play through voices of the mixer. With an output the mixer is pulled by the
// system's audio thread; without one (tests) its owner pulls it.

#include <memory>

#include "media/AudioDevice.h"

namespace platform {
class AudioOutput;
}

class MixerAudioDevice : public IAudioDevice {
public:
    // A device that opens the system's audio output at Init.
    MixerAudioDevice();
    // A device over a mixer that its owner pulls; Init opens no output.
    explicit MixerAudioDevice(std::shared_ptr<platform::AudioMixer> mixer);
    ~MixerAudioDevice() override;

    // Enabled.
    bool IsEnabled() override { return true; }
    // Makes the mixer and opens the output; false when no audio device opens.
    bool Init() override;
    // Closes the output and drops the mixer (voices still held keep it alive, silent).
    void Shutdown() override;
    std::unique_ptr<IAudioSource> CreateSource(int channel, int soundId, const WaveFormat& format,
                                               SoundBuffer buffer) override;
    std::unique_ptr<IAudioSource> CreateStreamSource(int channel, int soundId,
                                                     std::unique_ptr<DecoderBase> decoder) override;
    // Nothing to do.
    void Update(float) override {}
    // The mixer's channel gains; setting is false for a channel outside 0 ... 3.
    bool SetChannelVolume(int channel, float volume) override;
    float GetChannelVolume(int channel) override;
    platform::AudioMixer* GetEngine() override { return mixer_.get(); }

private:
    bool ownsOutput_;
    std::shared_ptr<platform::AudioMixer> mixer_;
    std::unique_ptr<platform::AudioOutput> output_;
};

// The device used by the game: the mixer device when an audio device opens, else the silent one.
std::unique_ptr<IAudioDevice> CreateAudioDevice();
