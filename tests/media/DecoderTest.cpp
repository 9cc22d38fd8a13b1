/*
 * Runs the WAVE, Vorbis and Speex decoders over bytes from the sound bank encoders, and Vorbis
 * also over a file from the fixture folder. The bytes go through OpenDecoder, which gives null on
 * a refusal, and DecodeAll then drains the decoder until a call writes nothing. A decoder keeps
 * its position between calls, so the checks that follow a drain start from the end of the stream
 * and their order matters. WAVE samples are compared exactly, while the lossy formats are held to
 * exact counts but only approximate peaks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "media/MediaTestSupport.h"
#include "media/SpeexDecoder.h"
#include "media/VorbisDecoder.h"
#include "media/WaveDecoder.h"
#include "tools/soundbank/Encoders.h"

using ::testing::ElementsAreArray;

namespace {

// Tests of the sound files in the fixture folder; skipped, rather than failed, when the folder is
// not named (a relative fallback made them fail wherever the program was started elsewhere).
class VorbisFile : public ::testing::Test {
protected:
    // A skip raised here keeps the test body from running, so Fixture never builds a path from a
    // null variable.
    void SetUp() override {
        if (std::getenv("FESTA_TEST_FIXTURES") == nullptr) {
            GTEST_SKIP() << "FESTA_TEST_FIXTURES names the folder of the test fixtures";
        }
    }
    // A file that can't be opened gives an empty vector rather than an error, so a wrong folder
    // shows up only in the caller's checks.
    static Bytes Fixture(const char* name) {
        std::ifstream in(std::filesystem::path(std::getenv("FESTA_TEST_FIXTURES")) / "sound" / name,
                         std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
};

// Writes the value lowest byte first, as RIFF stores it: 0x00010003 becomes 03 00 01 00. Nothing
// checks the range, so `at + 3` must lie inside the bytes.
void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

}  // namespace

TEST(WaveDecoder, CopiesTheDataChunkInWholeFramesAndRestartsAtZero) {
    // Ten samples on two channels are 5 frames of 4 bytes, which gives the 20 data bytes and the
    // 11025 * 4 = 44100 bytes per second expected below.
    const std::vector<std::int16_t> samples = {1, -1, 2, -2, 3, -3, 4, -4, 5, -5};
    auto decoder = OpenDecoder<WaveDecoder>(soundbank::EncodeWave(samples, 2, 11025));
    ASSERT_TRUE(decoder);
    const WaveFormat& format = decoder->GetFormat();
    EXPECT_EQ(format.formatTag, kWaveFormatPcm);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.samplesPerSecond, 11025U);
    EXPECT_EQ(format.averageBytesPerSecond, 44100U);
    EXPECT_EQ(format.blockAlign, 4);
    EXPECT_EQ(format.bitsPerSample, 16);
    EXPECT_EQ(decoder->GetDataSize(), 20U);

    // A capacity of 6 bytes holds one whole frame of 4 bytes at a time.
    EXPECT_THAT(DecodeAll(*decoder, 6), ElementsAreArray(samples));
    // Starts at a value other than zero, so the check proves that Decode itself sets the count,
    // even for a null buffer of no capacity.
    std::uint32_t written = 99;
    EXPECT_TRUE(decoder->Decode(nullptr, 0, written));
    EXPECT_EQ(written, 0U);
    EXPECT_FALSE(decoder->Seek(0.5));
    // The data was drained above, so getting the full list again shows that this seek rewound the
    // decoder.
    ASSERT_TRUE(decoder->Seek(0.0));
    EXPECT_THAT(DecodeAll(*decoder), ElementsAreArray(samples));
    EXPECT_EQ(decoder->GetTime(), 0.0);
}

TEST(WaveDecoder, RefusesHeadersOutsideTheCanonicalPcmLayout) {
    const Bytes good = soundbank::EncodeWave({1, 2, 3, 4}, 1, 8000);
    struct Damage {
        const char* what;
        std::size_t at;
        std::uint32_t value;
    };
    // Each row overwrites four header bytes. At 20 the word covers both the tag and the channel
    // count, so 0x00010003 changes the tag to 3 and keeps one channel. At 40 it claims 10 data
    // bytes where four samples give 8.
    const Damage cases[] = {
        {"no RIFF mark", 0, 0},
        {"no WAVE mark", 8, 0},
        {"no fmt mark", 12, 0},
        {"a longer format chunk", 16, 18},
        {"float samples (tag 3)", 20, 0x00010003u},
        {"more data than the file holds", 40, 10},
    };
    for (const Damage& damage : cases) {
        // A fresh copy each round keeps the damage of one case out of the next.
        Bytes bytes = good;
        Put32(bytes, damage.at, damage.value);
        EXPECT_FALSE(OpenDecoder<WaveDecoder>(bytes)) << damage.what;
    }
    // 43 bytes are one short of the 44-byte canonical header.
    EXPECT_FALSE(OpenDecoder<WaveDecoder>(Bytes(good.begin(), good.begin() + 43))) << "a short header";
    WaveDecoder twice;
    ASSERT_TRUE(twice.Open(StreamOf(good)));
    EXPECT_FALSE(twice.Open(StreamOf(good)));
}

TEST(VorbisDecoder, DecodesOurEncoderOutputWithItsLoopStart) {
    // One second of sound; the codec is lossy, so only the length must match exactly and the peak
    // may differ by 2000.
    const std::vector<std::int16_t> tone = Sine(22050, 440.0, 22050);
    auto decoder =
        OpenDecoder<VorbisDecoder>(soundbank::EncodeVorbis(tone, 1, 22050, 0.0f, {"LOOP_START=0.25"}));
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->GetFormat().channels, 1);
    EXPECT_EQ(decoder->GetFormat().samplesPerSecond, 22050U);
    EXPECT_EQ(decoder->GetFormat().blockAlign, 2);
    EXPECT_DOUBLE_EQ(decoder->GetLoopStart(), 0.25);
    // -1.0 stands for a loop point that the comments don't give.
    EXPECT_DOUBLE_EQ(decoder->GetLoopEnd(), -1.0);
    const std::vector<std::int16_t> decoded = DecodeAll(*decoder);
    ASSERT_EQ(decoded.size(), tone.size());
    EXPECT_NEAR(Peak(decoded, 0, decoded.size()), Peak(tone, 0, tone.size()), 2000);
}

TEST(VorbisDecoder, ReadsTheLoopPointsOnlyFromExactKeysWithANumber) {
    struct Case {
        std::vector<std::string> comments;
        double start;
        double end;
    };
    // "LOOP_START=1" has 12 characters, so with the padding the comment is 262 bytes long, past
    // the limit.
    const std::string padding(250, 'x');
    const Case cases[] = {
        {{"LOOP_START=12.5"}, 12.5, -1.0},
        {{"LOOP_END=20", "TITLE=a=b", "LOOP_START=3"}, 3.0, 20.0},
        {{"loop_start=3"}, -1.0, -1.0},            // keys are compared case by case
        {{"LOOP_START"}, -1.0, -1.0},              // no "="
        {{"LOOP_START=later"}, -1.0, -1.0},        // no number
        {{"LOOP_START=1" + padding}, -1.0, -1.0},  // 256 bytes or more are not read
    };
    for (const Case& c : cases) {
        // The clip lasts only 0.1 seconds, so points such as 12.5 and 20 lie beyond its end: they
        // are reported as written, not fitted to the length.
        auto decoder = OpenDecoder<VorbisDecoder>(
            soundbank::EncodeVorbis(Sine(2205, 300.0, 22050), 1, 22050, 0.0f, c.comments));
        ASSERT_TRUE(decoder);
        EXPECT_DOUBLE_EQ(decoder->GetLoopStart(), c.start) << c.comments[0];
        EXPECT_DOUBLE_EQ(decoder->GetLoopEnd(), c.end) << c.comments[0];
    }
}

TEST_F(VorbisFile, AFileOfAnOutsideEncoderSeeksToItsLoopStart) {
    auto decoder = OpenDecoder<VorbisDecoder>(Fixture("oggenc-loop.ogg"));
    ASSERT_TRUE(decoder);
    EXPECT_DOUBLE_EQ(decoder->GetLoopStart(), 12.5);
    EXPECT_DOUBLE_EQ(decoder->GetLoopEnd(), 13.0);
    const std::vector<std::int16_t> whole = DecodeAll(*decoder);
    // 13 seconds at 8000 Hz are 104000 samples, one per frame.
    ASSERT_EQ(whole.size(), 13U * 8000U);
    EXPECT_LT(Peak(whole, 0, 12 * 8000), 300);  // silent before the loop start
    // The loop start is sample 100000; the check begins 100 samples later, at 100100, as does the
    // one after the seek.
    EXPECT_GT(Peak(whole, 12 * 8000 + 4100, whole.size()), 10000);

    // At the end every call gives nothing until a seek.
    std::uint8_t piece[8192];
    std::uint32_t written = 1;
    // True with nothing written means the end, not a failure; the loop in DecodeAll stops on that
    // count.
    EXPECT_TRUE(decoder->Decode(piece, sizeof piece, written));
    EXPECT_EQ(written, 0U);
    ASSERT_TRUE(decoder->Seek(decoder->GetLoopStart()));
    EXPECT_NEAR(decoder->GetTime(), 12.5, 0.001);
    const std::vector<std::int16_t> again = DecodeAll(*decoder);
    // From 12.5 to 13 seconds there is half a second left, 4000 samples.
    EXPECT_EQ(again.size(), 4000U);
    EXPECT_GT(Peak(again, 100, again.size()), 10000);
}

TEST_F(VorbisFile, RefusesOtherStreamsAndASecondOpen) {
    EXPECT_FALSE(OpenDecoder<VorbisDecoder>(soundbank::EncodeWave({1, 2}, 1, 8000)));
    EXPECT_FALSE(OpenDecoder<VorbisDecoder>(soundbank::EncodeSpeex(Sine(640, 200.0, 16000), 16000, 4)));
    VorbisDecoder decoder;
    // Needs the fixture file, so without the folder the refusals above are skipped too.
    ASSERT_TRUE(decoder.Open(StreamOf(Fixture("oggenc-loop.ogg"))));
    EXPECT_FALSE(decoder.Open(StreamOf(Fixture("oggenc-loop.ogg"))));
}

TEST(SpeexDecoder, DecodesAVoiceClipFrameByFrame) {
    // 8000 samples are 25 wide-band frames of 320.
    const std::vector<std::int16_t> voice = Sine(8000, 250.0, 16000, 0.3);
    const Bytes clip = soundbank::EncodeSpeex(voice, 16000, 6);
    auto decoder = OpenDecoder<SpeexDecoder>(clip);
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->GetFormat().channels, 1);
    EXPECT_EQ(decoder->GetFormat().samplesPerSecond, 16000U);
    EXPECT_EQ(decoder->GetFormat().bitsPerSample, 16);
    // A capacity below one frame still hands out every sample.
    const std::vector<std::int16_t> decoded = DecodeAll(*decoder, 100);
    ASSERT_EQ(decoded.size(), 8000U);
    // Compares only the middle of the clip, leaving out 1000 samples at either end.
    EXPECT_NEAR(Peak(decoded, 1000, 7000), Peak(voice, 1000, 7000), 3000);
    // Even a return to zero is refused, so hearing a clip again takes a newly opened decoder.
    EXPECT_FALSE(decoder->Seek(0.0));
    EXPECT_EQ(decoder->GetTime(), 0.0);
}

TEST(SpeexDecoder, RefusesOtherStreamsAndStopsAtTheEndOfCutInput) {
    EXPECT_FALSE(
        OpenDecoder<SpeexDecoder>(soundbank::EncodeVorbis(Sine(2205, 300.0, 22050), 1, 22050, 0.0f, {})));
    EXPECT_FALSE(OpenDecoder<SpeexDecoder>(soundbank::EncodeWave({1, 2}, 1, 8000)));
    EXPECT_FALSE(OpenDecoder<SpeexDecoder>({}));
    // Four seconds take several pages; the cut leaves the first ones whole.
    const Bytes clip = soundbank::EncodeSpeex(Sine(64000, 250.0, 16000, 0.3), 16000, 6);
    auto cut = OpenDecoder<SpeexDecoder>(Bytes(clip.begin(), clip.begin() + clip.size() * 3 / 5));
    ASSERT_TRUE(cut);
    const std::size_t decoded = DecodeAll(*cut).size();
    // The bounds are loose because the number of samples that survive depends on where the pages
    // end.
    EXPECT_GT(decoded, 0U);
    EXPECT_LT(decoded, 64000U);
}
