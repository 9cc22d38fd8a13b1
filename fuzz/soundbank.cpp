// Arbitrary bytes read the way the sound manager reads its banks: as one bank entry through the
// effect table's header check and the WAVE, Vorbis and Speex decoders (decoded to the end, Vorbis
// also from its loop start), and as a sound archive whose banks the manager opens and plays from
// (its voices also decoded whole on workers).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "media/AudioSystem.h"
#include "media/NullAudioDevice.h"
#include "media/SpeexDecoder.h"
#include "media/VorbisDecoder.h"
#include "media/WaveDecoder.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/IO/MemoryStreamReader.h"
#include "talos/Worker/WorkerThreadPool.h"

namespace {

constexpr int kMaxPieces = 4096;

void DecodeToEnd(DecoderBase& decoder) {
    std::uint8_t piece[8192];
    std::uint32_t written = 0;
    for (int i = 0; i < kMaxPieces && decoder.Decode(piece, sizeof piece, written) && written > 0; ++i) {
    }
}

template <typename Decoder>
void Decode(const std::uint8_t* data, std::uint32_t size) {
    Decoder decoder;
    if (decoder.Open(std::make_unique<Talos::IO::TaMemoryStreamReader>(data, size))) {
        DecodeToEnd(decoder);
        if (decoder.Seek(decoder.GetLoopStart() >= 0.0 ? decoder.GetLoopStart() : 0.0)) {
            DecodeToEnd(decoder);
        }
    }
}

void PlayFromBanks(const std::uint8_t* data, std::uint32_t size) {
    Talos::FileArchiver::TaArchiveManager archive;
    if (!archive.OpenFromMemory(data, size, Talos::FileArchiver::kGameArchiveKey)) {
        return;
    }
    // A pool of its own, so that the voices' whole decodes end with this input.
    Talos::Worker::WorkerThreadPool pool;
    AudioSystem sound(std::make_unique<NullAudioDevice>(), {&pool, {}});
    if (!sound.OpenBanks(archive)) {
        return;
    }
    sound.LoadSeTable();
    for (int id = -1; id < 3; ++id) {
        sound.PlayBgm(id);
        sound.PlaySe(id);
        sound.PlayJingle(id);
        sound.PlayVoice(id);
        sound.Update(0.1f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > UINT32_MAX) {
        return 0;
    }
    const auto length = static_cast<std::uint32_t>(size);
    ParseWaveHeader(data, size);
    Decode<WaveDecoder>(data, length);
    Decode<VorbisDecoder>(data, length);
    Decode<SpeexDecoder>(data, length);
    PlayFromBanks(data, length);
    return 0;
}
