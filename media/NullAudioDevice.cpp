/*
 * Answers both creation calls with a silent source that keeps only the channel and sound id; the
 * format, buffer and decoder go unused.
 */
#include "media/NullAudioDevice.h"

std::unique_ptr<IAudioSource> NullAudioDevice::CreateSource(int channel, int soundId, const WaveFormat&,
                                                            SoundBuffer) {
    return std::make_unique<NullAudioSource>(channel, soundId);
}

std::unique_ptr<IAudioSource> NullAudioDevice::CreateStreamSource(int channel, int soundId,
                                                                  std::unique_ptr<DecoderBase>) {
    return std::make_unique<NullAudioSource>(channel, soundId);
}
