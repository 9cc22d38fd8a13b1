/*
 * Plays a memory buffer or a decoded stream through one mixer voice. Init or InitStream makes the
 * voice, then Play submits the whole buffer or starts the feeder thread. The feeder decodes pieces
 * until the stream ends or the stop event is set, and sleeps while enough of them are queued.
 * Fades run apart from this: Update computes the volume and hands it to the voice through
 * SetVolume.
 */
#include "media/MixerAudioSource.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The block align must match tightly packed 16-bit samples: stereo needs 2 * 2 = 4, and a padded
// frame is refused.
bool IsPlayable(const WaveFormat& format) {
    return format.formatTag == kWaveFormatPcm && format.bitsPerSample == 16 && format.channels >= 1 &&
           format.channels <= platform::kMaxVoiceChannels && format.blockAlign == format.channels * 2 &&
           format.samplesPerSecond >= 1 &&
           format.samplesPerSecond <= static_cast<std::uint32_t>(platform::kMaxVoiceSampleRate);
}

}  // namespace

MixerAudioSource::MixerAudioSource(std::shared_ptr<platform::AudioMixer> mixer, int channel, int soundId)
    : IAudioSource(channel, soundId), mixer_(std::move(mixer)) {}

MixerAudioSource::~MixerAudioSource() {
    Destroy();
}

bool MixerAudioSource::CreateVoice(const WaveFormat& format, bool notifyBufferEnds) {
    if (!mixer_ || !IsPlayable(format)) {
        return false;
    }
    std::function<void()> onBufferEnd;
    if (notifyBufferEnds) {
        // The callback holds a bare `this`, so Destroy resets the voice while the event still
        // exists. Member destruction alone would take the event first, as it is declared after the
        // voice.
        onBufferEnd = [this] { bufferEnded_.Set(); };
    }
    const platform::PcmFormat pcm{format.channels, static_cast<int>(format.samplesPerSecond)};
    voice_ = mixer_->CreateVoice(GetChannel(), pcm, std::move(onBufferEnd));
    return voice_ != nullptr;
}

bool MixerAudioSource::Init(const WaveFormat& format, SoundBuffer buffer) {
    // A block align of 0 passes the size test but is then refused by IsPlayable.
    if (!buffer.data || buffer.size < format.blockAlign || !CreateVoice(format, false)) {
        return false;
    }
    buffer_ = buffer;
    streaming_ = false;
    return true;
}

bool MixerAudioSource::InitStream(std::unique_ptr<DecoderBase> decoder) {
    // The source takes the decoder even when the call goes on to fail.
    decoder_ = std::move(decoder);
    if (!decoder_ || !CreateVoice(decoder_->GetFormat(), true)) {
        return false;
    }
    streaming_ = true;
    return true;
}

void MixerAudioSource::Destroy() {
    // The order matters: the stop event wakes a waiting feeder so that the join can finish, and
    // only then may the decoder and the voice go, since the feeder uses both.
    stop_.Set();
    feeder_.Join();
    decoder_.reset();
    voice_.reset();
}

void MixerAudioSource::Play(int loopCount) {
    if (played_ || !voice_) {
        return;
    }
    played_ = true;
    if (!streaming_) {
        if (buffer_.samples) {
            voice_->Submit(buffer_.samples, loopCount);
        } else {
            voice_->Submit(buffer_.data, buffer_.size, loopCount);
        }
        voice_->Start();
        return;
    }
    // Set before the thread starts; from then on the feeder counts it down.
    loops_ = loopCount;
    feeder_.Start(&MixerAudioSource::FeedThread, this);
}

void MixerAudioSource::Stop() {
    if (streaming_) {
        // This only signals. The feeder flushes and stops the voice itself, so IsPlaying can stay
        // true for a moment after Stop returns.
        stop_.Set();
    } else if (voice_) {
        voice_->Flush();
        voice_->Stop();
    }
}

void MixerAudioSource::SetVolume(float volume) {
    // Kept here because FadeTo starts from it. During a fade the next Update overwrites a volume
    // set by hand.
    volume_ = volume;
    if (voice_) {
        voice_->SetVolume(volume);
    }
}

bool MixerAudioSource::IsPlaying() {
    if (streaming_) {
        return feeder_.IsRunning();
    }
    return voice_ && voice_->QueuedBuffers() > 0;
}

void MixerAudioSource::FadeTo(float target, float seconds) {
    if (seconds <= 0.0f) {
        // Nothing to interpolate over: the target holds at once.
        fade_.state = FadeState::None;
        SetVolume(target);
        return;
    }
    fade_.elapsed = 0.0f;
    fade_.duration = seconds;
    fade_.start = volume_;
    fade_.target = target;
    // An equal target counts as rising, so the fade still runs for its full time.
    fade_.state = target >= fade_.start ? FadeState::Rising : FadeState::Falling;
}

void MixerAudioSource::Update(float dt) {
    if (fade_.state == FadeState::None) {
        return;
    }
    // Clamped so that the last step lands on the target: from 1 to 0 over 0.5 s with steps of 0.2
    // s, elapsed goes 0.2, 0.4, 0.5 and the volume 0.6, 0.2, 0.
    fade_.elapsed = std::min(fade_.elapsed + dt, fade_.duration);
    const float t = fade_.elapsed / fade_.duration;
    SetVolume(fade_.start + (fade_.target - fade_.start) * t);
    if (fade_.elapsed >= fade_.duration) {
        fade_.state = FadeState::None;
    }
}

void MixerAudioSource::FeedThread(void* self) {
    static_cast<MixerAudioSource*>(self)->Feed();
}

void MixerAudioSource::WaitForBufferEndOrStop() {
    // Waiting on both events lets a stop end the wait even when no buffer finishes.
    Talos::Thread::TaEvent::WaitForAny({&bufferEnded_, &stop_}, std::nullopt);
}

void MixerAudioSource::Drain() {
    // The queue is counted again after each wake, so a signal left from an earlier buffer costs
    // just one more pass.
    while (voice_->QueuedBuffers() > 0 && !stop_.IsSet()) {
        WaitForBufferEndOrStop();
    }
}

bool MixerAudioSource::Restart() {
    const double loopStart = decoder_->GetLoopStart();
    return decoder_->Seek(loopStart >= 0.0 ? loopStart : 0.0);
}

void MixerAudioSource::Feed() {
    voice_->Start();
    std::vector<std::uint8_t> piece(kPieceBytes);
    bool soundSinceStart = false;
    while (!stop_.IsSet()) {
        // At most 7 * 8192 = 57344 bytes are queued, about 0.33 s of 44.1 kHz 16-bit stereo.
        if (voice_->QueuedBuffers() >= kMaxQueuedPieces) {
            WaitForBufferEndOrStop();
            continue;
        }
        std::uint32_t bytes = 0;
        const bool decoded = decoder_->Decode(piece.data(), kPieceBytes, bytes);
        if (decoded && bytes > 0) {
            voice_->Submit(piece.data(), bytes, 0);
            soundSinceStart = true;
            continue;
        }
        // The end of the stream. A pass that gave no sound, a decoder error or a failed seek ends
        // it for good, so that an empty stream cannot spin.
        const bool restarted = decoded && soundSinceStart && Restart();
        soundSinceStart = false;
        // With loops_ at 2 the ends of the passes count 1, 0, -1, so the stream plays three times.
        // A negative count is left alone and loops until stopped.
        if (!restarted || (loops_ >= 0 && --loops_ < 0)) {
            Drain();
            break;
        }
    }
    // After a stop this drops the pieces still queued; after a full drain none are left.
    voice_->Flush();
    voice_->Stop();
}
