/*
 * Plays sources through a real mixer without an output: the test thread pulls frames with Mix
 * while a stream's feeder decodes pieces ahead on its own thread. A scripted decoder supplies
 * known samples and notes its calls in a log shared with the test. Because the feeder's timing
 * varies, stream tests wait on a condition and compare only the sounding samples, in order. The
 * last tests cover the silent device and the choice between it and the mixer device.
 */
#include "media/MixerAudioSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "media/MediaTestSupport.h"
#include "media/MixerAudioDevice.h"
#include "media/NullAudioDevice.h"
#include "media/WaveDecoder.h"

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// The mixer and the scripted decoders share this rate, so the samples heard can be compared one
// for one with those supplied.
constexpr int kRate = 8000;

// A decoder of a fixed list of samples at kRate that records its seeks.
class ScriptedDecoder : public DecoderBase {
public:
    // Held by both the test and the decoder, so it can still be read after the source has deleted
    // the decoder. The feeder writes it while the test reads, hence the lock around the list and
    // the atomic counters.
    struct Log {
        std::mutex lock;
        std::vector<double> seeks;
        std::atomic<int> decodes{0};
        std::atomic<bool> destroyed{false};
    };

    ScriptedDecoder(std::vector<std::int16_t> samples, double loopStart, std::shared_ptr<Log> log)
        : samples_(std::move(samples)), log_(std::move(log)) {
        format_ = Pcm16Format(1, kRate);
        loopStart_ = loopStart;
    }
    ~ScriptedDecoder() override { log_->destroyed = true; }

    bool Open(std::unique_ptr<Talos::IO::ITalosStreamReader>) override { return true; }
    void Close() override {}
    bool Decode(std::uint8_t* buffer, std::uint32_t capacity, std::uint32_t& written) override {
        // Counts the calls that give nothing as well; the tests that wait for the end of a stream
        // or limit retries rely on that.
        ++log_->decodes;
        written = 0;
        // Writes whole samples only, low byte first, so an odd capacity leaves its last byte
        // unused. At the end it returns true with nothing written, the same sign of the end that
        // DecodeAll expects.
        for (; written + 2 <= capacity && position_ < samples_.size(); written += 2, ++position_) {
            const auto value = static_cast<std::uint16_t>(samples_[position_]);
            buffer[written] = static_cast<std::uint8_t>(value & 0xFF);
            buffer[written + 1] = static_cast<std::uint8_t>(value >> 8);
        }
        return true;
    }
    double GetTime() override { return static_cast<double>(position_) / kRate; }
    bool Seek(double seconds) override {
        std::lock_guard<std::mutex> guard(log_->lock);
        log_->seeks.push_back(seconds);
        // Adding 0.5 rounds to the nearest sample instead of cutting down: 12.5 seconds give
        // 100000. A position past the end is allowed and makes the next Decode write nothing.
        position_ = static_cast<std::size_t>(seconds * kRate + 0.5);
        return true;
    }

private:
    std::vector<std::int16_t> samples_;
    std::size_t position_ = 0;
    std::shared_ptr<Log> log_;
};

// Samples 1, 2, ... `count`, none of them silent.
std::vector<std::int16_t> Counting(int count, int from = 1) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < count; ++i) {
        samples.push_back(static_cast<std::int16_t>(from + i % 30000));
    }
    return samples;
}

class MixerAudioSourceTest : public ::testing::Test {
protected:
    // Uses channel 0 and sound id 7, which the test of the ids expects. The source takes over the
    // decoder, and all streams of one test write to the same log.
    std::unique_ptr<IAudioSource> Stream(std::vector<std::int16_t> samples, double loopStart = -1.0) {
        return device.CreateStreamSource(
            0, 7, std::make_unique<ScriptedDecoder>(std::move(samples), loopStart, log));
    }

    // Pulls the mixer in small steps, gathering the left side of every sounding frame (the
    // feeder may fall behind, which leaves silent frames but loses nothing), until `done` holds.
    std::vector<std::int16_t> PullUntil(const std::function<bool(const std::vector<std::int16_t>&)>& done) {
        std::vector<std::int16_t> heard;
        std::int16_t frames[2 * 256];
        // The limit turns a source that never finishes into a failed check instead of a hang.
        // `done` is asked before each step of 256 frames, so the result can run past the wanted
        // length and callers compare only its beginning.
        for (int round = 0; round < 200000 && !done(heard); ++round) {
            mixer->Mix(frames, 256);
            bool silent = true;
            for (int i = 0; i < 256; ++i) {
                if (frames[2 * i] != 0) {
                    heard.push_back(frames[2 * i]);
                    silent = false;
                }
            }
            if (silent) {
                // Gives the feeder a chance to run; otherwise this loop could use up its rounds on
                // silence.
                std::this_thread::yield();
            }
        }
        return heard;
    }

    // Must stay above the device, which is built from it: members are initialised in the order of
    // their declaration.
    std::shared_ptr<platform::AudioMixer> mixer = platform::AudioMixer::Create(kRate);
    MixerAudioDevice device{mixer};
    std::shared_ptr<ScriptedDecoder::Log> log = std::make_shared<ScriptedDecoder::Log>();
};

}  // namespace

TEST_F(MixerAudioSourceTest, EndlessStreamRestartsAtItsLoopStartAtEveryEnd) {
    // 12.5 seconds of 8000 Hz are sample 100000; the stream holds 100010 samples.
    auto source = Stream(Counting(100010), 12.5);
    source->Play(-1);
    // The full stream and then three passes over the 10 samples from the loop start to the end.
    const std::vector<std::int16_t> heard =
        PullUntil([](const std::vector<std::int16_t>& h) { return h.size() >= 100010 + 3 * 10; });
    ASSERT_GE(heard.size(), 100040U);
    std::vector<std::int16_t> expected = Counting(100010);
    for (int pass = 0; pass < 3; ++pass) {
        // Sample 100000 has the value 1 + 100000 % 30000 = 10001, and 100001 % 30000 gives the
        // same number, so each tail is 10001 to 10010.
        const std::vector<std::int16_t> tail = Counting(10, 100001 % 30000);
        expected.insert(expected.end(), tail.begin(), tail.end());
    }
    EXPECT_THAT(std::vector<std::int16_t>(heard.begin(), heard.begin() + 100040), ElementsAreArray(expected));
    EXPECT_TRUE(source->IsPlaying());
    source->Destroy();
    std::lock_guard<std::mutex> guard(log->lock);
    // The feeder works ahead of what is heard, so there may be more than three seeks by now, but
    // each must go to the loop start.
    ASSERT_GE(log->seeks.size(), 3U);
    EXPECT_THAT(log->seeks, Each(12.5));
}

TEST_F(MixerAudioSourceTest, WithoutALoopStartTheStreamRestartsAtZero) {
    auto source = Stream(Counting(5));
    source->Play(-1);
    const std::vector<std::int16_t> heard = PullUntil([](const auto& h) { return h.size() >= 15; });
    EXPECT_THAT(std::vector<std::int16_t>(heard.begin(), heard.begin() + 15),
                ElementsAre(1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5));
    source->Destroy();
    // The missing loop start is -1.0 in the decoder, yet the seek must arrive as 0.0.
    EXPECT_EQ(log->seeks.front(), 0.0);
}

// Guards against the end of a stream flushing the pieces still queued: a jingle of several
// pieces must be heard to its last sample before the source stops playing.
TEST_F(MixerAudioSourceTest, AStreamPlayedOnceIsHeardToItsLastSampleThenStops) {
    // Two bytes per sample make this five full pieces and a sixth of 123 samples.
    const std::vector<std::int16_t> jingle = Counting(5 * MixerAudioSource::kPieceBytes / 2 + 123);
    auto source = Stream(jingle);
    source->Play(0);
    EXPECT_TRUE(source->IsPlaying());
    // Nothing is pulled until the feeder has queued all six pieces and met the end.
    for (int wait = 0; wait < 10000 && log->decodes < 7; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Pulling stops as soon as the source reports its end, so a source that reported it while
    // samples were still queued would come out short here.
    const std::vector<std::int16_t> heard = PullUntil([&](const auto&) { return !source->IsPlaying(); });
    EXPECT_THAT(heard, ElementsAreArray(jingle));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(MixerAudioSourceTest, LoopCountsPlayTheStreamThatManyMoreTimes) {
    auto source = Stream(Counting(3));
    // The count is of repeats after the first pass: 2 gives three passes, 0 a single one and -1 no
    // end.
    source->Play(2);
    const std::vector<std::int16_t> heard = PullUntil([&](const auto&) { return !source->IsPlaying(); });
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, 1, 2, 3, 1, 2, 3));
}

// Guards against an endless stream that decodes to nothing spinning its feeder for ever.
TEST_F(MixerAudioSourceTest, AnEmptyEndlessStreamEnds) {
    auto source = Stream({});
    source->Play(-1);
    PullUntil([&](const auto&) { return !source->IsPlaying(); });
    EXPECT_FALSE(source->IsPlaying());
    // Allows the first empty read and one more try after a restart.
    EXPECT_LE(log->decodes.load(), 2);
}

TEST_F(MixerAudioSourceTest, StopEndsTheFeederAndAFinishedSourceDoesNotStartAgain) {
    auto source = Stream(Counting(100));
    source->Play(-1);
    // 300 samples are three passes of the stream, so the source has looped before it is stopped.
    PullUntil([](const auto& h) { return h.size() >= 300; });
    source->Stop();
    // Keeps the mixer running after Stop until the source reports its end, rather than expecting
    // it at once.
    PullUntil([&](const auto&) { return !source->IsPlaying(); });
    ASSERT_FALSE(source->IsPlaying());
    // Taken after the end, so any later decoding, such as a feeder started by the second Play,
    // would raise the count and fail the comparison below.
    const int decodes = log->decodes;

    source->Play(-1);
    source->Stop();
    source->SetVolume(0.3f);
    source->FadeTo(0.0f, 1.0f);
    source->Update(0.5f);
    EXPECT_FALSE(source->IsPlaying());
    // Volume and fades still work on a finished source: halfway from 0.3 to 0 is 0.15.
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.15f);
    EXPECT_EQ(log->decodes.load(), decodes);
    std::int16_t frames[2 * 64];
    mixer->Mix(frames, 64);
    EXPECT_THAT(frames, Each(0));
}

TEST_F(MixerAudioSourceTest, FadesFollowTheirWorkedValues) {
    const Bytes pcm = {0xE8, 0x03};  // one sample of 1000
    auto source = device.CreateSource(1, 0, Pcm16Format(1, kRate), {pcm.data(), 2});
    source->SetVolume(0.8f);
    // From 0.8 to 0 in 0.2 seconds is a change of 4 per second, so each update of 0.1 seconds
    // takes off 0.4.
    source->FadeTo(0.0f, 0.2f);
    EXPECT_EQ(source->GetFadeState(), FadeState::Falling);
    source->Update(0.1f);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.4f);
    source->Update(0.1f);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.0f);
    EXPECT_EQ(source->GetFadeState(), FadeState::None);

    source->SetVolume(0.5f);
    // Here the change is 1 per second: 0.25 seconds lead to 0.75, and a further whole second would
    // reach 1.75 if the target did not stop it.
    source->FadeTo(1.0f, 0.5f);
    EXPECT_EQ(source->GetFadeState(), FadeState::Rising);
    source->Update(0.25f);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.75f);
    source->Update(1.0f);  // never past the target
    EXPECT_FLOAT_EQ(source->GetVolume(), 1.0f);

    // A fade over no time sets the target at once instead of dividing by zero.
    source->FadeTo(0.25f, 0.0f);
    EXPECT_EQ(source->GetFadeState(), FadeState::None);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.25f);
    source->Update(0.1f);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.25f);

    // The volume reaches the mixer.
    ASSERT_TRUE(device.SetChannelVolume(1, 0.5f));
    source->SetVolume(0.5f);
    source->Play(0);
    std::int16_t frame[2];
    mixer->Mix(frame, 1);
    // Channel and source volume multiply: 1000 * 0.5 * 0.5 = 250. The single sample is used up by
    // this one frame, so the source has also ended.
    EXPECT_EQ(frame[0], 250);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(MixerAudioSourceTest, SourcesMadeOneAfterAnotherHaveConsecutiveIds) {
    const Bytes pcm = {1, 0};
    auto first = device.CreateSource(1, 0, Pcm16Format(1, kRate), {pcm.data(), 2});
    // Sound data of no length can't be played, but the silent source made for it still takes an
    // id, so the stream after it is two above the first.
    auto refused = device.CreateSource(1, 0, Pcm16Format(1, kRate), {});
    auto third = Stream({});
    EXPECT_EQ(refused->GetSourceId(), first->GetSourceId() + 1);
    EXPECT_EQ(third->GetSourceId(), first->GetSourceId() + 2);
    EXPECT_EQ(third->GetChannel(), 0);
    EXPECT_EQ(third->GetSoundId(), 7);
}

TEST_F(MixerAudioSourceTest, WhatCannotBePlayedBecomesASilentSource) {
    // Bytes of 0x40 form samples far from zero, so any source below that played after all would be
    // heard in the mix.
    const Bytes pcm(16, 0x40);
    WaveFormat floating = Pcm16Format(1, kRate);
    floating.formatTag = 3;
    WaveFormat eightBit = Pcm16Format(1, kRate);
    eightBit.bitsPerSample = 8;
    // In order: a tag other than PCM, 8-bit samples, a single byte where a sample needs two,
    // channel 5, and a decoder that was never opened.
    const std::unique_ptr<IAudioSource> sources[] = {
        device.CreateSource(1, 0, floating, {pcm.data(), 16}),
        device.CreateSource(1, 0, eightBit, {pcm.data(), 16}),
        device.CreateSource(1, 0, Pcm16Format(1, kRate), {pcm.data(), 1}),
        device.CreateSource(5, 0, Pcm16Format(1, kRate), {pcm.data(), 16}),
        device.CreateStreamSource(3, 0, std::make_unique<WaveDecoder>()),
    };
    for (const auto& source : sources) {
        ASSERT_TRUE(source);
        // Callers get a source they can use without a null check, and Play on it does no harm.
        EXPECT_TRUE(dynamic_cast<NullAudioSource*>(source.get()));
        source->Play(0);
    }
    std::int16_t frames[8];
    mixer->Mix(frames, 4);
    EXPECT_THAT(frames, Each(0));
}

TEST(NullAudioDevice, PlaysNothingAndDeletesTheDecoders) {
    NullAudioDevice device;
    EXPECT_FALSE(device.IsEnabled());
    EXPECT_TRUE(device.Init());
    auto log = std::make_shared<ScriptedDecoder::Log>();
    auto stream = device.CreateStreamSource(0, 3, std::make_unique<ScriptedDecoder>(Counting(10), -1.0, log));
    // The decoder is gone as soon as the source is made, while the source itself lives on.
    EXPECT_TRUE(log->destroyed);
    stream->Play(-1);
    stream->FadeTo(0.0f, 1.0f);
    stream->Update(1.0f);
    EXPECT_FALSE(stream->IsPlaying());
    // The fade above had its full second, so an unchanged volume shows that it was ignored, not
    // merely unfinished.
    EXPECT_EQ(stream->GetVolume(), 1.0f);
    EXPECT_EQ(stream->GetFadeState(), FadeState::None);
    EXPECT_EQ(stream->GetSoundId(), 3);
    // Setting a channel's volume reports success but stores nothing: reading it back gives 0.
    EXPECT_TRUE(device.SetChannelVolume(2, 0.5f));
    EXPECT_EQ(device.GetChannelVolume(2), 0.0f);
    EXPECT_EQ(device.GetEngine(), nullptr);
}

// The game's device under the tests' silent audio driver: a real output whose mixer runs.
TEST(CreateAudioDevice, OpensTheMixerDeviceWhereAnOutputOpens) {
    std::unique_ptr<IAudioDevice> device = CreateAudioDevice();
    // Stops the test here if the silent device was chosen, since that one has no engine and keeps
    // no channel volume.
    ASSERT_TRUE(device->IsEnabled());
    ASSERT_TRUE(device->GetEngine());
    EXPECT_TRUE(device->SetChannelVolume(3, 0.25f));
    EXPECT_EQ(device->GetChannelVolume(3), 0.25f);
}

TEST(CreateAudioDevice, FallsBackToTheSilentDeviceWhenNoOutputOpens) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned; after the change
    // `previous` is only tested for null, not read.
    const std::string kept = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::unique_ptr<IAudioDevice> device = CreateAudioDevice();
    // Put back before the checks, so a failure can't leave the bad driver name to later tests in
    // the process. A variable that was not set before is removed again.
    previous ? setenv("SDL_AUDIODRIVER", kept.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(device->IsEnabled());
    EXPECT_TRUE(dynamic_cast<NullAudioDevice*>(device.get()));
}
