// The movies in the whole game played headless through the play driver on the build's data set:
// the movie-test scene looping the title movie with its sound, and the title menu over its movie
// with each selection. The pictures go to "play-pictures/" in the working folder for a look.
#include <gtest/gtest.h>

#include <thread>

#include "app/GameManager.h"
#include "app/scenes/MovieTestScene.h"
#include "app/scenes/SceneFactory.h"
#include "app/scenes/TitleScene.h"
#include "persist/Saves.h"
#include "platform/File.h"
#include "platform/Image.h"
#include "script/enums/DungeonEnums.h"
#include "support/PlayDriver.h"
#include "tools/movies/Movie.h"

namespace {

constexpr int kUpKey = 120;   // button 0
constexpr int kSkipKey = 17;  // button 13: skips a title movie, and does nothing in the menu

class MoviePlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("FESTA_GAME_DIR") == nullptr) {
            GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
        }
    }

    PlayDriver& Start(PlayDriver::Options options = {}) {
        driver_ = std::make_unique<PlayDriver>(std::move(options));
        EXPECT_TRUE(driver_->Boot());
        return *driver_;
    }

    // Runs to the frame after giving the movies (on their own clock) real time to decode, then
    // keeps the picture; the picture's pixels.
    platform::Image PictureAt(std::uint32_t frame, const std::string& name) {
        EXPECT_TRUE(driver_->RunUntilFrame(frame - 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        EXPECT_TRUE(driver_->RunUntilFrame(frame));
        const std::filesystem::path path = pictures_ / name;
        std::filesystem::create_directories(pictures_);
        EXPECT_TRUE(driver_->SaveScreenshot(path));
        const std::vector<std::uint8_t> bytes =
            platform::ReadWholeFile(path.string()).value_or(std::vector<std::uint8_t>{});
        return platform::DecodeImage(bytes.data(), bytes.size()).value_or(platform::Image{});
    }

    void ChangeScene(int id) {
        driver_->OnGameThread([id](CGameManager& game) { game.GetSceneController()->ChangeScene(id); });
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("play-pictures");
    std::unique_ptr<PlayDriver> driver_;
};

// The colour of a picture's pixel is within `tolerance` of the stripe's.
bool StripeAt(const platform::Image& picture, int stripe) {
    const int x = picture.width * (2 * stripe + 1) / (2 * movies::kStripeCount);
    const int y = picture.height * 7 / 12;
    const std::uint32_t argb = picture.argb[static_cast<std::size_t>(y * picture.width + x)];
    const datagen::Rgba want = movies::kStripeColours[stripe];
    return std::abs(static_cast<int>(argb >> 16 & 0xFF) - want.r) <= 48 &&
           std::abs(static_cast<int>(argb >> 8 & 0xFF) - want.g) <= 48 &&
           std::abs(static_cast<int>(argb & 0xFF) - want.b) <= 48;
}

TEST_F(MoviePlayTest, MovieTestSceneLoopsTheTitleMovieWithItsSound) {
    PlayDriver& driver = Start();
    ASSERT_TRUE(driver.RunUntilFrame(5));
    ChangeScene(CSceneFactory::kMovieTestScene);
    const platform::Image picture = PictureAt(60, "movie-test.png");  // past the fade-in
    EXPECT_EQ(driver.SceneId(), CSceneFactory::kMovieTestScene);
    ASSERT_EQ(picture.width, 1280);
    for (int stripe = 0; stripe < movies::kStripeCount; ++stripe) {
        EXPECT_TRUE(StripeAt(picture, stripe)) << stripe;
    }
    // The title movie lasts 3 s of its own clock: it then plays its second round, with its voice.
    // The decoder runs at real time on its own threads, so on a loaded machine (a sanitizer build)
    // a round takes longer than 3 s of wall time; the test waits for it, frame by frame.
    std::uint32_t rounds = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (std::uint32_t frame = 61; rounds < 2 && std::chrono::steady_clock::now() < deadline; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        ASSERT_TRUE(driver.RunUntilFrame(frame));
        driver.OnGameThread([&rounds](CGameManager& game) {
            const auto* scene =
                dynamic_cast<const CMovieTestScene*>(game.GetSceneController()->GetTopScene()->scene.get());
            ASSERT_NE(scene, nullptr);
            const MoviePlayer* player = scene->GetPlayer();
            ASSERT_TRUE(player->HasMovie());
            EXPECT_TRUE(player->HasVoice());
            EXPECT_TRUE(player->IsPlaying());
            EXPECT_FLOAT_EQ(player->GetVolume(), game.GetSettings().bgmVolume / 100.0f);
            rounds = player->GetDecoder().GetProgress().rounds;
        });
    }
    EXPECT_GE(rounds, 2u);
}

// The title menu over the title's loop: "start" lit, then, one press up of two frames (wrapping
// once), "quit" lit with its cursor.
TEST_F(MoviePlayTest, TitleMenuShowsEachSelectionOverItsMovie) {
    PlayDriver::Options options;
    // Skip the opening, then the title movie (either may have ended by itself: the movies run on
    // their own clock, the frames on the driver's).
    for (const std::uint32_t frame : {60u, 70u}) {
        options.keys.push_back({frame, kSkipKey, true});
        options.keys.push_back({frame + 2, kSkipKey, false});
    }
    options.keys.push_back({100, kUpKey, true});
    options.keys.push_back({102, kUpKey, false});
    PlayDriver& driver = Start(std::move(options));
    ASSERT_TRUE(driver.RunUntilFrame(5));
    driver.OnGameThread([](CGameManager& game) {
        GameData& progress = game.GetProgress();
        progress.globalFlags[eGF::tutorial_clear >> 3] |=
            static_cast<std::uint8_t>(1 << (eGF::tutorial_clear & 7));
        SaveContext context = game.GetSaveContext();
        ASSERT_TRUE(WriteProgressSave(context, nullptr));
        game.GetSceneController()->ChangeScene(CSceneFactory::kTitleScene);
    });
    const auto title = [&driver](const std::function<void(const CTitleScene&)>& check) {
        driver.OnGameThread([&check](CGameManager& game) {
            const auto* scene =
                dynamic_cast<const CTitleScene*>(game.GetSceneController()->GetTopScene()->scene.get());
            ASSERT_NE(scene, nullptr);
            check(*scene);
        });
    };
    const platform::Image start = PictureAt(90, "title-start.png");
    title([](const CTitleScene& scene) {
        EXPECT_EQ(scene.GetSubStep(), 4);
        EXPECT_EQ(scene.GetSelection(), CTitleScene::kStartGame);
        EXPECT_TRUE(scene.GetMovie(2)->IsPlaying());
    });
    const platform::Image quit = PictureAt(110, "title-quit.png");
    title([](const CTitleScene& scene) {
        EXPECT_EQ(scene.GetSelection(), CTitleScene::kQuit);
        EXPECT_EQ(scene.GetShownGroups(), 0b0110u);
    });
    ASSERT_EQ(start.width, 1280);
    ASSERT_EQ(quit.width, 1280);
    // The movie shows around the menu; the menu's rows differ between the two selections.
    EXPECT_TRUE(StripeAt(start, 0));
    int changed = 0;
    for (int y = 470; y < 630; ++y) {
        for (int x = 440; x < 840; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * 1280 + x);
            changed += start.argb[i] != quit.argb[i] ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 2000);
}

}  // namespace
