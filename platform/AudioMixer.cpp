/*
 * Mixes queued PCM from many voices into stereo output. Submit puts sample buffers on a voice's
 * queue; Mix pulls frames from the started voices, down-mixes and interpolates them, sums them as
 * floats and converts the sum to 16 bits. AudioVoice is a handle on a state shared with the
 * mixer's list, and lock_ guards what both sides change. Buffer ends are collected during mixing
 * and reported after lock_ is released. Where both locks are held, notifyLock_ is taken first.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace platform {

namespace {

struct QueuedBuffer {
    PcmSamples samples;
    std::size_t frames = 0;
    int loopsLeft = 0;  // -1: for ever
};

constexpr float kSampleScale = 32768.0f;

// Builds the value from single bytes, so neither alignment nor the machine's byte order matters:
// FE FF gives 0xFFFE, which is -2.
std::int16_t ReadSample(const std::uint8_t* bytes) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)));
}

std::int16_t ToOutputSample(float value) {
    const float scaled = std::nearbyint(value * kSampleScale);
    // The positive side has one step less: 1.0 scales to 32768 and is clipped to 32767, while -1.0
    // fits exactly as -32768.
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

}  // namespace

// A voice as the mixer holds it. The interpolation keeps the frame being played and the one after
// it, already down-mixed to stereo; `held` tells how many of the two are valid.
struct MixerVoiceState {
    int channel = 0;
    PcmFormat format;
    // A 22050 Hz source on a 44100 Hz output has step 0.5, so each source frame spans two output
    // frames.
    double step = 1.0;  // source frames per output frame
    std::function<void()> onBufferEnd;

    std::deque<QueuedBuffer> queue;
    std::size_t position = 0;  // frame of the front buffer taken next
    bool started = false;
    float volume = 1.0f;

    float current[2] = {0.0f, 0.0f};
    float next[2] = {0.0f, 0.0f};
    int held = 0;
    double fraction = 0.0;  // place between current and next
};

namespace {

void DownMix(const MixerVoiceState& voice, const std::int16_t* frame, float out[2]) {
    const int channels = voice.format.channels;
    if (channels == 1) {
        out[0] = out[1] = frame[0] / kSampleScale;
        return;
    }
    // Even channels to the left, odd ones to the right, each side averaged.
    float sums[2] = {0.0f, 0.0f};
    for (int c = 0; c < channels; ++c) {
        sums[c % 2] += frame[c];
    }
    // With 3 channels the left side averages channels 0 and 2 and the right takes channel 1 alone.
    // Dividing by these counts keeps a side within full scale.
    const int left = (channels + 1) / 2;
    const int right = channels / 2;
    out[0] = sums[0] / left / kSampleScale;
    out[1] = sums[1] / right / kSampleScale;
}

// Takes the next queued frame into `out`; false when the queue is empty. A buffer whose last frame
// is taken loops or ends; ended buffers are noted for notification.
bool TakeFrame(const std::shared_ptr<MixerVoiceState>& voice, float out[2],
               std::vector<std::shared_ptr<MixerVoiceState>>& ended) {
    if (voice->queue.empty()) {
        return false;
    }
    QueuedBuffer& buffer = voice->queue.front();
    DownMix(*voice, buffer.samples->data() + voice->position * voice->format.channels, out);
    if (++voice->position == buffer.frames) {
        voice->position = 0;
        // A count of 2 rewinds twice and ends on the third pass. A count of -1 matches neither
        // branch, so the buffer rewinds for ever.
        if (buffer.loopsLeft > 0) {
            --buffer.loopsLeft;
        } else if (buffer.loopsLeft == 0) {
            // The buffer reference is dead after this pop. The end is noted when the last frame is
            // taken, which can be slightly before that frame is heard.
            voice->queue.pop_front();
            ended.push_back(voice);
        }
    }
    return true;
}

// Tops the pair up to two frames. Because the pair is independent of buffer borders, interpolation
// runs smoothly from the last frame of one buffer into the first of the next.
void Refill(const std::shared_ptr<MixerVoiceState>& voice,
            std::vector<std::shared_ptr<MixerVoiceState>>& ended) {
    if (voice->held == 0 && TakeFrame(voice, voice->current, ended)) {
        voice->held = 1;
        // A voice that had run dry starts exactly on its new first frame, without a leftover
        // fraction.
        voice->fraction = 0.0;
    }
    if (voice->held == 1 && TakeFrame(voice, voice->next, ended)) {
        voice->held = 2;
    }
}

// Moves past the current frame.
void Advance(const std::shared_ptr<MixerVoiceState>& voice,
             std::vector<std::shared_ptr<MixerVoiceState>>& ended) {
    if (voice->held == 2) {
        std::copy(voice->next, voice->next + 2, voice->current);
        voice->held = 1;
    } else {
        voice->held = 0;
    }
    Refill(voice, ended);
}

void MixVoice(const std::shared_ptr<MixerVoiceState>& voice, float gain, float* out, std::size_t frameCount,
              std::vector<std::shared_ptr<MixerVoiceState>>& ended) {
    for (std::size_t i = 0; i < frameCount; ++i) {
        Refill(voice, ended);
        if (voice->held == 0) {
            // The rest of the output stays as it is, which means this voice adds silence there.
            return;
        }
        const auto t = static_cast<float>(voice->fraction);
        for (int side = 0; side < 2; ++side) {
            float value = voice->current[side];
            // The last frame has no successor and is held flat. At step 0.5, source frames 0.0 and
            // 1.0 come out as 0.0, 0.5, 1.0, 1.0.
            if (voice->held == 2) {
                value += (voice->next[side] - value) * t;
            }
            out[i * 2 + side] += value * gain;
        }
        voice->fraction += voice->step;
        // A step above 1 can pass several source frames per output frame: step 2.5 from fraction 0
        // advances twice and leaves 0.5. The held test ends the loop when the source runs out.
        while (voice->fraction >= 1.0 && voice->held > 0) {
            voice->fraction -= 1.0;
            Advance(voice, ended);
        }
    }
}

}  // namespace

AudioVoice::AudioVoice(std::shared_ptr<AudioMixer> mixer, std::shared_ptr<MixerVoiceState> state)
    : mixer_(std::move(mixer)), state_(std::move(state)) {}

AudioVoice::~AudioVoice() {
    // The removal must come first: if the wait came first, another Mix could still collect a
    // notification for this voice.
    mixer_->Remove(state_.get());
    // Notifications collected before the removal run under this lock; once it is free none is left.
    std::lock_guard<std::mutex> wait(mixer_->notifyLock_);
}

PcmSamples ReadPcmSamples(const void* bytes, std::size_t size) {
    auto samples = std::make_shared<std::vector<std::int16_t>>(size / 2);
    const auto* source = static_cast<const std::uint8_t*>(bytes);
    for (std::size_t i = 0; i < samples->size(); ++i) {
        (*samples)[i] = ReadSample(source + i * 2);
    }
    return samples;
}

bool AudioVoice::Submit(const void* bytes, std::size_t size, int loopCount) {
    const std::size_t channels = static_cast<std::size_t>(state_->format.channels);
    // Rounds down to whole frames: 11 bytes of stereo become 11 / 4 * 4 = 8 bytes, or two frames.
    const std::size_t wholeFrameBytes = size / (channels * 2) * channels * 2;
    if (wholeFrameBytes == 0) {
        return false;
    }
    // Converts before taking the lock, so a long sound does not hold up the mixing.
    PcmSamples samples = ReadPcmSamples(bytes, wholeFrameBytes);
    {
        // The block frees the lock before the other overload takes it again, since the mutex is
        // not recursive.
        std::lock_guard<std::mutex> guard(mixer_->lock_);
        mixer_->convertedSamples_ += samples->size();
    }
    return Submit(std::move(samples), loopCount);
}

bool AudioVoice::Submit(PcmSamples samples, int loopCount) {
    QueuedBuffer buffer;
    buffer.frames = samples ? samples->size() / static_cast<std::size_t>(state_->format.channels) : 0;
    // Null samples count as no frames. An empty buffer must not be queued, because TakeFrame reads
    // a frame before it tests for the end.
    if (buffer.frames == 0) {
        return false;
    }
    buffer.samples = std::move(samples);
    buffer.loopsLeft = loopCount < 0 ? -1 : loopCount;
    std::lock_guard<std::mutex> guard(mixer_->lock_);
    state_->queue.push_back(std::move(buffer));
    return true;
}

void AudioVoice::Start() {
    std::lock_guard<std::mutex> guard(mixer_->lock_);
    state_->started = true;
}

void AudioVoice::Stop() {
    std::lock_guard<std::mutex> guard(mixer_->lock_);
    state_->started = false;
}

void AudioVoice::Flush() {
    std::lock_guard<std::mutex> guard(mixer_->lock_);
    state_->queue.clear();
    state_->position = 0;
    // Drops the interpolation pair too, or up to two old frames would still sound before newly
    // queued ones.
    state_->held = 0;
}

int AudioVoice::QueuedBuffers() const {
    std::lock_guard<std::mutex> guard(mixer_->lock_);
    return static_cast<int>(state_->queue.size());
}

void AudioVoice::SetVolume(float volume) {
    std::lock_guard<std::mutex> guard(mixer_->lock_);
    state_->volume = std::max(volume, 0.0f);
}

float AudioVoice::GetVolume() const {
    std::lock_guard<std::mutex> guard(mixer_->lock_);
    return state_->volume;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(int outputRate) {
    // The rate is at least 1 because CreateVoice divides by it. The result must be owned by a
    // shared_ptr for shared_from_this to work there.
    return std::shared_ptr<AudioMixer>(new AudioMixer(std::max(outputRate, 1)));
}

AudioMixer::~AudioMixer() = default;

std::unique_ptr<AudioVoice> AudioMixer::CreateVoice(int channel, PcmFormat format,
                                                    std::function<void()> onBufferEnd) {
    const bool channelValid =
        channel == kDefaultAudioOutput || (channel >= 0 && channel < kAudioChannelCount);
    // At least one channel is required, as Submit divides by the channel count.
    if (!channelValid || format.channels < 1 || format.channels > kMaxVoiceChannels ||
        format.sampleRate < 1 || format.sampleRate > kMaxVoiceSampleRate) {
        return nullptr;
    }
    auto state = std::make_shared<MixerVoiceState>();
    state->channel = channel;
    state->format = format;
    state->step = static_cast<double>(format.sampleRate) / outputRate_;
    state->onBufferEnd = std::move(onBufferEnd);
    {
        std::lock_guard<std::mutex> guard(lock_);
        voices_.push_back(state);
    }
    // The voice shares ownership of the mixer, so the mixer outlives its voices.
    return std::unique_ptr<AudioVoice>(new AudioVoice(shared_from_this(), std::move(state)));
}

bool AudioMixer::SetChannelVolume(int channel, float volume) {
    if (channel < 0 || channel >= kAudioChannelCount) {
        return false;
    }
    std::lock_guard<std::mutex> guard(lock_);
    channelVolumes_[channel] = std::max(volume, 0.0f);
    return true;
}

float AudioMixer::GetChannelVolume(int channel) const {
    if (channel < 0 || channel >= kAudioChannelCount) {
        return 0.0f;
    }
    std::lock_guard<std::mutex> guard(lock_);
    return channelVolumes_[channel];
}

std::size_t AudioMixer::ConvertedSamples() const {
    std::lock_guard<std::mutex> guard(lock_);
    return convertedSamples_;
}

void AudioMixer::Mix(std::int16_t* frames, std::size_t frameCount) {
    std::lock_guard<std::mutex> notifying(notifyLock_);
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Starts from silence, as the voices add to what is there.
        accumulator_.assign(frameCount * kMixerOutputChannels, 0.0f);
        for (const std::shared_ptr<MixerVoiceState>& voice : voices_) {
            if (voice->started) {
                const float channelGain =
                    voice->channel == kDefaultAudioOutput ? 1.0f : channelVolumes_[voice->channel];
                MixVoice(voice, voice->volume * channelGain, accumulator_.data(), frameCount, ended_);
            }
        }
        for (std::size_t i = 0; i < accumulator_.size(); ++i) {
            // Clipping waits until all voices are summed, so a loud pair can still be brought back
            // into range by a third: 0.75 + 0.75 - 0.75 gives 0.75.
            frames[i] = ToOutputSample(accumulator_[i]);
        }
    }
    // With lock_ free, a callback can queue the next buffer through Submit. A voice that ended two
    // buffers is listed, and called, twice.
    for (const std::shared_ptr<MixerVoiceState>& voice : ended_) {
        if (voice->onBufferEnd) {
            voice->onBufferEnd();
        }
    }
    ended_.clear();
}

void AudioMixer::Remove(const MixerVoiceState* state) {
    std::lock_guard<std::mutex> guard(lock_);
    // Only the list's reference goes; ended_ may keep the state alive until its notifications have
    // run.
    std::erase_if(voices_,
                  [state](const std::shared_ptr<MixerVoiceState>& voice) { return voice.get() == state; });
}

}  // namespace platform
