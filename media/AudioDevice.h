#pragma once
// The audio device of the sound manager and the sources it hands out. A source plays either a
// block of PCM held in memory (sound effects) or a stream that a decoder produces on the fly
// (music, jingles, voices). All operations run on the game thread; streaming sources feed
// themselves from a thread of their own.

#include <cstdint>
#include <memory>
#include <utility>

#include "media/DecoderBase.h"
#include "media/WaveFormat.h"
#include "platform/AudioMixer.h"

// The fade state of a source.
enum class FadeState { None = 0, Rising = 1, Falling = 2 };

// PCM held in memory by its owner (the sound-effect table), which outlives the sources playing it;
// or, when `samples` is set, the same PCM already in the mixer's form, which the sources playing it
// share and submit without converting.
struct SoundBuffer {
    SoundBuffer() = default;
    SoundBuffer(const std::uint8_t* bytes, std::uint32_t byteCount) : data(bytes), size(byteCount) {}
    explicit SoundBuffer(platform::PcmSamples shared)
        : data(reinterpret_cast<const std::uint8_t*>(shared->data())),
          size(static_cast<std::uint32_t>(shared->size() * sizeof(std::int16_t))),
          samples(std::move(shared)) {}

    const std::uint8_t* data = nullptr;
    std::uint32_t size = 0;
    platform::PcmSamples samples;
};

class IAudioSource {
public:
    // A source with the next source id.
    IAudioSource(int channel, int soundId);
    // A source standing in for one that could not be prepared, under that one's source id.
    IAudioSource(int channel, int soundId, int sourceId)
        : sourceId_(sourceId), channel_(channel), soundId_(soundId) {}
    IAudioSource(const IAudioSource&) = delete;
    IAudioSource& operator=(const IAudioSource&) = delete;
    virtual ~IAudioSource() = default;

    // Prepares memory playback of the buffer in that format; false when it cannot be played.
    virtual bool Init(const WaveFormat& format, SoundBuffer buffer) = 0;
    // Prepares streaming from the decoder, which the source keeps whatever the result; false
    // when its output cannot be played.
    virtual bool InitStream(std::unique_ptr<DecoderBase> decoder) = 0;
    // Stops playing and releases the feeder, the decoder and the voice.
    virtual void Destroy() = 0;
    // Starts playing 1 + loopCount times (-1: for ever). Nothing on a source that has finished.
    virtual void Play(int loopCount) = 0;
    // Ends the playing. Nothing on a source that has finished.
    virtual void Stop() = 0;
    // The source's gain (1 = as recorded); the last value set stays readable after the end.
    virtual void SetVolume(float volume) = 0;
    virtual float GetVolume() = 0;
    // Whether it still sounds: a stream until its feeder has ended, memory while buffers queue.
    virtual bool IsPlaying() = 0;
    // Advances a fade by `dt` seconds.
    virtual void Update(float dt) = 0;
    // Moves the volume linearly from its value to `target` in `seconds`; at once for 0 or less.
    virtual void FadeTo(float target, float seconds) = 0;
    virtual FadeState GetFadeState() = 0;

    // A process-wide number, consecutive for sources made one after another, below 2^31.
    int GetSourceId() const { return sourceId_; }
    int GetChannel() const { return channel_; }
    int GetSoundId() const { return soundId_; }

private:
    int sourceId_;
    int channel_;
    int soundId_;
};

class IAudioDevice {
public:
    IAudioDevice() = default;
    IAudioDevice(const IAudioDevice&) = delete;
    IAudioDevice& operator=(const IAudioDevice&) = delete;
    virtual ~IAudioDevice() = default;

    // Whether sound reaches a device.
    virtual bool IsEnabled() = 0;
    // Starts the device; false when it cannot, and nothing of it is left.
    virtual bool Init() = 0;
    // Releases what Init made.
    virtual void Shutdown() = 0;
    // A source on channel 0 ... 3 playing the buffer; a silent source when it cannot be played.
    // Never null.
    virtual std::unique_ptr<IAudioSource> CreateSource(int channel, int soundId, const WaveFormat& format,
                                                       SoundBuffer buffer) = 0;
    // A source streaming from the decoder (owned from here on); a silent source when it cannot be
    // played. Never null.
    virtual std::unique_ptr<IAudioSource> CreateStreamSource(int channel, int soundId,
                                                             std::unique_ptr<DecoderBase> decoder) = 0;
    // Called once per frame.
    virtual void Update(float dt) = 0;
    // Sets the gain of a channel; false when the device keeps no channel gains.
    virtual bool SetChannelVolume(int channel, float volume) = 0;
    // A channel's gain; 0 where the device keeps none.
    virtual float GetChannelVolume(int channel) = 0;
    // The mixer that movie sound plays through, or null without a device.
    virtual platform::AudioMixer* GetEngine() = 0;
};
