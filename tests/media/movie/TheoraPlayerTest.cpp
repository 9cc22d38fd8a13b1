// The movie decoder on tiny movies of the movie builder: pictures in every chroma layout and in a
// padded frame, the end of a silent movie, the sound, loops, late frames, Start while playing,
// Close while playing, and damaged files.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "media/movie/MovieFixtures.h"
#include "media/movie/TheoraPlayer.h"
#include "support/ManualClock.h"

namespace {

using movies::Chroma;

constexpr double kFramesPerSecond = 12.0;

// Waits (in real time) until the condition holds, at most 20 s.
template <class Condition>
bool WaitFor(Condition condition) {
    for (int i = 0; i < 2000; ++i) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

int FrameCount(const movies::MovieRecipe& recipe) {
    return static_cast<int>(std::lround(recipe.seconds * kFramesPerSecond));
}

std::vector<std::uint32_t> FrameOf(const TheoraPlayer& player) {
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(player.GetWidth() * player.GetHeight()));
    player.CopyFrame(frame.data(), static_cast<std::size_t>(player.GetWidth()));
    return frame;
}

bool Near(std::uint32_t argb, datagen::Rgba expected, int tolerance) {
    const int channels[3] = {static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF),
                             static_cast<int>(argb & 0xFF)};
    const int wanted[3] = {expected.r, expected.g, expected.b};
    for (int c = 0; c < 3; ++c) {
        if (std::abs(channels[c] - wanted[c]) > tolerance) {
            return false;
        }
    }
    return (argb >> 24) == 0xFF;
}

struct PictureCase {
    const char* name;
    Chroma chroma;
    int frameWidth, frameHeight, pictureX, pictureY;  // 0: the picture's own size
};

class MoviePictureTest : public ::testing::TestWithParam<PictureCase> {};

// Every chroma layout and a picture rectangle inside a larger frame decode to the picture's size
// with the stripes in their colours and places; a movie played without loop ends with its video
// and keeps its last picture.
TEST_P(MoviePictureTest, PlaysToItsLastPictureWithTheStripesInPlace) {
    const PictureCase& c = GetParam();
    movies::MovieRecipe recipe = TinyRecipe(64, 40, 1.0, 0);
    recipe.video.chroma = c.chroma;
    recipe.video.frameWidth = c.frameWidth;
    recipe.video.frameHeight = c.frameHeight;
    recipe.video.pictureX = c.pictureX;
    recipe.video.pictureY = c.pictureY;
    ManualClock clock(0);
    TheoraPlayer player(&clock);
    ASSERT_TRUE(player.Open(nullptr, StreamOf(TinyMovie(recipe))));
    EXPECT_EQ(player.GetWidth(), 64);
    EXPECT_EQ(player.GetHeight(), 40);
    EXPECT_FALSE(player.HasAudio());
    ASSERT_TRUE(player.Start(false));
    ASSERT_TRUE(WaitFor([&] { return !player.IsPlaying(); }));
    ASSERT_TRUE(player.IsFrameReady());
    EXPECT_EQ(player.GetProgress().shownFrame, FrameCount(recipe) - 1);

    const std::vector<std::uint32_t> frame = FrameOf(player);
    const int row = 40 / 3 + 40 / 4;
    for (int s = 0; s < movies::kStripeCount; ++s) {
        const int column = 64 * (2 * s + 1) / (2 * movies::kStripeCount);
        EXPECT_TRUE(Near(frame[static_cast<std::size_t>(row * 64 + column)], movies::kStripeColours[s], 40))
            << "stripe " << s << ": " << std::hex << frame[static_cast<std::size_t>(row * 64 + column)];
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MoviePictureTest,
                         ::testing::Values(PictureCase{"Chroma420", Chroma::k420, 0, 0, 0, 0},
                                           PictureCase{"Chroma422", Chroma::k422, 0, 0, 0, 0},
                                           PictureCase{"Chroma444", Chroma::k444, 0, 0, 0, 0},
                                           PictureCase{"PaddedFrame", Chroma::k420, 96, 64, 16, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sound arrives whole through the PCM ring: a second of a 261.63 Hz tone at 22050 Hz.
TEST(TheoraPlayerTest, SoundArrivesWholeThroughThePcmRing) {
    ManualClock clock(0);
    TheoraPlayer player(&clock);
    ASSERT_TRUE(player.Open(nullptr, StreamOf(TinyMovie(TinyRecipe(32, 32, 1.0, 1)))));
    ASSERT_TRUE(player.HasAudio());
    EXPECT_EQ(player.GetChannels(), 1);
    EXPECT_EQ(player.GetSampleRate(), 22050);
    ASSERT_TRUE(player.Start(false));
    std::vector<std::int16_t> sound;
    std::uint8_t buffer[PcmRing::kValues * 2];
    std::uint32_t bytes = 0;
    while (player.ReadPcm(buffer, bytes)) {
        const auto* values = reinterpret_cast<const std::int16_t*>(buffer);
        sound.insert(sound.end(), values, values + bytes / 2);
    }
    EXPECT_TRUE(WaitFor([&] { return !player.IsPlaying(); }));
    EXPECT_NEAR(static_cast<double>(sound.size()), 22050.0, 1100.0);
    int crossings = 0;
    for (std::size_t i = 1; i < 11025 && i < sound.size(); ++i) {
        crossings += (sound[i - 1] < 0) != (sound[i] < 0) ? 1 : 0;
    }
    EXPECT_NEAR(crossings, 2 * 261.63 * 0.5, 20);
}

// Each round of a looping movie reads it again from the first page with fresh decoder states, so
// the frame counter starts at 0 again (rewinding only the stream would go on counting, or stop).
TEST(TheoraPlayerTest, LoopStartsTheCounterAgainEachRound) {
    const movies::MovieRecipe recipe = TinyRecipe(32, 32, 0.5, 0);
    const int frames = FrameCount(recipe);
    ManualClock clock(0);
    TheoraPlayer player(&clock);
    ASSERT_TRUE(player.Open(nullptr, StreamOf(TinyMovie(recipe))));
    ASSERT_TRUE(player.Start(true));
    ASSERT_TRUE(WaitFor([&] {
        const TheoraPlayer::Progress progress = player.GetProgress();
        return progress.rounds >= 3 && progress.pictures >= static_cast<std::uint32_t>(2 * frames + 1);
    }));
    EXPECT_TRUE(player.IsPlaying());
    const TheoraPlayer::Progress progress = player.GetProgress();
    EXPECT_GE(progress.shownFrame, 0);
    EXPECT_LT(progress.shownFrame, frames);
    player.Close();
    EXPECT_FALSE(player.IsPlaying());
}

// A decoder slower than the movie (every frame late) still shows a picture at least every 0.25 s,
// and no more than that: late frames are decoded and skipped.
TEST(TheoraPlayerTest, SlowDecoderShowsAPictureEveryQuarterSecond) {
    const movies::MovieRecipe recipe = TinyRecipe(32, 32, 2.0, 0);
    SlowClock clock(100);  // 100 ms a frame for frames of 83 ms
    TheoraPlayer player(&clock);
    ASSERT_TRUE(player.Open(nullptr, StreamOf(TinyMovie(recipe))));
    ASSERT_TRUE(player.Start(false));
    ASSERT_TRUE(WaitFor([&] { return !player.IsPlaying(); }));
    // 24 frames over 2.4 s of the slow clock: one picture each 0.3 s.
    const std::uint32_t pictures = player.GetProgress().pictures;
    EXPECT_GE(pictures, 6u);
    EXPECT_LE(pictures, 10u);
}

// Start while the reader runs is refused and changes only the loop flag: the movie that was
// started looping then ends after its round.
TEST(TheoraPlayerTest, StartWhilePlayingOnlyTakesTheLoopFlag) {
    GatedClock clock;
    TheoraPlayer player(&clock);
    const GatedClock::ReleaseAtEnd release{clock};
    ASSERT_TRUE(player.Open(nullptr, StreamOf(TinyMovie(TinyRecipe(32, 32, 0.5, 0)))));
    ASSERT_TRUE(player.Start(true));
    EXPECT_FALSE(player.Start(false));
    EXPECT_TRUE(player.IsPlaying());
    clock.Release();
    ASSERT_TRUE(WaitFor([&] { return !player.IsPlaying(); }));
    EXPECT_EQ(player.GetProgress().rounds, 1u);
    // A movie that has ended plays again from its start.
    ASSERT_TRUE(player.Start(false));
    ASSERT_TRUE(WaitFor([&] { return !player.IsPlaying(); }));
    EXPECT_EQ(player.GetProgress().rounds, 2u);
    EXPECT_EQ(player.GetProgress().shownFrame, 5);
}

// Close while every thread runs (the audio thread waiting on a full ring nobody reads) stops and
// joins them all.
TEST(TheoraPlayerTest, CloseWhilePlayingEndsEveryThread) {
    TheoraPlayer player;
    ASSERT_TRUE(player.Open(nullptr, StreamOf(TinyMovie(TinyRecipe(32, 32, 3.0, 2)))));
    ASSERT_TRUE(player.Start(true));
    ASSERT_TRUE(WaitFor([&] { return player.IsFrameReady(); }));
    EXPECT_TRUE(player.IsPlaying());
    player.Close();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsOpen());
    std::uint8_t buffer[PcmRing::kValues * 2];
    std::uint32_t bytes = 0;
    EXPECT_FALSE(player.ReadPcm(buffer, bytes));
}

// Files that are no movie, or whose headers are cut or damaged, fail Open.
TEST(TheoraPlayerTest, DamagedHeadersFailOpen) {
    const Bytes movie = TinyMovie(TinyRecipe(32, 32, 0.5, 1));
    Bytes garbage(8192);
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        garbage[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
    }
    Bytes damagedSetup = movie;
    for (std::size_t i = 200; i < 1200 && i < damagedSetup.size(); ++i) {
        damagedSetup[i] ^= 0x5A;
    }
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"garbage", garbage},
        {"cut inside the headers", Bytes(movie.begin(), movie.begin() + 300)},
        {"damaged headers", damagedSetup},
    };
    for (const auto& c : cases) {
        TheoraPlayer player;
        EXPECT_FALSE(player.Open(nullptr, StreamOf(c.bytes))) << c.name;
        EXPECT_FALSE(player.Start(false)) << c.name;
    }
}

// A movie cut or damaged after its headers plays what it can and ends.
TEST(TheoraPlayerTest, DamagedDataPlaysToItsEnd) {
    const Bytes movie = TinyMovie(TinyRecipe(32, 32, 4.0, 1));
    Bytes flipped = movie;
    for (std::size_t i = flipped.size() * 3 / 4; i < flipped.size(); i += 7) {
        flipped[i] ^= 0xFF;
    }
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"cut", Bytes(movie.begin(), movie.begin() + static_cast<std::ptrdiff_t>(movie.size() * 3 / 4))},
        {"flipped", flipped},
    };
    for (const auto& c : cases) {
        ManualClock clock(0);
        TheoraPlayer player(&clock);
        ASSERT_TRUE(player.Open(nullptr, StreamOf(c.bytes))) << c.name;
        ASSERT_TRUE(player.Start(false)) << c.name;
        std::uint8_t buffer[PcmRing::kValues * 2];
        std::uint32_t bytes = 0;
        while (player.ReadPcm(buffer, bytes)) {
        }
        EXPECT_TRUE(WaitFor([&] { return !player.IsPlaying(); })) << c.name;
        EXPECT_TRUE(player.IsFrameReady()) << c.name;
    }
}

}  // namespace
