#pragma once
// A movie of a movie bank shown full screen: the decoder (TheoraPlayer), a texture of the
// picture's size whose pixels are replaced by each new picture and drawn as one quad scaled into
// the 1280 x 720 canvas with alpha blending, and a voice of the audio engine at the movie's rate
// and channels, fed from the decoder's PCM ring by a feeder thread of its own.
//
// Every operation runs on the game thread; Draw inside a draw callback of the render queue.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "media/movie/TheoraPlayer.h"
#include "platform/AudioMixer.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/Texture.h"
#include "talos/Thread/Event.h"

// The member code of the movie bank of the setting `MovieQuality`: "movies_s.mov" for 0,
// "movies.mov" otherwise, both in resource archive 4.
std::string MovieBankCode(int movieQuality);

class MoviePlayer {
public:
    // Voice buffers of the feeder, and how many of them may be queued on the voice at once.
    static constexpr int kVoiceBuffers = 8;
    static constexpr int kMaxQueued = 6;

    // Paced by the clock (null: the system clock), which must outlive the player.
    explicit MoviePlayer(Talos::Timer::ITalosClock* clock = nullptr) : player_(clock) {}
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;
    // Closes the movie, joining every thread.
    ~MoviePlayer();

    // Opens entry `entry` of the movie bank that the member code names (a nested archive of the
    // resource archives) and prepares its texture and voice; false, with nothing kept, when the
    // bank, the entry, the movie's headers or the texture are missing. Without an engine, or for
    // a movie without sound, the movie plays silently.
    bool Open(Talos::Graphics::ITalosRenderer* renderer, platform::AudioMixer* engine,
              std::string_view bankCode, int entry);
    // The same with the movie's stream itself (and the bank it reads from, which may be null).
    bool OpenStream(Talos::Graphics::ITalosRenderer* renderer, platform::AudioMixer* engine,
                    std::unique_ptr<Talos::FileArchiver::TaArchiveManager> bank,
                    std::unique_ptr<Talos::IO::ITalosStreamReader> stream);
    // Starts the decoder's threads and, for a movie with a voice, the feeder; false (only the loop
    // flag changed) while the movie still plays, or without a movie.
    bool Start(bool loop);
    // Asks the feeder and the decoder's threads to end, without waiting.
    void RequestStop();
    // Stops and joins the four threads, then frees the decoder, the voice and the texture.
    void Close();

    // Puts the latest picture into the texture and draws it over the canvas; nothing before the
    // first picture, without a texture or outside a begun sprite drawer.
    void Draw();
    // Gives up the texture (the device is lost) and makes it again (the device was reset; only
    // while a movie is open: false when it cannot be made).
    void ReleaseDeviceObjects();
    bool CreateDeviceObjects();

    // The gain of the movie's voice, applied when its sound starts (1 at construction).
    void SetVolume(float volume) { volume_ = volume; }
    float GetVolume() const { return volume_; }
    bool HasMovie() const { return hasMovie_; }
    // From Start until the decoder's reader thread ends.
    bool IsPlaying() const { return player_.IsPlaying(); }
    bool HasVoice() const { return voice_ != nullptr; }
    const TheoraPlayer& GetDecoder() const { return player_; }

private:
    static void FeederMain(void* self);
    void Feed();
    bool CreateVoice();

    Talos::Graphics::ITalosRenderer* renderer_ = nullptr;
    platform::AudioMixer* engine_ = nullptr;
    Talos::Graphics::ITalosTexture* texture_ = nullptr;
    std::vector<std::uint32_t> surface_;  // the picture on its way to the texture
    std::uint32_t uploadedPictures_ = 0;  // the decoder's picture count at the last upload
    std::unique_ptr<platform::AudioVoice> voice_;
    std::array<std::array<std::uint8_t, PcmRing::kValues * 2>, kVoiceBuffers> voiceBuffers_{};
    float volume_ = 1.0f;
    bool hasMovie_ = false;
    Talos::Worker::Thread feeder_;
    Talos::Thread::TaEvent feederStop_;   // set to end the feeder
    Talos::Thread::TaEvent bufferEnded_;  // one signal per buffer the voice finished
    TheoraPlayer player_;
};
