#pragma once
// The game's sound manager: it owns the audio device, the four sound banks and the table of
// preloaded sound effects, and keeps the playing sources in four channels: music (0), sound
// effects (1), jingles (2) and voices (3). Music has two slots, the current music and the music
// fading out. Every operation runs on the game thread; Update runs once per frame.
//
// Start-up: construct with CreateAudioDevice(), OpenBanks() once the resource archives are open,
// LoadSeTable(), ApplyVolumes(the settings' volumes). Shutdown: destroy it before the resource
// archives close.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "media/AudioDevice.h"
#include "media/VoiceCache.h"
#include "media/VoiceDecodes.h"
#include "talos/FileArchiver/ArchiveManager.h"

// The volumes of the settings, in percent (0 ... 100).
struct AudioVolumes {
    int music = 20;    // BGMVolume
    int effects = 40;  // SEVolume: sound effects and jingles
    int voices = 80;   // VoiceVolume
};

// Where a voice heard for the first time is decoded for its later plays, and by which decoder.
struct VoiceDecoding {
    Talos::Worker::WorkerThreadPool* pool = nullptr;            // null: the process's pool
    std::function<std::unique_ptr<DecoderBase>()> makeDecoder;  // empty: Speex
};

class AudioSystem {
public:
    enum Channel { kMusic = 0, kEffects = 1, kJingles = 2, kVoices = 3, kChannelCount = 4 };

    explicit AudioSystem(std::unique_ptr<IAudioDevice> device, VoiceDecoding voiceDecoding = {});
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    // Deletes every source (joining the feeders), frees the table, closes the banks (and frees the
    // decoded voices), then the device.
    ~AudioSystem();

    // Opens "bgm.snd", "se.snd", "jingle.snd" and "voice.snd" nested in resource archive 6, in this
    // order; at the first failure closes them all and returns false (sounds then play silently).
    bool OpenBanks();
    // The same with the banks nested in `parent`.
    bool OpenBanks(Talos::FileArchiver::TaArchiveManager& parent);
    // Reads every entry of the effect bank into the table; an entry that is not a canonical WAVE
    // whose data fits in it stays empty (and plays silently).
    void LoadSeTable();

    // Starts music `id` looping for ever, stopping other current music at once; nothing when that
    // music is already current (also while it is ducked).
    void PlayBgm(int id);
    // Without current music nothing. Deletes the music still fading out; the current music fades
    // out over `seconds`, or is deleted at once for 0 or less.
    void StopBgm(float seconds);
    // Plays effect `id` once, stopping its previous instance first; its source id, or -1 (nothing
    // played) for an id outside the table.
    int PlaySe(int id);
    // Plays jingle `id` once, stopping its previous instance, and ducks the current music to 0 in
    // 0.2 s unless it is silent or already falling; the source id.
    int PlayJingle(int id);
    // Plays voice `id` once, stopping its previous instance; the source id. The voices played
    // lately are kept decoded, so a line that plays again opens nothing. A line not kept streams,
    // decoded on its feeder thread, while a worker decodes it whole for the next plays: the game
    // thread only reads its bank entry.
    int PlayVoice(int id);
    // Delete the first source of the channel with that source id (sound id); a negative id
    // deletes every source of the channel. Channel 0 means both music slots.
    void StopSource(int channel, int sourceId);
    void StopSound(int channel, int soundId);
    // Whether a source of the channel plays with that source id (any, for a negative id).
    bool IsPlaying(int channel, int sourceId);
    // Whether jingle 0 plays.
    bool IsJingle0Playing();
    // Sets a channel's gain (0 ... 1) on the device, or on each of its sources where the device
    // keeps none.
    void SetChannelVolume(int channel, float volume);
    // The channels' gains from the volumes: music, effects and jingles, voices, each / 100.
    void ApplyVolumes(const AudioVolumes& volumes);
    // Once per frame: removes ended effects, jingles and voices, keeps the voices decoded since,
    // advances the music fades, drops music that faded out, and brings ducked music back to full
    // volume in 0.5 s once no jingle plays.
    void Update(float dt);

    void StopAll();
    void FreeSeTable();
    // Closes the banks; the voices playing, the voices kept decoded and those still decoding go
    // with them.
    void CloseBanks();

    IAudioDevice& GetDevice() { return *device_; }
    // The current music and the music fading out, or null.
    IAudioSource* GetCurrentBgm() { return music_[0].get(); }
    IAudioSource* GetFadingBgm() { return music_[1].get(); }
    // Sources held on channel 1 ... 3 (0 for other channels), playing or not yet removed.
    std::size_t CountSources(int channel) const;
    // Whether channel 1 ... 3 holds a source of sound `soundId` (the entry of its bank), playing or
    // ended since the last Update: a sound started this frame counts however short it is.
    bool HoldsSound(int channel, int soundId) const;
    // Voices held decoded.
    std::size_t CountDecodedVoices() const { return voices_.Size(); }
    // Entries of the sound-effect table.
    std::size_t GetSeTableSize() const { return seTable_.size(); }

private:
    // An effect's samples, converted to the mixer's form once when the table is loaded so that every
    // play shares them (null for an entry without sound).
    struct SeEntry {
        WaveFormat format;
        platform::PcmSamples samples;
    };
    // Voices kept decoded (a few seconds of 16 kHz mono each).
    static constexpr std::size_t kDecodedVoices = 32;
    using SourceList = std::vector<std::unique_ptr<IAudioSource>>;

    // The decoder opened on entry `id` of the channel's bank (left closed when that fails).
    std::unique_ptr<DecoderBase> OpenDecoder(std::unique_ptr<DecoderBase> decoder, int channel, int id);
    // A new stream source of entry `id` appended to the channel, after its previous instance went.
    IAudioSource& AddStream(int channel, int id, std::unique_ptr<DecoderBase> decoder);
    bool AnyPlaying(int channel, bool (*match)(IAudioSource&, int), int id);
    void Remove(int channel, bool (*match)(IAudioSource&, int), int id);
    SeEntry ParseSeEntry(std::uint32_t index);
    // The decoder a voice not kept decoded streams from, opened on a copy of its bank entry; a
    // twin decoder on the same copy is sent to decode it whole for the cache.
    std::unique_ptr<DecoderBase> StreamAndDecodeVoice(int id);
    // Moves the voices the workers finished into the cache.
    void KeepDecodedVoices();

    std::unique_ptr<IAudioDevice> device_;
    std::array<Talos::FileArchiver::TaArchiveManager, kChannelCount> banks_;
    std::vector<SeEntry> seTable_;
    VoiceCache voices_{kDecodedVoices};
    VoiceDecodes voiceDecodes_;
    std::function<std::unique_ptr<DecoderBase>()> makeVoiceDecoder_;
    std::array<std::unique_ptr<IAudioSource>, 2> music_;  // current, fading out
    std::array<SourceList, kChannelCount> channels_;      // 1 ... 3 used
};

// The voice played as the sample of the voice-volume setting for a player type.
int GetPlayerSampleVoice(int playerType);
