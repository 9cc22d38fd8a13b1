/*
 * Connects a mixer to an SDL audio device, whose callback thread asks Pull for each block of sound
 * and gets it from Mix.
 */
#include "platform/AudioOutput.h"

#include <SDL.h>

#include "platform/SdlSystems.h"

namespace platform {

std::unique_ptr<AudioOutput> AudioOutput::Open(std::shared_ptr<AudioMixer> mixer) {
    if (!StartSdlSystems(SDL_INIT_AUDIO)) {
        return nullptr;
    }
    std::unique_ptr<AudioOutput> output(new AudioOutput(std::move(mixer)));
    SDL_AudioSpec wanted{};
    wanted.freq = output->mixer_->OutputRate();
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kMixerOutputChannels;
    wanted.samples = 1024;
    wanted.callback = &AudioOutput::Pull;
    // SDL keeps this raw pointer, so the object must stay at its address while the device is open.
    wanted.userdata = output.get();
    SDL_AudioSpec obtained{};
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (output->device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; the callback starts running here.
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

AudioOutput::~AudioOutput() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Pull(void* self, std::uint8_t* stream, int length) {
    auto* output = static_cast<AudioOutput*>(self);
    // The length is in bytes: 4096 bytes at 4 per stereo frame are 1024 frames.
    const auto frames = static_cast<std::size_t>(length) / (kMixerOutputChannels * sizeof(std::int16_t));
    output->mixer_->Mix(reinterpret_cast<std::int16_t*>(stream), frames);
}

}  // namespace platform
