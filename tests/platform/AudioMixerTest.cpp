/*
 * Feeds short runs of 16-bit samples to mixer voices and compares the stereo frames that come out
 * with values worked out by hand. The usual path is to create a mixer, create a voice on it,
 * submit bytes, start the voice and pull frames with Mix. Playback moves on by the number of
 * frames pulled, so a test can stop at an exact frame and look at the queue or the end
 * notifications. The parameterised cases cover gain, clipping, rate conversion and channel
 * folding, while the separate tests cover queueing, pausing, voice lifetime and refused arguments.
 */
#include "platform/AudioMixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using platform::AudioMixer;
using platform::PcmFormat;
using ::testing::ElementsAreArray;

namespace {

// The mixer's output rate. Cases give their source rates as multiples of it, so the step between
// source frames is exactly a half, one or two.
constexpr int kRate = 44100;

// Lays samples out low byte first. The cast to unsigned keeps the bit pattern of negative values:
// -2000 is 0xF830 and becomes 0x30, 0xF8.
std::vector<std::uint8_t> Bytes(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> bytes;
    for (const std::int16_t sample : samples) {
        const auto value = static_cast<std::uint16_t>(sample);
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    return bytes;
}

// The buffer is filled with 12345 beforehand, so a frame that Mix leaves unwritten shows up
// instead of passing for silence. Each frame takes two values, left then right.
std::vector<std::int16_t> Mix(AudioMixer& mixer, std::size_t frames) {
    std::vector<std::int16_t> out(frames * 2, 12345);
    mixer.Mix(out.data(), frames);
    return out;
}

struct MixCase {
    const char* name;
    PcmFormat format;
    std::vector<std::int16_t> samples;
    int channel;
    float voiceVolume;
    // Applied to every channel, not only the one the voice plays on.
    float channelVolume;
    std::vector<std::int16_t> expected;  // stereo output frames
};

class AudioMixerOutput : public ::testing::TestWithParam<MixCase> {};

}  // namespace

TEST_P(AudioMixerOutput, GivesTheExpectedSampleValues) {
    const MixCase& c = GetParam();
    auto mixer = AudioMixer::Create(kRate);
    for (int channel = 0; channel < platform::kAudioChannelCount; ++channel) {
        mixer->SetChannelVolume(channel, c.channelVolume);
    }
    auto voice = mixer->CreateVoice(c.channel, c.format, nullptr);
    ASSERT_TRUE(voice);
    // Kept in a local until the test ends, so the samples outlive the mixing below.
    const std::vector<std::uint8_t> bytes = Bytes(c.samples);
    ASSERT_TRUE(voice->Submit(bytes.data(), bytes.size(), 0));
    voice->SetVolume(c.voiceVolume);
    voice->Start();
    EXPECT_THAT(Mix(*mixer, c.expected.size() / 2), ElementsAreArray(c.expected));
}

// Gains multiply: 1000 * 0.5 * 0.5 = 250. On the default output the channel volume of 0 is
// ignored, leaving 1000 * 0.5 = 500. At gain 2, 30000 would be 60000 and clips to 32767. At half
// rate every second output frame lies midway between two source frames, as 500 does between 0 and
// 1000; the last frame has no successor and is held once more before silence. With three channels,
// left is the average of the first and third, (100 + 300) / 2 = 200, and right is the second, 50.
INSTANTIATE_TEST_SUITE_P(
    KnownInputs, AudioMixerOutput,
    ::testing::Values(
        MixCase{"MonoToBothSides",
                {1, kRate},
                {1000, -2000, 3},
                0,
                1.0f,
                1.0f,
                {1000, 1000, -2000, -2000, 3, 3, 0, 0}},
        MixCase{"StereoKeepsItsSides",
                {2, kRate},
                {100, -100, 200, -200},
                1,
                1.0f,
                1.0f,
                {100, -100, 200, -200, 0, 0}},
        MixCase{"VoiceAndChannelGainsMultiply",
                {1, kRate},
                {1000, -4000},
                2,
                0.5f,
                0.5f,
                {250, 250, -1000, -1000}},
        MixCase{"DefaultOutputHasNoChannelGain",
                {1, kRate},
                {1000},
                platform::kDefaultAudioOutput,
                0.5f,
                0.0f,
                {500, 500}},
        MixCase{
            "LoudSamplesClip", {1, kRate}, {30000, -30000}, 0, 2.0f, 1.0f, {32767, 32767, -32768, -32768}},
        MixCase{"HalfRateIsInterpolated",
                {1, kRate / 2},
                {0, 1000, 2000},
                0,
                1.0f,
                1.0f,
                {0, 0, 500, 500, 1000, 1000, 1500, 1500, 2000, 2000, 2000, 2000, 0, 0}},
        MixCase{"DoubleRateTakesEveryOtherFrame",
                {1, kRate * 2},
                {0, 1, 2, 3, 4, 5},
                0,
                1.0f,
                1.0f,
                {0, 0, 2, 2, 4, 4, 0, 0}},
        MixCase{
            "ThreeChannelsFoldEvenLeftOddRight", {3, kRate}, {100, 50, 300}, 0, 1.0f, 1.0f, {200, 50, 0, 0}}),
    [](const ::testing::TestParamInfo<MixCase>& info) { return std::string(info.param.name); });

TEST(AudioMixer, VoicesAddUp) {
    auto mixer = AudioMixer::Create(kRate);
    auto first = mixer->CreateVoice(0, {1, kRate}, nullptr);
    auto second = mixer->CreateVoice(3, {1, kRate}, nullptr);
    const auto a = Bytes({100, 200});
    const auto b = Bytes({-50, 25});
    first->Submit(a.data(), a.size(), 0);
    second->Submit(b.data(), b.size(), 0);
    first->Start();
    second->Start();
    // The voices sit on different channels but are summed frame by frame: 100 - 50 = 50 and 200 +
    // 25 = 225.
    EXPECT_THAT(Mix(*mixer, 2), ElementsAreArray({50, 50, 225, 225}));
}

TEST(AudioMixer, BuffersPlayInOrderAcrossMixCallsAndNotifyAtTheirEnds) {
    auto mixer = AudioMixer::Create(kRate);
    int ended = 0;
    auto voice = mixer->CreateVoice(0, {1, kRate}, [&] { ++ended; });
    const auto a = Bytes({1, 2, 3});
    const auto b = Bytes({4, 5});
    voice->Submit(a.data(), a.size(), 0);
    voice->Submit(b.data(), b.size(), 1);  // played twice
    // Counts buffers, not passes: the second one counts once although it plays twice.
    EXPECT_EQ(voice->QueuedBuffers(), 2);
    voice->Start();
    EXPECT_THAT(Mix(*mixer, 2), ElementsAreArray({1, 1, 2, 2}));
    EXPECT_EQ(ended, 1);  // the frame after the one played is already taken
    EXPECT_EQ(voice->QueuedBuffers(), 1);
    // Frame 3 was fetched by the previous call and must not be lost between calls. Then 4, 5 plays
    // twice and silence follows.
    EXPECT_THAT(Mix(*mixer, 6), ElementsAreArray({3, 3, 4, 4, 5, 5, 4, 4, 5, 5, 0, 0}));
    // The repeated buffer notifies once, after its last pass.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(voice->QueuedBuffers(), 0);
}

TEST(AudioMixer, EndlessBufferNeverEnds) {
    auto mixer = AudioMixer::Create(kRate);
    int ended = 0;
    auto voice = mixer->CreateVoice(0, {1, kRate}, [&] { ++ended; });
    const auto a = Bytes({7, 8});
    // A repeat count of -1 loops without end, so five frames from a two-frame buffer wrap round
    // twice.
    voice->Submit(a.data(), a.size(), -1);
    voice->Start();
    EXPECT_THAT(Mix(*mixer, 5), ElementsAreArray({7, 7, 8, 8, 7, 7, 8, 8, 7, 7}));
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(voice->QueuedBuffers(), 1);
}

TEST(AudioMixer, StopPausesInPlaceAndFlushDropsWithoutNotifying) {
    auto mixer = AudioMixer::Create(kRate);
    int ended = 0;
    auto voice = mixer->CreateVoice(0, {1, kRate}, [&] { ++ended; });
    // Long enough that the buffer has not run out when Flush is called, so a notification could
    // only come from the flush.
    const auto a = Bytes({1, 2, 3, 4, 5, 6, 7, 8});
    voice->Submit(a.data(), a.size(), 0);
    EXPECT_THAT(Mix(*mixer, 1), ElementsAreArray({0, 0}));  // not started yet
    voice->Start();
    EXPECT_THAT(Mix(*mixer, 2), ElementsAreArray({1, 1, 2, 2}));
    voice->Stop();
    EXPECT_THAT(Mix(*mixer, 1), ElementsAreArray({0, 0}));
    voice->Start();
    // The silent frame pulled while stopped used up no samples, so playback goes on at 3.
    EXPECT_THAT(Mix(*mixer, 1), ElementsAreArray({3, 3}));
    voice->Flush();
    EXPECT_EQ(voice->QueuedBuffers(), 0);
    // The voice is still started here. Flush also drops the frame fetched ahead, or a 4 would be
    // heard.
    EXPECT_THAT(Mix(*mixer, 2), ElementsAreArray({0, 0, 0, 0}));
    EXPECT_EQ(ended, 0);
}

TEST(AudioMixer, AStarvedVoiceResumesWithTheNextBuffer) {
    auto mixer = AudioMixer::Create(kRate);
    auto voice = mixer->CreateVoice(0, {1, kRate}, nullptr);
    voice->Start();
    EXPECT_THAT(Mix(*mixer, 1), ElementsAreArray({0, 0}));
    const auto a = Bytes({9, 10});
    // Running dry does not stop the voice, so the new buffer plays from its first sample without
    // another Start.
    voice->Submit(a.data(), a.size(), 0);
    EXPECT_THAT(Mix(*mixer, 3), ElementsAreArray({9, 9, 10, 10, 0, 0}));
}

TEST(AudioMixer, NotificationsMayAskTheMixerAndDestroyedVoicesFallSilent) {
    auto mixer = AudioMixer::Create(kRate);
    int queuedAtEnd = -1;
    // Declared before it is assigned because the callback captures it by reference and calls back
    // into it during Mix.
    std::unique_ptr<platform::AudioVoice> voice;
    voice = mixer->CreateVoice(0, {1, kRate}, [&] { queuedAtEnd = voice->QueuedBuffers(); });
    const auto a = Bytes({1});
    voice->Submit(a.data(), a.size(), 0);
    voice->Submit(a.data(), a.size(), 0);
    voice->Start();
    // One output frame finishes both one-sample buffers, since the second supplies the frame
    // fetched ahead.
    Mix(*mixer, 1);
    EXPECT_EQ(queuedAtEnd, 0);
    // Gives the started voice something to play, so the silence below comes from destroying it and
    // not from an empty queue.
    voice->Submit(a.data(), a.size(), 0);
    voice.reset();
    EXPECT_THAT(Mix(*mixer, 1), ElementsAreArray({0, 0}));
}

TEST(AudioMixer, RefusesWhatItCannotPlay) {
    auto mixer = AudioMixer::Create(kRate);
    EXPECT_FALSE(mixer->CreateVoice(4, {1, kRate}, nullptr));
    EXPECT_FALSE(mixer->CreateVoice(-2, {1, kRate}, nullptr));
    EXPECT_FALSE(mixer->CreateVoice(0, {0, kRate}, nullptr));
    EXPECT_FALSE(mixer->CreateVoice(0, {9, kRate}, nullptr));
    EXPECT_FALSE(mixer->CreateVoice(0, {1, 0}, nullptr));
    auto stereo = mixer->CreateVoice(0, {2, kRate}, nullptr);
    // One sample is two bytes, half of a four-byte stereo frame. Submit refuses the partial frame
    // and queues nothing.
    const auto oneSample = Bytes({1});
    EXPECT_FALSE(stereo->Submit(oneSample.data(), oneSample.size(), 0));
    EXPECT_EQ(stereo->QueuedBuffers(), 0);
    EXPECT_FALSE(mixer->SetChannelVolume(4, 1.0f));
    EXPECT_EQ(mixer->GetChannelVolume(-1), 0.0f);
}
