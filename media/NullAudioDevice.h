#pragma once
// The silent device used when no audio device opens, and the silent source it hands out (also
// handed out by the real device for sounds it cannot play). The game runs unchanged.

#include "media/AudioDevice.h"

class NullAudioSource : public IAudioSource {
public:
    using IAudioSource::IAudioSource;

    // Every operation succeeds and does nothing: volume 1, never playing, no fade.
    bool Init(const WaveFormat&, SoundBuffer) override { return true; }
    bool InitStream(std::unique_ptr<DecoderBase>) override { return true; }
    void Destroy() override {}
    void Play(int) override {}
    void Stop() override {}
    void SetVolume(float) override {}
    float GetVolume() override { return 1.0f; }
    bool IsPlaying() override { return false; }
    void Update(float) override {}
    void FadeTo(float, float) override {}
    FadeState GetFadeState() override { return FadeState::None; }
};

class NullAudioDevice : public IAudioDevice {
public:
    // Not enabled.
    bool IsEnabled() override { return false; }
    // Always true.
    bool Init() override { return true; }
    void Shutdown() override {}
    // Silent sources; the decoder is deleted.
    std::unique_ptr<IAudioSource> CreateSource(int channel, int soundId, const WaveFormat&,
                                               SoundBuffer) override;
    std::unique_ptr<IAudioSource> CreateStreamSource(int channel, int soundId,
                                                     std::unique_ptr<DecoderBase> decoder) override;
    void Update(float) override {}
    // Setting reports success; the gain reads 0.
    bool SetChannelVolume(int, float) override { return true; }
    float GetChannelVolume(int) override { return 0.0f; }
    // No mixer.
    platform::AudioMixer* GetEngine() override { return nullptr; }
};
