#pragma once
// A source playing through a voice of the platform mixer: a memory buffer submitted whole, or a
// stream fed by a thread of its own that keeps a few decoded pieces queued on the voice. At the
// end of a stream the feeder restarts at the loop start (or at 0) while loops remain, and
// otherwise lets the queue drain before it ends.

#include <atomic>
#include <memory>

#include "media/AudioDevice.h"
#include "platform/AudioMixer.h"
#include "talos/Thread/Event.h"
#include "talos/Worker/GameThread.h"

class MixerAudioSource : public IAudioSource {
public:
    // Bytes decoded per queued piece, and the number of pieces the feeder keeps queued at most.
    static constexpr std::uint32_t kPieceBytes = 8192;
    static constexpr int kMaxQueuedPieces = 7;

    MixerAudioSource(std::shared_ptr<platform::AudioMixer> mixer, int channel, int soundId);
    ~MixerAudioSource() override;

    // False without a mixer, for formats other than 16-bit PCM of 1 to 8 channels, or for a
    // buffer without a whole frame.
    bool Init(const WaveFormat& format, SoundBuffer buffer) override;
    // False without a mixer or decoder, or when the decoder's output cannot be played.
    bool InitStream(std::unique_ptr<DecoderBase> decoder) override;
    // Stops, joins the feeder, deletes the decoder and the voice.
    void Destroy() override;
    // Plays once per source: a second Play, also after the end, does nothing.
    void Play(int loopCount) override;
    // Ends the playing: a memory source drops its queue, a stream's feeder ends.
    void Stop() override;
    void SetVolume(float volume) override;
    float GetVolume() override { return volume_; }
    bool IsPlaying() override;
    void Update(float dt) override;
    void FadeTo(float target, float seconds) override;
    FadeState GetFadeState() override { return fade_.state; }

private:
    struct Fade {
        FadeState state = FadeState::None;
        float elapsed = 0.0f;
        float duration = 0.0f;
        float start = 0.0f;
        float target = 0.0f;
    };

    static void FeedThread(void* self);
    bool CreateVoice(const WaveFormat& format, bool notifyBufferEnds);
    void Feed();
    bool Restart();
    void WaitForBufferEndOrStop();
    void Drain();

    std::shared_ptr<platform::AudioMixer> mixer_;
    std::unique_ptr<platform::AudioVoice> voice_;
    std::unique_ptr<DecoderBase> decoder_;
    SoundBuffer buffer_;
    bool streaming_ = false;
    bool played_ = false;
    int loops_ = 0;
    Talos::Worker::Thread feeder_;
    Talos::Thread::TaEvent stop_;         // set to end the feeder; stays set
    Talos::Thread::TaEvent bufferEnded_;  // one signal per buffer the mixer finished
    float volume_ = 1.0f;
    Fade fade_;
};
