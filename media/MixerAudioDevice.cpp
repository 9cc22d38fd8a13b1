/*
 * Sets up a platform mixer, with a system output when the device owns it, and makes the sources
 * that play on it. Init has to succeed before a source can sound, because a source asked for
 * without a mixer is replaced by a silent one. Both creation calls share one helper that makes
 * this replacement, so the caller gets a source object either way. Shutdown drops a mixer made by
 * Init but keeps one passed in by the caller.
 */
#include "media/MixerAudioDevice.h"

#include "media/MixerAudioSource.h"
#include "media/NullAudioDevice.h"
#include "platform/AudioOutput.h"

MixerAudioDevice::MixerAudioDevice() : ownsOutput_(true) {}

MixerAudioDevice::MixerAudioDevice(std::shared_ptr<platform::AudioMixer> mixer)
    : ownsOutput_(false), mixer_(std::move(mixer)) {}

MixerAudioDevice::~MixerAudioDevice() {
    Shutdown();
}

bool MixerAudioDevice::Init() {
    if (!ownsOutput_) {
        return mixer_ != nullptr;
    }
    mixer_ = platform::AudioMixer::Create(platform::kAudioOutputRate);
    output_ = platform::AudioOutput::Open(mixer_);
    if (!output_) {
        // Without an output nothing here would pull the mixer, so it goes too, and sources created
        // later are silent ones.
        mixer_.reset();
        return false;
    }
    return true;
}

void MixerAudioDevice::Shutdown() {
    // The output goes first, while this device still holds the mixer it was opened on.
    output_.reset();
    if (ownsOutput_) {
        mixer_.reset();
    }
}

namespace {

// A mixer source prepared by `prepare`, or a silent one under its id when that fails.
template <typename Prepare>
std::unique_ptr<IAudioSource> MakeSource(const std::shared_ptr<platform::AudioMixer>& mixer, int channel,
                                         int soundId, Prepare prepare) {
    auto source = std::make_unique<MixerAudioSource>(mixer, channel, soundId);
    if (mixer && prepare(*source)) {
        return source;
    }
    // The silent source repeats the failed one's source id, read here before `source` is
    // destroyed.
    return std::make_unique<NullAudioSource>(channel, soundId, source->GetSourceId());
}

}  // namespace

std::unique_ptr<IAudioSource> MixerAudioDevice::CreateSource(int channel, int soundId,
                                                             const WaveFormat& format, SoundBuffer buffer) {
    return MakeSource(mixer_, channel, soundId,
                      [&](IAudioSource& source) { return source.Init(format, buffer); });
}

std::unique_ptr<IAudioSource> MixerAudioDevice::CreateStreamSource(int channel, int soundId,
                                                                   std::unique_ptr<DecoderBase> decoder) {
    // The decoder is moved only when the lambda runs; without a mixer it stays in the parameter
    // and is freed with it.
    return MakeSource(mixer_, channel, soundId,
                      [&](IAudioSource& source) { return source.InitStream(std::move(decoder)); });
}

bool MixerAudioDevice::SetChannelVolume(int channel, float volume) {
    return mixer_ && mixer_->SetChannelVolume(channel, volume);
}

float MixerAudioDevice::GetChannelVolume(int channel) {
    return mixer_ ? mixer_->GetChannelVolume(channel) : 0.0f;
}

std::unique_ptr<IAudioDevice> CreateAudioDevice() {
    auto device = std::make_unique<MixerAudioDevice>();
    if (device->Init()) {
        return device;
    }
    return std::make_unique<NullAudioDevice>();
}
