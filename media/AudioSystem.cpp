/*
 * Plays music, effects, jingles and voices by turning bank entries into sources that the device
 * creates and the channel lists own. Effects come from a table decoded beforehand, music and
 * jingles stream from their bank, and a voice streams on its first play while a second decoder
 * prepares it for the cache. The play methods append sources, and Update drops the ended ones,
 * collects finished voices and drives the music fades, so it has to run every frame. The banks
 * have to be open before the table is loaded or a stream is started.
 */
#include "media/AudioSystem.h"

#include <algorithm>

#include "media/SpeexDecoder.h"
#include "media/VorbisDecoder.h"
#include "media/WaveDecoder.h"
#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/IO/MemoryStreamReader.h"

namespace {

using Talos::FileArchiver::TaArchiveManager;

constexpr int kSoundArchive = 6;
// Indexed by channel number, so the order has to match the Channel enum: banks_[kVoices] is index
// 3, "voice.snd".
constexpr const char* kBankNames[AudioSystem::kChannelCount] = {"bgm.snd", "se.snd", "jingle.snd",
                                                                "voice.snd"};
constexpr float kDuckSeconds = 0.2f;
constexpr float kUnduckSeconds = 0.5f;

// Remove and AnyPlaying take this test and the next as function pointers; a negative id matches
// whatever source is passed.
bool HasSourceId(IAudioSource& source, int id) {
    return id < 0 || source.GetSourceId() == id;
}

bool HasSoundId(IAudioSource& source, int id) {
    return id < 0 || source.GetSoundId() == id;
}

// A memory stream that keeps the bytes it reads alive, so that its decoder outlives the bank.
class SharedBytesReader final : public Talos::IO::TaMemoryStreamReader {
public:
    // The base is initialised before bytes_, so bytes.get() is read while the parameter still
    // holds the pointer that is then moved away.
    SharedBytesReader(std::shared_ptr<const std::uint8_t[]> bytes, std::uint32_t size)
        : TaMemoryStreamReader(bytes.get(), size), bytes_(std::move(bytes)) {}

private:
    std::shared_ptr<const std::uint8_t[]> bytes_;
};

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<IAudioDevice> device, VoiceDecoding voiceDecoding)
    : device_(std::move(device)),
      voiceDecodes_(voiceDecoding.pool),
      makeVoiceDecoder_(std::move(voiceDecoding.makeDecoder)) {
    // Calling an empty std::function throws, so the default is filled in once here and the later
    // calls need no test.
    if (!makeVoiceDecoder_) {
        makeVoiceDecoder_ = [] { return std::make_unique<SpeexDecoder>(); };
    }
}

// Sources go before the table and the banks they play from, and the device that made them goes
// last.
AudioSystem::~AudioSystem() {
    StopAll();
    FreeSeTable();
    CloseBanks();
    device_.reset();
}

bool AudioSystem::OpenBanks() {
    TaArchiveManager* parent = Talos::FileArchiver::GetResourceArchive(kSoundArchive);
    return parent && OpenBanks(*parent);
}

bool AudioSystem::OpenBanks(TaArchiveManager& parent) {
    CloseBanks();
    for (int bank = 0; bank < kChannelCount; ++bank) {
        // All four banks open or none stays open: if index 2 fails, banks 0 and 1 are closed
        // again.
        if (!banks_[bank].OpenNested(&parent, kBankNames[bank], Talos::FileArchiver::kGameArchiveKey)) {
            CloseBanks();
            return false;
        }
    }
    return true;
}

void AudioSystem::CloseBanks() {
    // The decoded voices came from the bank: the voices playing them go with them.
    channels_[kVoices].clear();
    voices_.Clear();
    // A decode left over from this bank would otherwise enter the cache later, under an id that
    // may by then mean another bank's entry.
    voiceDecodes_.DropAll();
    for (TaArchiveManager& bank : banks_) {
        bank.Close();
    }
}

// The early return leaves samples null, which PlaySe turns into an empty buffer.
AudioSystem::SeEntry AudioSystem::ParseSeEntry(std::uint32_t index) {
    SeEntry entry;
    std::uint32_t size = 0;
    const std::unique_ptr<std::uint8_t[]> bytes = banks_[kEffects].ReadEntry(index, size);
    const std::optional<WaveHeader> header = bytes ? ParseWaveHeader(bytes.get(), size) : std::nullopt;
    if (!header || header->dataSize == 0 || header->dataSize > size - kWaveHeaderSize) {
        return entry;
    }
    entry.format = header->format;
    entry.samples = platform::ReadPcmSamples(bytes.get() + kWaveHeaderSize, header->dataSize);
    return entry;
}

void AudioSystem::LoadSeTable() {
    FreeSeTable();
    for (std::uint32_t i = 0; i < banks_[kEffects].GetEntryCount(); ++i) {
        // Unusable entries are pushed too, so that the table index stays equal to the entry number
        // in the bank.
        seTable_.push_back(ParseSeEntry(i));
    }
}

void AudioSystem::FreeSeTable() {
    seTable_.clear();
}

std::unique_ptr<DecoderBase> AudioSystem::OpenDecoder(std::unique_ptr<DecoderBase> decoder, int channel,
                                                      int id) {
    std::unique_ptr<Talos::IO::ITalosStreamReader> stream;
    // A negative id keeps the stream null; cast to unsigned, -1 would ask for entry 4294967295.
    if (id >= 0) {
        stream = banks_[channel].OpenEntryStream(static_cast<std::uint32_t>(id));
    }
    // A decoder that cannot open makes the device hand out a silent source.
    decoder->Open(std::move(stream));
    return decoder;
}

// Only the current slot is compared. If music 5 is fading out in slot 1 and is asked for again,
// slot 0 is empty, so a new source starts beside the fading one.
void AudioSystem::PlayBgm(int id) {
    if (music_[0]) {
        if (music_[0]->GetSoundId() == id) {
            return;
        }
        StopBgm(0.0f);
    }
    music_[0] =
        device_->CreateStreamSource(kMusic, id, OpenDecoder(std::make_unique<VorbisDecoder>(), kMusic, id));
    music_[0]->Play(-1);
}

void AudioSystem::StopBgm(float seconds) {
    if (!music_[0]) {
        return;
    }
    music_[1].reset();
    if (seconds > 0.0f) {
        music_[0]->FadeTo(0.0f, seconds);
        // Moving the source empties slot 0 at once, so PlayBgm can start the next music while this
        // one fades; Update deletes it when its volume reaches 0.
        music_[1] = std::move(music_[0]);
    } else {
        music_[0].reset();
    }
}

int AudioSystem::PlaySe(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= seTable_.size()) {
        return -1;
    }
    StopSound(kEffects, id);
    const SeEntry& entry = seTable_[static_cast<std::size_t>(id)];
    // An entry without samples still gets a source and an id, so callers see -1 only for an id
    // outside the table.
    const SoundBuffer buffer = entry.samples ? SoundBuffer(entry.samples) : SoundBuffer();
    channels_[kEffects].push_back(device_->CreateSource(kEffects, id, entry.format, buffer));
    // The reference is to the source itself, not to the list's pointer, so it stays valid when the
    // vector grows, until the source is removed.
    IAudioSource& source = *channels_[kEffects].back();
    source.Play(0);
    return source.GetSourceId();
}

IAudioSource& AudioSystem::AddStream(int channel, int id, std::unique_ptr<DecoderBase> decoder) {
    // Stopping the previous instance first keeps at most one source per sound in the channel. A
    // negative id empties the whole channel here.
    StopSound(channel, id);
    channels_[channel].push_back(
        device_->CreateStreamSource(channel, id, OpenDecoder(std::move(decoder), channel, id)));
    return *channels_[channel].back();
}

int AudioSystem::PlayJingle(int id) {
    IAudioSource& jingle = AddStream(kJingles, id, std::make_unique<WaveDecoder>());
    IAudioSource* music = music_[0].get();
    // Without the falling test, a second jingle 0.1 s into the duck would restart the fade at
    // about half volume and stretch it by another 0.2 s. Music that is rising again passes the
    // test and is ducked anew.
    if (music && music->GetVolume() > 0.0f && music->GetFadeState() != FadeState::Falling) {
        music->FadeTo(0.0f, kDuckSeconds);
    }
    jingle.Play(0);
    return jingle.GetSourceId();
}

// Both decoders share one copy of the entry through the shared pointer, but each has its own
// reader and so its own position. They can therefore run on different threads.
std::unique_ptr<DecoderBase> AudioSystem::StreamAndDecodeVoice(int id) {
    std::unique_ptr<DecoderBase> stream = makeVoiceDecoder_();
    std::uint32_t size = 0;
    std::shared_ptr<const std::uint8_t[]> bytes;
    if (id >= 0) {
        bytes = banks_[kVoices].ReadEntry(static_cast<std::uint32_t>(id), size);
    }
    if (!bytes) {
        stream->Open(nullptr);  // a closed decoder makes the device hand out a silent source
        return stream;
    }
    // Open has to stand first in the condition: the stream decoder is needed even when a worker is
    // already decoding this voice. The second test avoids decoding the same voice twice at once.
    if (stream->Open(std::make_unique<SharedBytesReader>(bytes, size)) && !voiceDecodes_.IsDecoding(id)) {
        std::unique_ptr<DecoderBase> whole = makeVoiceDecoder_();
        whole->Open(std::make_unique<SharedBytesReader>(bytes, size));
        voiceDecodes_.Start(id, std::move(whole));
    }
    return stream;
}

void AudioSystem::KeepDecodedVoices() {
    for (FinishedVoice& voice : voiceDecodes_.TakeFinished()) {
        // The callback lets the cache ask whether a source on the voice channel still holds a
        // given voice, ended ones included until Update removes them.
        voices_.Put(voice.id, std::move(voice.sound), [&](int id) { return HoldsSound(kVoices, id); });
    }
}

int AudioSystem::PlayVoice(int id) {
    StopSound(kVoices, id);
    // Collecting before the lookup lets a voice whose decoding has just finished play from the
    // cache at once. The pointer from Find is used before the cache is changed again.
    KeepDecodedVoices();
    if (const DecodedSound* sound = voices_.Find(id)) {
        channels_[kVoices].push_back(
            device_->CreateSource(kVoices, id, sound->format, SoundBuffer(sound->samples)));
    } else {
        channels_[kVoices].push_back(device_->CreateStreamSource(kVoices, id, StreamAndDecodeVoice(id)));
    }
    IAudioSource& voice = *channels_[kVoices].back();
    voice.Play(0);
    return voice.GetSourceId();
}

// A non-negative id removes one source at most. For music the current slot is tried first, so if
// both slots hold music 5, stopping sound 5 deletes the current one and leaves the other fading.
void AudioSystem::Remove(int channel, bool (*match)(IAudioSource&, int), int id) {
    if (channel == kMusic) {
        for (std::unique_ptr<IAudioSource>& slot : music_) {
            if (slot && match(*slot, id)) {
                slot.reset();
                if (id >= 0) {
                    return;
                }
            }
        }
        return;
    }
    if (channel < 0 || channel >= kChannelCount) {
        return;
    }
    SourceList& sources = channels_[channel];
    if (id < 0) {
        sources.clear();
        return;
    }
    const auto found =
        std::find_if(sources.begin(), sources.end(),
                     [&](const std::unique_ptr<IAudioSource>& source) { return match(*source, id); });
    if (found != sources.end()) {
        sources.erase(found);
    }
}

void AudioSystem::StopSource(int channel, int sourceId) {
    Remove(channel, HasSourceId, sourceId);
}

void AudioSystem::StopSound(int channel, int soundId) {
    Remove(channel, HasSoundId, soundId);
}

// Ended sources stay in the lists until the next Update, so holding a match is not enough: it must
// also still be playing.
bool AudioSystem::AnyPlaying(int channel, bool (*match)(IAudioSource&, int), int id) {
    if (channel == kMusic) {
        return std::any_of(music_.begin(), music_.end(), [&](const std::unique_ptr<IAudioSource>& slot) {
            return slot && slot->IsPlaying() && match(*slot, id);
        });
    }
    if (channel < 0 || channel >= kChannelCount) {
        return false;
    }
    return std::any_of(channels_[channel].begin(), channels_[channel].end(),
                       [&](const std::unique_ptr<IAudioSource>& source) {
                           return source->IsPlaying() && match(*source, id);
                       });
}

bool AudioSystem::IsPlaying(int channel, int sourceId) {
    return AnyPlaying(channel, HasSourceId, sourceId);
}

bool AudioSystem::IsJingle0Playing() {
    // The lambda captures nothing, so it converts to the function pointer AnyPlaying takes; it
    // ignores the id passed with it.
    return AnyPlaying(
        kJingles, [](IAudioSource& source, int) { return source.GetSoundId() == 0; }, 0);
}

void AudioSystem::SetChannelVolume(int channel, float volume) {
    if (device_->SetChannelVolume(channel, volume)) {
        return;
    }
    if (channel == kMusic) {
        for (const std::unique_ptr<IAudioSource>& slot : music_) {
            if (slot) {
                slot->SetVolume(volume);
            }
        }
    } else if (channel > 0 && channel < kChannelCount) {
        for (const std::unique_ptr<IAudioSource>& source : channels_[channel]) {
            source->SetVolume(volume);
        }
    }
}

// Dividing by a float keeps the fraction: 40 gives 0.4, where integer division would give 0.
void AudioSystem::ApplyVolumes(const AudioVolumes& volumes) {
    SetChannelVolume(kMusic, volumes.music / 100.0f);
    SetChannelVolume(kEffects, volumes.effects / 100.0f);
    SetChannelVolume(kJingles, volumes.effects / 100.0f);
    SetChannelVolume(kVoices, volumes.voices / 100.0f);
}

void AudioSystem::Update(float dt) {
    device_->Update(dt);
    // Ended sources are removed before KeepDecodedVoices runs, so a voice that has finished
    // playing no longer counts as held when the cache asks.
    for (int channel = kEffects; channel < kChannelCount; ++channel) {
        std::erase_if(channels_[channel],
                      [](const std::unique_ptr<IAudioSource>& source) { return !source->IsPlaying(); });
    }
    KeepDecodedVoices();
    if (IAudioSource* fading = music_[1].get()) {
        fading->Update(dt);
        if (fading->GetVolume() <= 0.0f) {
            music_[1].reset();
        }
    }
    if (IAudioSource* music = music_[0].get()) {
        music->Update(dt);
        // Volume 0 in the current slot is taken as ducked. A jingle shorter than the duck does not
        // cut it short: the music first falls for 0.2 s, then rises for 0.5 s. Once the volume is
        // above 0 this test fails, so the rise is not restarted each frame.
        if (music->GetVolume() <= 0.0f && !IsPlaying(kJingles, -1)) {
            music->FadeTo(1.0f, kUnduckSeconds);
        }
    }
}

// Stops sources only; cached voices and decodes under way are kept, and CloseBanks is what drops
// those.
void AudioSystem::StopAll() {
    for (std::unique_ptr<IAudioSource>& slot : music_) {
        slot.reset();
    }
    for (SourceList& sources : channels_) {
        sources.clear();
    }
}

std::size_t AudioSystem::CountSources(int channel) const {
    return channel > 0 && channel < kChannelCount ? channels_[channel].size() : 0;
}

bool AudioSystem::HoldsSound(int channel, int soundId) const {
    if (channel <= 0 || channel >= kChannelCount) {
        return false;
    }
    const SourceList& sources = channels_[channel];
    return std::any_of(
        sources.begin(), sources.end(),
        [soundId](const std::unique_ptr<IAudioSource>& source) { return source->GetSoundId() == soundId; });
}

// Types without a case share the default: 18 gives 727, while 19 gives 1588.
int GetPlayerSampleVoice(int playerType) {
    switch (playerType) {
        case 18:
            return 727;
        case 30:
            return 1102;
        case 40:
            return 2887;
        case 58:
            return 2067;
        case 60:
            return 2212;
        default:
            return 1588;
    }
}
