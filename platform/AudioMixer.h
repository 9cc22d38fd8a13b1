#pragma once
// The mixer of the audio engine: source voices of 16-bit signed PCM at any rate and channel count,
// each with a queue of buffers, sent to one of four channel submixes (each with its own gain) or
// to the default output (no channel gain), and mixed into interleaved stereo 16-bit frames at the
// output rate. The mixer is pure computation: the audio device (AudioOutput.h) pulls Mix from the
// system's audio thread, and tests call Mix directly with known samples.
//
// Every operation may be called from any thread; one lock guards the mixer and its voices. Mix is
// called by one thread at a time; buffer-end notifications run on that thread after the mixing,
// outside the mixer's lock, so they may ask the mixer and its voices (but not destroy a voice).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

inline constexpr int kAudioChannelCount = 4;    // the channel submixes 0 ... 3
inline constexpr int kDefaultAudioOutput = -1;  // voices sent straight to the output
inline constexpr int kMixerOutputChannels = 2;  // the output is interleaved stereo
inline constexpr int kMaxVoiceChannels = 8;
inline constexpr int kMaxVoiceSampleRate = 192000;

// Interleaved 16-bit signed little-endian PCM.
struct PcmFormat {
    int channels = 0;
    int sampleRate = 0;  // frames per second
};

// Samples in the form the mixer plays them, shared by whoever keeps them and the voices playing
// them, so that a sound played often is converted once.
using PcmSamples = std::shared_ptr<const std::vector<std::int16_t>>;

// The samples of the little-endian 16-bit PCM among `size` bytes (an odd last byte is left out).
PcmSamples ReadPcmSamples(const void* bytes, std::size_t size);

class AudioMixer;
struct MixerVoiceState;

// One source voice. It plays its queued buffers in order while started; a buffer ends when its
// last frame has been taken, after its loops. Destroying the voice removes it from the mixer, and
// no notification of it runs once the destructor has returned.
class AudioVoice {
public:
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;
    // Must not run inside a buffer-end notification (it waits for running notifications).
    ~AudioVoice();

    // Queues a copy of the whole frames among `size` bytes, played 1 + loopCount times (-1: for
    // ever); false when they hold no whole frame.
    bool Submit(const void* bytes, std::size_t size, int loopCount);
    // Queues the whole frames of shared samples as they are, without converting or copying them.
    bool Submit(PcmSamples samples, int loopCount);
    // Starts or resumes taking frames; Stop pauses, keeping the queue and the place in it.
    void Start();
    void Stop();
    // Drops every queued buffer without notifications.
    void Flush();
    // Buffers queued and not yet ended, the one playing included.
    int QueuedBuffers() const;
    // The voice's gain (1 = unchanged); negative volumes count as 0.
    void SetVolume(float volume);
    float GetVolume() const;

private:
    friend class AudioMixer;
    AudioVoice(std::shared_ptr<AudioMixer> mixer, std::shared_ptr<MixerVoiceState> state);

    std::shared_ptr<AudioMixer> mixer_;
    std::shared_ptr<MixerVoiceState> state_;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // A mixer producing `outputRate` frames per second; every channel gain starts at 1.
    static std::shared_ptr<AudioMixer> Create(int outputRate);

    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    ~AudioMixer();

    // A stopped voice with an empty queue on channel 0 ... 3 or kDefaultAudioOutput; `onBufferEnd`
    // (may be empty) runs on the mixing thread once per ended buffer and must not call the voice's
    // destructor. Null when the channel or the format is out of range (1 ... 8 channels, 1 ...
    // 192000 frames per second).
    std::unique_ptr<AudioVoice> CreateVoice(int channel, PcmFormat format, std::function<void()> onBufferEnd);
    // Sets a channel's gain (negative counts as 0); false for a channel outside 0 ... 3.
    bool SetChannelVolume(int channel, float volume);
    // A channel's gain; 0 for a channel outside 0 ... 3.
    float GetChannelVolume(int channel) const;
    int OutputRate() const { return outputRate_; }
    // The samples converted from bytes by every Submit so far (shared samples convert nothing).
    std::size_t ConvertedSamples() const;

    // Writes `frameCount` stereo frames: the sum of every started voice, resampled to the output
    // rate by linear interpolation, times its volume and its channel's gain, clipped to 16 bits.
    void Mix(std::int16_t* frames, std::size_t frameCount);

private:
    friend class AudioVoice;
    explicit AudioMixer(int outputRate) : outputRate_(outputRate) {}

    void Remove(const MixerVoiceState* state);

    const int outputRate_;
    mutable std::mutex lock_;
    // Held by Mix around the mixing and its notifications (taken before lock_), so that a voice's
    // destructor can wait out notifications already collected.
    std::mutex notifyLock_;
    float channelVolumes_[kAudioChannelCount] = {1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<std::shared_ptr<MixerVoiceState>> voices_;
    std::vector<float> accumulator_;
    std::vector<std::shared_ptr<MixerVoiceState>> ended_;  // one per buffer ended in this Mix
    std::size_t convertedSamples_ = 0;
};

}  // namespace platform
