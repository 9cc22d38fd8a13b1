/*
 * Checks the sound banks that the build packed, and the voice list they are made from. The bank
 * tests share a fixture that opens resource06.dat from the build's game directory and hands out
 * the nested banks; they are skipped when that directory is not named. They feed the entries to
 * the game's own decoders and compare the counts with the script enums. The voice tests compare
 * the list with the characters' table and the voice bank, and try its parser on small files.
 */
#include "tools/soundbank/Banks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "media/AudioSystem.h"
#include "media/MixerAudioDevice.h"
#include "media/SpeexDecoder.h"
#include "media/VoiceTable.h"
#include "media/VorbisDecoder.h"
#include "media/WaveDecoder.h"
#include "platform/AudioMixer.h"
#include "script/enums/MediaEnums.h"
#include "support/TempDirectory.h"

using Talos::FileArchiver::kGameArchiveKey;
using Talos::FileArchiver::TaArchiveManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

std::string ReadError(const std::filesystem::path& file) {
    try {
        soundbank::ReadVoiceList(file);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

// The banks as the build packed them into its game directory.
class BuiltSoundBanks : public ::testing::Test {
protected:
    // A skip or a failed assertion here keeps the test body from running, so the tests can rely on
    // an open archive.
    void SetUp() override {
        const char* gameDir = std::getenv("FESTA_GAME_DIR");
        if (!gameDir) {
            GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
        }
        ASSERT_TRUE(
            archive.Open((std::filesystem::path(gameDir) / "resource06.dat").string(), kGameArchiveKey));
    }

    // The vector holds pointers so that a reference returned earlier stays valid when a later call
    // makes it grow. ASSERT_TRUE cannot be used in a function that returns a value, so after a
    // failed open the caller still gets the archive object.
    TaArchiveManager& Bank(const char* name) {
        banks.push_back(std::make_unique<TaArchiveManager>());
        EXPECT_TRUE(banks.back()->OpenNested(&archive, name, kGameArchiveKey)) << name;
        return *banks.back();
    }

    // Every entry's bytes differ from every other entry's.
    static void ExpectDistinct(TaArchiveManager& bank) {
        std::set<std::string> seen;
        for (std::uint32_t i = 0; i < bank.GetEntryCount(); ++i) {
            std::uint32_t size = 0;
            const std::unique_ptr<std::uint8_t[]> bytes = bank.ReadEntry(i, size);
            EXPECT_TRUE(seen.insert(std::string(bytes.get(), bytes.get() + size)).second) << "entry " << i;
        }
    }

    // Declared before the banks, which were opened with a pointer to it: members are destroyed in
    // reverse order, so the banks go first.
    TaArchiveManager archive;
    std::vector<std::unique_ptr<TaArchiveManager>> banks;
};

// Every voice of the characters' table has its clip, lies within the numbers a voice line may
// have, belongs to one character alone and keeps clear of the numbers other lines hold.
TEST(VoiceNumbers, TheTablesVoicesAreListedBelowTheLineLimitAndApartFromTheOtherLines) {
    const char* source = std::getenv("FESTA_TEST_FIXTURES");
    ASSERT_TRUE(source);
    const std::set<int> listed = soundbank::ReadVoiceList(std::filesystem::path(source) / ".." / ".." /
                                                          "data" / "resource06" / "voices.txt");
    constexpr int kLargestVoiceLine = 3226;
    // The set is sorted, so its last element is the greatest number; if it is within the limit,
    // all are.
    EXPECT_LE(*listed.rbegin(), kLargestVoiceLine);
    const std::set<int> others = {525, 727, 1102, 2067, 2212, 2886, 2887, 3062, 3120, 1523, 1536};
    std::map<int, int> owner;
    for (const VoiceTableRow& row : GetVoiceTable()) {
        if (row.actorType == 19) {
            continue;  // it speaks the lines of type 11
        }
        for (const auto& variants : row.situations) {
            for (const VoiceVariant& variant : variants) {
                const int voice = variant.voice;
                EXPECT_EQ(listed.count(voice), 1u) << "type " << row.actorType << " voice " << voice;
                EXPECT_EQ(others.count(voice), 0u) << "type " << row.actorType << " voice " << voice;
                // emplace leaves an existing owner in place, so on a clash the message can name
                // both types. A voice that appears twice within one type fails as well.
                const auto [at, fresh] = owner.emplace(voice, row.actorType);
                EXPECT_TRUE(fresh) << voice << " of types " << at->second << " and " << row.actorType;
            }
        }
    }
}

}  // namespace

TEST_F(BuiltSoundBanks, EveryMusicNumberLoopsFromAPointInsideItsStream) {
    TaArchiveManager& bgm = Bank("bgm.snd");
    ASSERT_EQ(bgm.GetEntryCount(), static_cast<std::uint32_t>(eBGMType::MaxBGMType));
    ExpectDistinct(bgm);
    for (std::uint32_t id = 0; id < bgm.GetEntryCount(); ++id) {
        VorbisDecoder decoder;
        ASSERT_TRUE(decoder.Open(bgm.OpenEntryStream(id))) << id;
        // A loop start of zero counts as a failure: it would send the music back to the very
        // beginning.
        EXPECT_GT(decoder.GetLoopStart(), 0.0) << id;
        ASSERT_TRUE(decoder.Seek(decoder.GetLoopStart())) << id;
        std::uint8_t piece[8192];
        std::uint32_t written = 0;
        // Decoding right after the seek must yield bytes; a loop point at the end of the stream
        // would leave nothing to play.
        EXPECT_TRUE(decoder.Decode(piece, sizeof piece, written));
        EXPECT_GT(written, 0U) << id;
    }
}

TEST_F(BuiltSoundBanks, EveryEffectAndJingleNumberPlays) {
    auto mixer = platform::AudioMixer::Create(44100);
    AudioSystem sound(std::make_unique<MixerAudioDevice>(mixer));
    // The banks are opened before the effect table is loaded, and the table must have one row per
    // effect number for the loop below.
    ASSERT_TRUE(sound.OpenBanks(archive));
    sound.LoadSeTable();
    ASSERT_EQ(sound.GetSeTableSize(), static_cast<std::size_t>(eSEType::MaxSEType));
    for (int id = 0; id < eSEType::MaxSEType; ++id) {
        // The handle from PlaySe is asked about at once, while even a short effect should still be
        // sounding.
        EXPECT_TRUE(sound.IsPlaying(AudioSystem::kEffects, sound.PlaySe(id))) << id;
    }
    ExpectDistinct(Bank("se.snd"));

    TaArchiveManager& jingles = Bank("jingle.snd");
    ASSERT_EQ(jingles.GetEntryCount(), static_cast<std::uint32_t>(eJingle::Max));
    ExpectDistinct(jingles);
    for (std::uint32_t id = 0; id < jingles.GetEntryCount(); ++id) {
        WaveDecoder decoder;
        EXPECT_TRUE(decoder.Open(jingles.OpenEntryStream(id))) << id;
    }
}

TEST_F(BuiltSoundBanks, VoicesExistAtTheListedNumbersOnly) {
    const char* source = std::getenv("FESTA_TEST_FIXTURES");
    ASSERT_TRUE(source);
    const std::set<int> listed = soundbank::ReadVoiceList(std::filesystem::path(source) / ".." / ".." /
                                                          "data" / "resource06" / "voices.txt");
    // 1523 and 2887 are among the numbers that the characters' table must avoid, so the list has
    // to cover the other lines as well as the table's voices.
    EXPECT_TRUE(listed.count(1588) && listed.count(1523) && listed.count(2887));
    TaArchiveManager& voices = Bank("voice.snd");
    // The bank has an entry for every number from 0 to the greatest one listed, gaps included. A
    // list of 1 and 3 would need four entries.
    ASSERT_EQ(voices.GetEntryCount(), static_cast<std::uint32_t>(*listed.rbegin() + 1));
    for (std::uint32_t number = 0; number < voices.GetEntryCount(); ++number) {
        SpeexDecoder decoder;
        // This checks both directions: a listed number must open as Speex, and a gap must be
        // refused by the decoder.
        EXPECT_EQ(decoder.Open(voices.OpenEntryStream(number)), listed.count(static_cast<int>(number)) == 1)
            << number;
    }
}

TEST(VoiceList, ReadsNumbersAndRangesAndNamesTheLineOfAnError) {
    TempDirectory dir;
    // Covers comments, an empty line, a range of one number and a repeat: 3 comes from 1-3 and
    // again by itself, but appears once in the result.
    const auto good = dir.Write("good.txt", "# voices\n5 1-3  # comment\n\n  9-9 3\n");
    EXPECT_THAT(soundbank::ReadVoiceList(good), ElementsAre(1, 2, 3, 5, 9));
    for (const char* bad : {"7\n1 x\n", "7\n3-1\n", "7\n-4\n", "7\n65535\n", "7\n2-\n"}) {
        EXPECT_THAT(ReadError(dir.Write("bad.txt", bad)), HasSubstr("bad.txt:2:")) << bad;
    }
    EXPECT_THAT(ReadError(dir.Path() / "missing.txt"), HasSubstr("cannot be read"));
}
