/*
 * Runs AudioSystem without a sound card and checks what it plays, keeps and deletes. The sound
 * archive is built from generated tones, written to a temporary directory and opened like a real
 * one; the banks must be open before the effect table loads. Time moves in two independent ways:
 * pulling frames from the mixer plays sounds to their end, while Update advances fades by the
 * seconds given and clears finished sources. DecodeLog is shared with the decoding threads, so
 * tests can count decodes or hold one halfway. Some tests use a null device or an incomplete
 * archive instead.
 */
#include "media/AudioSystem.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "media/MediaTestSupport.h"
#include "media/MixerAudioDevice.h"
#include "media/NullAudioDevice.h"
#include "media/SpeexDecoder.h"
#include "media/WaveFormat.h"
#include "platform/AudioMixer.h"
#include "support/TempDirectory.h"
#include "talos/Worker/WorkerThreadPool.h"
#include "tools/packer/ArchiveWriter.h"
#include "tools/soundbank/Encoders.h"

using Talos::FileArchiver::kGameArchiveKey;
using Talos::FileArchiver::TaArchiveManager;

namespace {

// The tones and the mixer share this rate, so sample counts turn into time directly: 8000 samples
// of music are one second, 2400 of a jingle 0.3 s.
constexpr int kRate = 8000;

Bytes Bank(std::vector<Bytes> entries) {
    std::vector<packer::ArchiveEntry> list;
    for (Bytes& entry : entries) {
        list.push_back({"", std::move(entry)});
    }
    packer::ArchiveOptions options;
    // A bank's entries have no names and are found by position, so the order of the vector decides
    // the sound ids the tests play.
    options.named = false;
    return packer::BuildArchive(list, options);
}

Bytes Music(double frequency) {
    return soundbank::EncodeVorbis(Sine(kRate, frequency, kRate), 1, kRate, 0.0f, {"LOOP_START=0.5"});
}

Bytes Effect(std::size_t samples) {
    return soundbank::EncodeWave(Sine(samples, 500.0, kRate), 1, kRate);
}

// A sound archive like resource06.dat: three pieces of music, six effects of which number 3 has
// a damaged header, two jingles (0.3 s) and two voices.
Bytes SoundArchive(bool withVoices = true) {
    Bytes damaged = Effect(50);
    // Byte 16 of a wave file belongs to the length of its format chunk, which is 16 for plain PCM.
    // With 18 there the header no longer has the canonical form, while the samples stay intact.
    damaged[16] = 18;
    std::vector<packer::ArchiveEntry> members = {
        {"bgm.snd", Bank({Music(220.0), Music(330.0), Music(440.0)})},
        {"se.snd", Bank({Effect(100), Effect(200), Effect(300), damaged, Effect(400), Effect(500)})},
        {"jingle.snd", Bank({Effect(2400), Effect(2400)})},
    };
    // Leaving the voices out gives an archive with one bank missing, for the test of a failed
    // opening.
    if (withVoices) {
        members.push_back({"voice.snd", Bank({soundbank::EncodeSpeex(Sine(3200, 200.0, 16000), 16000, 4),
                                              soundbank::EncodeSpeex(Sine(3200, 300.0, 16000), 16000, 4)})});
    }
    return packer::BuildArchive(members, {});
}

// What the voice decoders did: how many were made, and the thread of every Decode. While the gate
// is shut, Decode waits.
struct DecodeLog {
    // Guards every field below. The test thread and the decoding threads meet here, so the tests
    // read through the methods, which lock and return copies.
    std::mutex mutex;
    std::condition_variable changed;
    int made = 0;
    std::vector<std::thread::id> decodingThreads;
    bool gateOpen = true;
    // The number of decodes logged when the gate was shut. WaitForADecode waits for one more than
    // this, so decodes from an earlier part of a test do not satisfy it.
    std::size_t decodesBeforeShut = 0;

    void Shut() {
        std::lock_guard lock(mutex);
        gateOpen = false;
        decodesBeforeShut = decodingThreads.size();
    }
    void Open() {
        std::lock_guard lock(mutex);
        gateOpen = true;
        changed.notify_all();
    }
    // Waits until a decoder waits at the shut gate.
    void WaitForADecode() {
        std::unique_lock lock(mutex);
        // The condition looks at the count, not at the notification, so a decode that came to the
        // gate before this call is noticed too.
        changed.wait(lock, [&] { return decodingThreads.size() > decodesBeforeShut; });
    }
    int Made() {
        std::lock_guard lock(mutex);
        return made;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(mutex);
        return decodingThreads;
    }
};

class LoggedSpeexDecoder final : public SpeexDecoder {
public:
    explicit LoggedSpeexDecoder(DecodeLog& log) : log_(log) {
        std::lock_guard lock(log_.mutex);
        ++log_.made;
    }
    bool Decode(std::uint8_t* buffer, std::uint32_t capacity, std::uint32_t& written) override {
        {
            std::unique_lock lock(log_.mutex);
            // Logged before the wait at the gate, because this entry is what WaitForADecode looks
            // for. Logged afterwards, the test would wait for the decoder and the decoder for the
            // test.
            log_.decodingThreads.push_back(std::this_thread::get_id());
            // The test and the gated decoders wait on the same condition variable. Waking a single
            // waiter could pick another decoder and leave the test asleep.
            log_.changed.notify_all();
            // Waiting releases the mutex, so the test can still lock it to open the gate. The
            // block then ends the lock before the real decoding, which runs outside it.
            log_.changed.wait(lock, [&] { return log_.gateOpen; });
        }
        return SpeexDecoder::Decode(buffer, capacity, written);
    }

private:
    DecodeLog& log_;
};

// The returned value keeps the pool's address and a reference to the log, so both have to outlive
// the audio system and any decode it has started.
VoiceDecoding LoggedDecoding(Talos::Worker::WorkerThreadPool& pool, DecodeLog& log) {
    return {&pool, [&log] { return std::make_unique<LoggedSpeexDecoder>(log); }};
}

class AudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(archive.Open(dir.Write("resource06.dat", SoundArchive()).string(), kGameArchiveKey));
        ASSERT_TRUE(sound.OpenBanks(archive));
        sound.LoadSeTable();
    }

    // Pulls the mixer until no jingle plays.
    void PlayOutJingles() {
        std::int16_t frames[2 * 512];
        // An id of -1 asks about the whole channel. The round limit turns a jingle that never ends
        // into a failed assertion instead of a hang; at 512 frames a round, one of 2400 samples
        // needs about five.
        for (int round = 0; round < 100000 && sound.IsPlaying(AudioSystem::kJingles, -1); ++round) {
            mixer->Mix(frames, 512);
            std::this_thread::yield();
        }
        ASSERT_FALSE(sound.IsPlaying(AudioSystem::kJingles, -1));
    }

    // The mixed frames from now until `playing` turns false, without the silence before and after.
    template <class Playing>
    std::vector<std::int16_t> RecordWhile(Playing playing) {
        std::vector<std::int16_t> mixed;
        std::int16_t frames[2 * 64];
        for (int round = 0; round < 100000 && playing(); ++round) {
            mixer->Mix(frames, 64);
            mixed.insert(mixed.end(), std::begin(frames), std::end(frames));
            std::this_thread::yield();
        }
        const auto sounding = [](std::int16_t sample) { return sample != 0; };
        // A stream may start sounding some blocks after its play, and the last block is rarely
        // full: 300 samples fill four blocks of 64 and part of a fifth. Cutting both ends makes
        // recordings comparable sample by sample. A wholly silent recording becomes empty, which
        // is why callers check for that before comparing.
        mixed.erase(mixed.begin(), std::find_if(mixed.begin(), mixed.end(), sounding));
        mixed.erase(std::find_if(mixed.rbegin(), mixed.rend(), sounding).base(), mixed.end());
        return mixed;
    }

    std::vector<std::int16_t> RecordVoice(int id) {
        // Follows the source id that this play returned, not the voice id, so the recording ends
        // with this very source.
        const int source = sound.PlayVoice(id);
        return RecordWhile([&] { return sound.IsPlaying(AudioSystem::kVoices, source); });
    }

    // Members are destroyed in reverse order: the audio system goes first, while its pool, log and
    // mixer still exist, and the directory last, after the archive opened from it.
    TempDirectory dir;
    TaArchiveManager archive;
    std::shared_ptr<platform::AudioMixer> mixer = platform::AudioMixer::Create(kRate);
    // The decoders the pool's workers run write into the log: the pool, which ends its workers
    // when it goes, goes first.
    DecodeLog log;
    Talos::Worker::WorkerThreadPool pool;
    AudioSystem sound{std::make_unique<MixerAudioDevice>(mixer), LoggedDecoding(pool, log)};
};

}  // namespace

TEST_F(AudioSystemTest, TheEffectTableHoldsEveryEntryAndOnlyCanonicalOnesCarrySound) {
    ASSERT_EQ(sound.GetSeTableSize(), 6U);
    for (int id : {0, 1, 2, 4, 5}) {
        const int sourceId = sound.PlaySe(id);
        EXPECT_GE(sourceId, 0);
        EXPECT_TRUE(sound.IsPlaying(AudioSystem::kEffects, sourceId)) << id;
        EXPECT_TRUE(sound.HoldsSound(AudioSystem::kEffects, id)) << id;
    }
    // The damaged entry plays silently.
    const int silent = sound.PlaySe(3);
    EXPECT_GE(silent, 0);
    EXPECT_FALSE(sound.IsPlaying(AudioSystem::kEffects, silent));
    EXPECT_TRUE(sound.HoldsSound(AudioSystem::kEffects, 3)) << "until the next update";
    EXPECT_EQ(sound.CountSources(AudioSystem::kEffects), 6U);
    // Nothing has pulled the mixer yet, so the five good effects are still playing and the silent
    // source is the one Update clears: six sources become five.
    sound.Update(0.016f);
    EXPECT_EQ(sound.CountSources(AudioSystem::kEffects), 5U);
    EXPECT_FALSE(sound.HoldsSound(AudioSystem::kEffects, 3));
}

// The effects are converted into the mixer's samples when their table loads: a play sounds as the
// effect's bytes played as a memory source do, and converts nothing.
TEST_F(AudioSystemTest, AnEffectSoundsAsItsBytesWithoutConvertingThemAtPlay) {
    const Bytes wave = Effect(300);
    const std::optional<WaveHeader> header = ParseWaveHeader(wave.data(), wave.size());
    ASSERT_TRUE(header);
    const std::unique_ptr<IAudioSource> fromBytes = sound.GetDevice().CreateSource(
        AudioSystem::kEffects, 2, header->format, SoundBuffer(wave.data() + kWaveHeaderSize, header->dataSize));
    fromBytes->Play(0);
    const std::vector<std::int16_t> expected = RecordWhile([&] { return fromBytes->IsPlaying(); });
    ASSERT_FALSE(expected.empty());

    // Taken after the table has loaded and the reference source has played, so their conversions
    // are not counted against the two plays below.
    const std::size_t convertedBefore = mixer->ConvertedSamples();
    for (int play = 0; play < 2; ++play) {
        const int source = sound.PlaySe(2);
        EXPECT_EQ(RecordWhile([&] { return sound.IsPlaying(AudioSystem::kEffects, source); }), expected);
    }
    EXPECT_EQ(mixer->ConvertedSamples(), convertedBefore);
}

TEST_F(AudioSystemTest, AnEffectNeverOverlapsItselfAndIdsOutsideTheTablePlayNothing) {
    const int first = sound.PlaySe(5);
    // The second play removes the first source and returns a new source id, so an old id cannot be
    // mistaken for the replay.
    const int second = sound.PlaySe(5);
    EXPECT_NE(first, second);
    EXPECT_EQ(sound.CountSources(AudioSystem::kEffects), 1U);
    EXPECT_FALSE(sound.IsPlaying(AudioSystem::kEffects, first));
    EXPECT_TRUE(sound.IsPlaying(AudioSystem::kEffects, second));
    sound.PlaySe(1);
    EXPECT_EQ(sound.CountSources(AudioSystem::kEffects), 2U);

    // The table holds ids 0 to 5, so 6 is the first one past its end. A refused play returns -1
    // and leaves the sources already playing alone.
    for (int outside : {-1, 6, 1000}) {
        EXPECT_EQ(sound.PlaySe(outside), -1);
    }
    EXPECT_EQ(sound.CountSources(AudioSystem::kEffects), 2U);
    sound.StopSound(AudioSystem::kEffects, -1);
    EXPECT_EQ(sound.CountSources(AudioSystem::kEffects), 0U);
}

TEST_F(AudioSystemTest, StopSourceAndStopSoundDeleteTheFirstMatchOrTheWholeChannel) {
    const int voice0 = sound.PlayVoice(0);
    const int voice1 = sound.PlayVoice(1);
    EXPECT_TRUE(sound.IsPlaying(AudioSystem::kVoices, voice0));
    sound.StopSource(AudioSystem::kVoices, voice0);
    EXPECT_FALSE(sound.IsPlaying(AudioSystem::kVoices, voice0));
    EXPECT_TRUE(sound.IsPlaying(AudioSystem::kVoices, -1));
    // Here 1 is the sound id of the voice, while StopSource above takes the source id that a play
    // returned. Mixing the two up would stop the wrong source or none.
    sound.StopSound(AudioSystem::kVoices, 1);
    EXPECT_FALSE(sound.IsPlaying(AudioSystem::kVoices, voice1));
    EXPECT_EQ(sound.CountSources(AudioSystem::kVoices), 0U);

    sound.PlayJingle(0);
    EXPECT_TRUE(sound.IsJingle0Playing());
    sound.PlayBgm(1);
    sound.StopSound(AudioSystem::kMusic, 1);
    EXPECT_EQ(sound.GetCurrentBgm(), nullptr);
}

TEST_F(AudioSystemTest, AVoiceKeptDecodedSoundsAsItsStreamFromTheBank) {
    TaArchiveManager voiceBank;
    ASSERT_TRUE(voiceBank.OpenNested(&archive, "voice.snd", kGameArchiveKey));
    auto decoder = std::make_unique<SpeexDecoder>();
    ASSERT_TRUE(decoder->Open(voiceBank.OpenEntryStream(0)));
    // The reference stream is made directly on the device and bypasses the audio system, so it
    // shows how the voice sounds without any cache.
    const std::unique_ptr<IAudioSource> stream =
        sound.GetDevice().CreateStreamSource(AudioSystem::kVoices, 0, std::move(decoder));
    stream->Play(0);
    const std::vector<std::int16_t> streamed = RecordWhile([&] { return stream->IsPlaying(); });
    ASSERT_FALSE(streamed.empty());

    const std::vector<std::int16_t> first = RecordVoice(0);
    const std::vector<std::int16_t> other = RecordVoice(1);
    // Waits for the background decodes of both voices, so that the third play can come from the
    // cache instead of a stream.
    pool.WaitUntilIdle();
    const std::vector<std::int16_t> again = RecordVoice(0);
    EXPECT_EQ(sound.CountDecodedVoices(), 2U);
    EXPECT_EQ(first, streamed);
    EXPECT_EQ(again, streamed);
    // Shows that the comparison can fail: if two different voices recorded alike, the equalities
    // above would prove nothing.
    EXPECT_NE(other, streamed);

    sound.PlayVoice(0);
    sound.CloseBanks();
    EXPECT_EQ(sound.CountSources(AudioSystem::kVoices), 0U);
    EXPECT_EQ(sound.CountDecodedVoices(), 0U);
}

// A voice heard for the first time streams from its feeder thread while a worker decodes it for
// the cache: the calling thread decodes nothing, and a later play neither decodes nor converts.
TEST_F(AudioSystemTest, AFirstPlayDecodesNothingOnTheCallingThreadAndALaterPlayNeitherDecodesNorConverts) {
    const std::vector<std::int16_t> first = RecordVoice(0);
    ASSERT_FALSE(first.empty());
    pool.WaitUntilIdle();
    // No time passes in this update; it gives the audio system a chance to take in the voice the
    // worker has finished.
    sound.Update(0.0f);
    EXPECT_EQ(sound.CountDecodedVoices(), 1U);
    EXPECT_EQ(log.Made(), 2);  // the stream's and the worker's
    const std::vector<std::thread::id> threads = log.Threads();
    EXPECT_FALSE(threads.empty());
    EXPECT_EQ(std::count(threads.begin(), threads.end(), std::this_thread::get_id()), 0);

    // The replay plays the samples the cache holds, converted when they entered it: the mixer
    // converts nothing, while the first play's stream converted every sample it fed.
    const std::size_t convertedByTheStream = mixer->ConvertedSamples();
    EXPECT_GT(convertedByTheStream, 0U);
    EXPECT_EQ(RecordVoice(0), first);
    EXPECT_EQ(log.Made(), 2);
    EXPECT_EQ(log.Threads().size(), threads.size());
    EXPECT_EQ(mixer->ConvertedSamples(), convertedByTheStream);
}

TEST_F(AudioSystemTest, TheSameMusicKeepsPlayingEvenWhileDucked) {
    sound.PlayBgm(1);
    IAudioSource* music = sound.GetCurrentBgm();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->IsPlaying());
    sound.PlayBgm(1);
    // The same pointer means the playing source was kept. A restart would have created another
    // one.
    EXPECT_EQ(sound.GetCurrentBgm(), music);
    sound.PlayJingle(0);
    sound.Update(0.1f);
    sound.PlayBgm(1);
    EXPECT_EQ(sound.GetCurrentBgm(), music);
    EXPECT_EQ(music->GetFadeState(), FadeState::Falling);

    // Another piece replaces it at once.
    sound.PlayBgm(2);
    ASSERT_TRUE(sound.GetCurrentBgm());
    EXPECT_EQ(sound.GetCurrentBgm()->GetSoundId(), 2);
    // The replaced piece is not moved to the fading slot: changing music directly cuts the old one
    // off, unlike StopBgm with a fade.
    EXPECT_EQ(sound.GetFadingBgm(), nullptr);
}

// Where the sound manager's own steps and its example of StopBgm then PlayBgm disagree, the
// steps hold: the music fading out goes on fading beside the new music.
TEST_F(AudioSystemTest, MusicStoppedWithAFadeFadesOutBesideTheNextMusic) {
    sound.PlayBgm(0);
    sound.StopBgm(1.5f);
    IAudioSource* fading = sound.GetFadingBgm();
    ASSERT_TRUE(fading);
    EXPECT_EQ(sound.GetCurrentBgm(), nullptr);
    sound.Update(0.75f);
    // Half of the 1.5 s fade has passed: 1 - 0.75 / 1.5 = 0.5.
    EXPECT_FLOAT_EQ(fading->GetVolume(), 0.5f);

    sound.PlayBgm(1);
    EXPECT_EQ(sound.GetFadingBgm(), fading);
    ASSERT_TRUE(sound.GetCurrentBgm());
    EXPECT_EQ(sound.GetCurrentBgm()->GetSoundId(), 1);
    // Completes the 1.5 s, and the faded music is deleted. The pointer in fading is stale from
    // here until it is set again below.
    sound.Update(0.75f);
    EXPECT_EQ(sound.GetFadingBgm(), nullptr);
    EXPECT_FLOAT_EQ(sound.GetCurrentBgm()->GetVolume(), 1.0f);

    // A stop without a fade deletes at once; a second stop without current music changes nothing.
    sound.StopBgm(0.0f);
    EXPECT_EQ(sound.GetCurrentBgm(), nullptr);
    sound.PlayBgm(2);
    sound.StopBgm(1.0f);
    fading = sound.GetFadingBgm();
    sound.StopBgm(1.0f);
    EXPECT_EQ(sound.GetFadingBgm(), fading);
}

TEST_F(AudioSystemTest, AJingleDucksTheMusicToSilenceAndTheMusicReturnsAfterIt) {
    sound.PlayBgm(0);
    IAudioSource* music = sound.GetCurrentBgm();
    music->SetVolume(0.8f);
    sound.PlayJingle(1);
    EXPECT_EQ(music->GetFadeState(), FadeState::Falling);
    sound.Update(0.1f);
    // The duck falls from the volume the music had, over 0.2 s: after 0.1 s, 0.8 × (1 - 0.1 / 0.2)
    // = 0.4.
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.4f);
    sound.Update(0.1f);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.0f);
    sound.Update(0.1f);  // silent while the jingle plays
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.0f);
    EXPECT_EQ(music->GetFadeState(), FadeState::None);

    PlayOutJingles();
    sound.Update(0.0f);  // no jingle is left: the music starts back
    EXPECT_EQ(sound.CountSources(AudioSystem::kJingles), 0U);
    EXPECT_EQ(music->GetFadeState(), FadeState::Rising);
    sound.Update(0.25f);
    // The way back takes 0.5 s and leads to full volume, not to the 0.8 from before the jingle:
    // 0.25 / 0.5 = 0.5, then 1.
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.5f);
    sound.Update(0.25f);
    EXPECT_FLOAT_EQ(music->GetVolume(), 1.0f);
    EXPECT_EQ(sound.GetCurrentBgm(), music);
}

TEST_F(AudioSystemTest, AJingleThatEndsEarlyDoesNotStopTheDuck) {
    sound.PlayBgm(0);
    IAudioSource* music = sound.GetCurrentBgm();
    sound.PlayJingle(1);
    sound.Update(0.1f);
    PlayOutJingles();
    sound.Update(0.05f);
    // The jingle is over, yet the fall goes on: 1 - 0.15 / 0.2 = 0.25. The music turns upward once
    // it has reached silence, in the update after that.
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.25f);
    EXPECT_EQ(music->GetFadeState(), FadeState::Falling);
    sound.Update(0.05f);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.0f);
    sound.Update(0.0f);
    EXPECT_EQ(music->GetFadeState(), FadeState::Rising);
}

TEST_F(AudioSystemTest, AJingleLeavesMusicThatFadesOutAlone) {
    sound.PlayBgm(0);
    sound.StopBgm(1.5f);
    IAudioSource* fading = sound.GetFadingBgm();
    sound.PlayJingle(0);
    sound.Update(0.75f);
    // Still on the 1.5 s fade: 1 - 0.75 / 1.5 = 0.5. Had the jingle's 0.2 s duck taken over, the
    // volume would be 0 by now.
    EXPECT_FLOAT_EQ(fading->GetVolume(), 0.5f);
}

TEST_F(AudioSystemTest, ChannelVolumesFollowTheSettings) {
    // Three settings in percent serve four channels: the middle one goes to both channel 1 and
    // channel 2, so 40 gives 0.4 twice.
    sound.ApplyVolumes({20, 40, 80});
    IAudioDevice& device = sound.GetDevice();
    EXPECT_FLOAT_EQ(device.GetChannelVolume(0), 0.2f);
    EXPECT_FLOAT_EQ(device.GetChannelVolume(1), 0.4f);
    EXPECT_FLOAT_EQ(device.GetChannelVolume(2), 0.4f);
    EXPECT_FLOAT_EQ(device.GetChannelVolume(3), 0.8f);
}

// No audio device: every play hands out a silent source, and the manager carries on.
TEST(AudioSystemWithoutDevice, PlaysSilentlyAndKeepsItsBookkeeping) {
    TempDirectory dir;
    TaArchiveManager archive;
    ASSERT_TRUE(archive.Open(dir.Write("resource06.dat", SoundArchive()).string(), kGameArchiveKey));
    Talos::Worker::WorkerThreadPool pool;
    AudioSystem sound(std::make_unique<NullAudioDevice>(), {&pool, {}});
    ASSERT_TRUE(sound.OpenBanks(archive));
    sound.LoadSeTable();
    sound.PlayBgm(0);
    ASSERT_TRUE(sound.GetCurrentBgm());
    EXPECT_FLOAT_EQ(sound.GetCurrentBgm()->GetVolume(), 1.0f);
    for (const int sourceId : {sound.PlaySe(2), sound.PlayJingle(0), sound.PlayVoice(1)}) {
        EXPECT_GE(sourceId, 0);
    }
    EXPECT_FALSE(sound.IsJingle0Playing());
    // A silent source counts as finished from the start, so one update is enough to empty the
    // channels from 1 up.
    sound.Update(0.016f);
    for (int channel = 1; channel < AudioSystem::kChannelCount; ++channel) {
        EXPECT_EQ(sound.CountSources(channel), 0U);
    }
    sound.StopBgm(1.0f);
    sound.Update(0.016f);  // the silent music never reaches volume 0 but is harmless
    sound.PlayBgm(1);
    EXPECT_EQ(sound.GetCurrentBgm()->GetSoundId(), 1);
}

// A voice still decoding when the banks close, or when the audio system goes, finishes on bytes of
// its own and is dropped: the reopened banks' voice decodes afresh.
TEST(AudioSystemVoiceDecodes, ADecodeFinishedAfterTheBanksClosedIsDropped) {
    TempDirectory dir;
    TaArchiveManager archive;
    ASSERT_TRUE(archive.Open(dir.Write("resource06.dat", SoundArchive()).string(), kGameArchiveKey));
    Talos::Worker::WorkerThreadPool pool;
    DecodeLog log;
    // Shut before the first play, so that the voice's decode is certain to stop at the gate.
    log.Shut();
    auto sound =
        std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>(), LoggedDecoding(pool, log));
    ASSERT_TRUE(sound->OpenBanks(archive));
    sound->PlayVoice(0);
    // Without this wait the banks could close before the worker has begun, and the test would not
    // cover a decode caught halfway.
    log.WaitForADecode();
    sound->CloseBanks();
    ASSERT_TRUE(sound->OpenBanks(archive));
    log.Open();
    pool.WaitUntilIdle();
    sound->Update(0.0f);
    // The decode belongs to the earlier opening of the banks. Its result is not kept, although the
    // reopened bank has a voice with the same id.
    EXPECT_EQ(sound->CountDecodedVoices(), 0U);

    sound->PlayVoice(0);
    pool.WaitUntilIdle();
    sound->Update(0.0f);
    EXPECT_EQ(sound->CountDecodedVoices(), 1U);
    // Two plays with two decoders each, one for the stream and one for the worker, make 4. A
    // reused first result would have left the count lower.
    EXPECT_EQ(log.Made(), 4);

    log.Shut();
    sound->PlayVoice(1);
    log.WaitForADecode();
    // The worker is still held at the gate, which opens on the next line. Destroying the audio
    // system must therefore not wait for the decode, or this test would hang.
    sound.reset();
    log.Open();
    // The log is declared after the pool here and so is destroyed before it. The workers have to
    // be idle by now, or a decoder could still use a log that is gone.
    pool.WaitUntilIdle();
}

TEST(AudioSystemBanks, AMissingBankClosesAllAndSoundsPlaySilently) {
    TempDirectory dir;
    TaArchiveManager archive;
    ASSERT_TRUE(archive.Open(dir.Write("resource06.dat", SoundArchive(false)).string(), kGameArchiveKey));
    auto mixer = platform::AudioMixer::Create(kRate);
    AudioSystem sound(std::make_unique<MixerAudioDevice>(mixer));
    EXPECT_FALSE(sound.OpenBanks(archive));
    EXPECT_FALSE(sound.OpenBanks());  // no resource archives are open
    sound.LoadSeTable();
    // The archive does contain effects, but the missing voice bank makes the whole opening fail,
    // so the table stays empty and PlaySe refuses id 0.
    EXPECT_EQ(sound.GetSeTableSize(), 0U);
    EXPECT_EQ(sound.PlaySe(0), -1);
    sound.PlayBgm(0);
    // Music still gets a source when no bank is open, so callers have an object to ask; it just
    // does not play.
    EXPECT_FALSE(sound.GetCurrentBgm()->IsPlaying());
    EXPECT_FALSE(sound.IsPlaying(AudioSystem::kJingles, sound.PlayJingle(0)));
}

TEST(PlayerSampleVoice, FollowsThePlayerType) {
    // Type 19 is next to 18 yet gets 1588, the same voice as type 0, so the voices go by exact
    // type and not by ranges.
    const std::pair<int, int> cases[] = {{18, 727},  {30, 1102}, {40, 2887}, {58, 2067},
                                         {60, 2212}, {0, 1588},  {19, 1588}};
    for (const auto& [type, voice] : cases) {
        EXPECT_EQ(GetPlayerSampleVoice(type), voice) << type;
    }
}
