/*
 * Ties a movie decoder to the screen and to an audio voice. Opening sets up the decoder first,
 * since the texture and the voice take their size and format from it. After Start, the feeder
 * thread moves PCM from the decoder to the voice, while Draw copies a picture into the texture
 * when the decoder's count has changed. The feeder uses both the decoder and the voice, so it is
 * joined before either is closed or started again.
 */
#include "media/movie/MoviePlayer.h"

#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/SpriteDraw.h"

namespace {

constexpr float kCanvasWidth = 1280.0f;
constexpr float kCanvasHeight = 720.0f;

constexpr int kSmallBankCode = 5;  // the member codes of the two banks
constexpr int kLargeBankCode = 6;

}  // namespace

std::string MovieBankCode(int movieQuality) {
    return Talos::FileArchiver::GetMemberCode(movieQuality == 0 ? kSmallBankCode : kLargeBankCode);
}

MoviePlayer::~MoviePlayer() {
    Close();
}

bool MoviePlayer::Open(Talos::Graphics::ITalosRenderer* renderer, platform::AudioMixer* engine,
                       std::string_view bankCode, int entry) {
    std::unique_ptr<Talos::FileArchiver::TaArchiveManager> bank =
        Talos::FileArchiver::OpenNestedArchive(bankCode, Talos::FileArchiver::kGameArchiveKey);
    if (bank == nullptr || entry < 0) {
        return false;
    }
    std::unique_ptr<Talos::FileArchiver::TaFileStream> stream =
        bank->OpenEntryStream(static_cast<std::uint32_t>(entry));
    if (stream == nullptr) {
        return false;
    }
    // The bank goes along with the stream, which reads from it and so must not outlive it.
    return OpenStream(renderer, engine, std::move(bank), std::move(stream));
}

bool MoviePlayer::OpenStream(Talos::Graphics::ITalosRenderer* renderer, platform::AudioMixer* engine,
                             std::unique_ptr<Talos::FileArchiver::TaArchiveManager> bank,
                             std::unique_ptr<Talos::IO::ITalosStreamReader> stream) {
    // Without an engine nothing would take the sound, so it is not decoded.
    if (hasMovie_ || !player_.Open(std::move(bank), std::move(stream), engine != nullptr)) {
        return false;
    }
    renderer_ = renderer;
    engine_ = engine;
    surface_.assign(
        static_cast<std::size_t>(player_.GetWidth()) * static_cast<std::size_t>(player_.GetHeight()),
        0xFF000000u);
    uploadedPictures_ = 0;
    // The decoder is open by now, so a failure has to go through Close to undo it; hasMovie_ is
    // set only once everything exists.
    if (!CreateDeviceObjects() || !CreateVoice()) {
        Close();
        return false;
    }
    hasMovie_ = true;
    return true;
}

bool MoviePlayer::CreateVoice() {
    if (engine_ == nullptr || !player_.HasAudio()) {
        return true;  // a silent movie
    }
    // The callback holds `this` and signals bufferEnded_. That member is declared after voice_ and
    // would be destroyed before it, so Close, which the destructor calls, has to free the voice
    // first.
    voice_ =
        engine_->CreateVoice(platform::kDefaultAudioOutput, {player_.GetChannels(), player_.GetSampleRate()},
                             [this] { bufferEnded_.Set(); });
    return voice_ != nullptr;
}

bool MoviePlayer::Start(bool loop) {
    if (!hasMovie_) {
        return false;
    }
    if (player_.IsPlaying()) {
        return player_.Start(loop);  // refused: only the loop flag changes
    }
    // The feeder of an earlier play may still wait for its last buffers to play out.
    feederStop_.Set();
    feeder_.Join();
    feederStop_.Reset();
    if (!player_.Start(loop)) {
        return false;
    }
    if (voice_ != nullptr) {
        voice_->Flush();
        feeder_.Start(&MoviePlayer::FeederMain, this);
    }
    return true;
}

void MoviePlayer::RequestStop() {
    feederStop_.Set();
    player_.RequestStop();
}

// Both sides are told to stop before the first join, as the feeder may be waiting for PCM inside
// the decoder. The voice goes only after the feeder, which uses it without a lock.
void MoviePlayer::Close() {
    RequestStop();
    feeder_.Join();
    player_.Close();
    voice_.reset();
    ReleaseDeviceObjects();
    surface_.clear();
    renderer_ = nullptr;
    engine_ = nullptr;
    hasMovie_ = false;
}

void MoviePlayer::FeederMain(void* self) {
    static_cast<MoviePlayer*>(self)->Feed();
}

void MoviePlayer::Feed() {
    voice_->SetVolume(volume_);
    voice_->Start();
    int next = 0;
    while (!feederStop_.IsSet()) {
        // The count is tested again after every wake, so a signal left from an earlier buffer
        // costs one more turn and never overfills the queue.
        while (voice_->QueuedBuffers() >= kMaxQueued && !feederStop_.IsSet()) {
            Talos::Thread::TaEvent::WaitForAny({&feederStop_, &bufferEnded_}, std::nullopt);
        }
        std::uint32_t bytes = 0;
        // The PCM read fails when the decoder's ring is stopped or is finished and empty, which is
        // how the feeder learns that no sound follows.
        if (feederStop_.IsSet() || !player_.ReadPcm(voiceBuffers_[next].data(), bytes) || bytes == 0) {
            break;
        }
        voice_->Submit(voiceBuffers_[next].data(), bytes, 0);
        // At most 5 buffers are queued when one is filled, so with 8 in rotation the next slot is
        // not among those still waiting to play.
        next = (next + 1) % kVoiceBuffers;
    }
    // The sound that is queued plays out unless the movie is being stopped.
    while (voice_->QueuedBuffers() > 0 && !feederStop_.IsSet()) {
        Talos::Thread::TaEvent::WaitForAny({&feederStop_, &bufferEnded_}, std::nullopt);
    }
    voice_->Stop();
}

bool MoviePlayer::CreateDeviceObjects() {
    if (texture_ != nullptr) {
        return true;
    }
    if (renderer_ == nullptr || renderer_->GetTextureManager() == nullptr ||
        Talos::Graphics::TaFailed(renderer_->GetTextureManager()->CreateRenderTarget(
            &texture_, static_cast<std::uint32_t>(player_.GetWidth()),
            static_cast<std::uint32_t>(player_.GetHeight()), platform::PixelFormat::Argb8888))) {
        texture_ = nullptr;
        return false;
    }
    // Forces the next Draw to upload, even if the decoder has made no new picture since the old
    // texture was released.
    uploadedPictures_ = 0;  // the new texture holds no picture yet
    return true;
}

void MoviePlayer::ReleaseDeviceObjects() {
    Talos::Graphics::SafeRelease(texture_);
}

void MoviePlayer::Draw() {
    if (texture_ == nullptr || !player_.IsFrameReady() || renderer_ == nullptr) {
        return;
    }
    // The count is taken before the copy: a picture arriving in between is at worst uploaded
    // twice, whereas a count taken afterwards could mark it as shown when it was not.
    const std::uint32_t pictures = player_.GetProgress().pictures;
    const int width = player_.GetWidth();
    const int height = player_.GetHeight();
    if (pictures != uploadedPictures_) {
        player_.CopyFrame(surface_.data(), static_cast<std::size_t>(width));
        Talos::Graphics::ITalosTextureData* data = texture_->GetData();
        const std::shared_ptr<platform::ITexture> device =
            data != nullptr ? data->GetDXTexture().GetD3DTexture() : nullptr;
        // A failed write leaves the count alone, so the next Draw tries the same picture again.
        if (device == nullptr || !device->Write({0, 0, width, height}, surface_.data(), width)) {
            return;
        }
        uploadedPictures_ = pictures;
    }
    Talos::Graphics::ITalosSpriteDraw* sprites = renderer_->GetSpriteDraw();
    if (sprites == nullptr) {
        return;
    }
    // The picture is stretched to the canvas whatever its shape: 640 x 360 doubles both ways, 320
    // x 240 grows 4 times in width and 3 in height.
    const Talos::Graphics::TaRect whole{0, 0, kCanvasWidth, kCanvasHeight};
    const Talos::Graphics::TaRect picture{0, 0, static_cast<float>(width), static_cast<float>(height)};
    sprites->SetBlendMode(Talos::Graphics::kSpriteBlendAlpha);
    sprites->SetColorOp(Talos::Graphics::kSpriteColorModulate);
    sprites->SetColor(1, 1, 1, 1);
    sprites->DrawTexture(texture_, &whole, &picture);
    sprites->ResetStates();
}
