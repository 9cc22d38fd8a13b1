// The movie player through the real renderer on the offscreen OpenGL: movie 1 of the small sample
// bank (640 x 360 coded in 640 x 368) drawn over the canvas at 0.5 s and 2 s of its clock, kept as
// "movie-pictures/title1-0.5s.png" and "title1-2s.png" in the working folder for a look; the
// device's loss and reset; and Close while its four threads run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "media/movie/MovieFixtures.h"
#include "media/movie/MoviePlayer.h"
#include "support/GameArchives.h"
#include "support/ManualClock.h"
#include "support/TempDirectory.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/GraphicsTestSupport.h"
#include "tools/movies/Movie.h"

using namespace graphics_test;

namespace {

constexpr std::uint32_t kBackground = 0xFF302030u;

template <class Condition>
bool WaitFor(Condition condition) {
    for (int i = 0; i < 2000 && !condition(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

bool NearRgb(std::uint32_t argb, datagen::Rgba expected, int tolerance) {
    return Near(argb & 0xFFFFFF, static_cast<std::uint32_t>(expected.r << 16 | expected.g << 8 | expected.b),
                tolerance);
}

class MoviePlayerTest : public OffscreenGraphics {
protected:
    void SetUp() override {
        OffscreenGraphics::SetUp();
        OPEN_GAME_ARCHIVES_OR_SKIP(archives);
    }
    void TearDown() override {
        archives.Close();
        OffscreenGraphics::TearDown();
    }

    bool OpenTitleMovie(MoviePlayer& player) {
        return player.Open(renderer_, nullptr, Talos::FileArchiver::MakeMemberCode(4, "movies_s.mov"), 1);
    }

    // Draws the player over the background and keeps the picture.
    Pixels Picture(MoviePlayer& player, const std::string& name) {
        BeginFrame(kBackground);
        player.Draw();
        EndFrame();
        const std::filesystem::path folder = std::filesystem::absolute("movie-pictures");
        std::filesystem::create_directories(folder);
        const std::string path = (folder / name).string();
        EXPECT_EQ(Textures().SaveTextureToFile(renderer_->GetRenderTargetTexture(), path.c_str(),
                                               TaImageFileFormat::Png),
                  kTaOk);
        return Canvas();
    }

    // The eight stripes lie across the canvas at twice the picture's scale, in their colours.
    static void ExpectStripes(const Pixels& canvas) {
        const int row = (360 / 3 + 360 / 4) * 2;
        for (int s = 0; s < movies::kStripeCount; ++s) {
            const int column = 1280 * (2 * s + 1) / (2 * movies::kStripeCount);
            EXPECT_TRUE(NearRgb(canvas.At(column, row), movies::kStripeColours[s], 40))
                << "stripe " << s << ": " << std::hex << canvas.At(column, row);
        }
    }

    GameArchives archives;
};

TEST_F(MoviePlayerTest, TitleMovieFillsTheCanvasAtHalfASecondAndTwoSeconds) {
    GatedClock clock;
    MoviePlayer player(&clock);
    const GatedClock::ReleaseAtEnd release{clock};
    ASSERT_TRUE(OpenTitleMovie(player));
    EXPECT_EQ(player.GetDecoder().GetWidth(), 640);
    EXPECT_EQ(player.GetDecoder().GetHeight(), 360);
    EXPECT_FALSE(player.HasVoice());  // no engine: silent
    // Nothing is drawn before the first picture.
    EXPECT_EQ(Picture(player, "title1-before.png").At(640, 360), kBackground);

    ASSERT_TRUE(player.Start(false));
    // The first picture comes at the start of the movie's clock, which then waits for the test.
    ASSERT_TRUE(WaitFor([&] { return player.GetDecoder().IsFrameReady(); }));
    const struct {
        std::uint32_t ms;
        std::int64_t frame;
        const char* file;
    } moments[] = {{500, 6, "title1-0.5s.png"}, {2000, 24, "title1-2s.png"}};
    for (const auto& moment : moments) {
        clock.SetTime(moment.ms);
        ASSERT_TRUE(WaitFor([&] { return player.GetDecoder().GetProgress().shownFrame == moment.frame; }))
            << moment.file << ": frame " << player.GetDecoder().GetProgress().shownFrame;
        const Pixels canvas = Picture(player, moment.file);
        ExpectStripes(canvas);
    }
}

// A device loss releases the texture (nothing is drawn) and the reset makes it again with the
// picture of the movie that stays open.
TEST_F(MoviePlayerTest, DeviceLossReleasesTheTextureAndTheResetMakesItAgain) {
    ManualClock clock(0);
    MoviePlayer player(&clock);
    ASSERT_TRUE(OpenTitleMovie(player));
    ASSERT_TRUE(player.Start(false));
    ASSERT_TRUE(WaitFor([&] { return !player.IsPlaying(); }));
    player.ReleaseDeviceObjects();
    EXPECT_EQ(Picture(player, "title1-lost.png").At(640, 360), kBackground);
    ASSERT_TRUE(player.CreateDeviceObjects());
    // Without loop the last picture stays.
    ExpectStripes(Picture(player, "title1-reset.png"));
}

// Close while the reader, video, audio and feeder threads run (the feeder waiting on a voice that
// nothing mixes) ends and joins them all.
TEST_F(MoviePlayerTest, CloseWhilePlayingJoinsTheFourThreads) {
    const std::shared_ptr<platform::AudioMixer> mixer = platform::AudioMixer::Create(44100);
    MoviePlayer player;
    player.SetVolume(0.5f);
    ASSERT_TRUE(
        player.OpenStream(renderer_, mixer.get(), nullptr, StreamOf(TinyMovie(TinyRecipe(64, 48, 3.0, 2)))));
    ASSERT_TRUE(player.HasVoice());
    ASSERT_TRUE(player.Start(true));
    EXPECT_FALSE(player.Start(true));
    ASSERT_TRUE(WaitFor([&] { return player.GetDecoder().IsFrameReady(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    player.Close();
    EXPECT_FALSE(player.HasMovie());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.HasVoice());
}

// Missing banks and entries fail Open and leave nothing behind.
TEST_F(MoviePlayerTest, MissingBankOrEntryFailsOpen) {
    MoviePlayer player;
    EXPECT_FALSE(player.Open(renderer_, nullptr, Talos::FileArchiver::MakeMemberCode(4, "nothing.mov"), 1));
    EXPECT_FALSE(player.Open(renderer_, nullptr, Talos::FileArchiver::MakeMemberCode(4, "movies_s.mov"), 8));
    EXPECT_FALSE(player.Open(renderer_, nullptr, Talos::FileArchiver::MakeMemberCode(4, "movies_s.mov"), -1));
    EXPECT_FALSE(player.HasMovie());
    EXPECT_TRUE(OpenTitleMovie(player));
}

}  // namespace
