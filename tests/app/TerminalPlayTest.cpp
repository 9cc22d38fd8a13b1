// The base terminal in live play: a new game walks from its start two cells up onto the terminal,
// whose root menu offers four categories (the first scene is unlocked at the first base visit);
// the equipment category lists its services with their counts; the recollection lists the first
// scene. Choosing it sounds the decide sound and fades the base's music out, but the game's story
// player refuses every scene: no scene state is entered, and the next frame restarts the base's
// music in the recollection. The pictures go to "terminal-play-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "media/AudioSystem.h"
#include "platform/Text.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/Utf8.h"
#include "ui/flow/ComputerRootMenu.h"
#include "ui/flow/SceneSelectMenu.h"

namespace {

constexpr int kUpKey = 120;
constexpr int kDownKey = 125;
constexpr int kDecideKey = 43;
constexpr int kCancelKey = 29;
constexpr int kFirstSceneDecideFrame = 660;

class TerminalPlayTest : public BuiltGamePlay {
protected:
    void TearDown() override {
        if (HasFailure() && driver_ != nullptr) {
            driver_->SaveScreenshot(pictures_ / "terminal-failed.png");
        }
        driver_.reset();
        BuiltGamePlay::TearDown();
    }

    template <typename MenuType>
    static const MenuType* Current(CGameManager& game) {
        return dynamic_cast<const MenuType*>(game.GetDungeon()->GetMenus()->GetManager().GetCurrentMenu());
    }

    // Looked at every frame from the first scene's decide on, on the game thread: the decide sound,
    // the base's music fading out beside the same music started again, any scene state entered.
    struct RefusalWatch {
        CGameManager* game = nullptr;
        bool decideSounded = false;
        bool musicRestarted = false;
        bool sceneEntered = false;
        void Look() {
            CDungeon* dungeon = game != nullptr ? game->GetDungeon() : nullptr;
            AudioSystem* audio = game != nullptr ? game->GetAudio() : nullptr;
            if (dungeon == nullptr || audio == nullptr) {
                return;
            }
            decideSounded = decideSounded || audio->HoldsSound(AudioSystem::kEffects, 0);
            musicRestarted =
                musicRestarted || (audio->GetFadingBgm() != nullptr && audio->GetCurrentBgm() != nullptr &&
                                   audio->GetCurrentBgm()->GetSoundId() == dungeon->GetRecord().floor_music);
            sceneEntered = sceneEntered || !dungeon->GetStoryPlayer()->IsIdle();
        }
    };

    const std::filesystem::path pictures_ = std::filesystem::absolute("terminal-play-pictures");
    RefusalWatch watch_;
    std::unique_ptr<PlayDriver> driver_;
};

}  // namespace

TEST_F(TerminalPlayTest, TheTerminalOpensItsRootMenuServicesAndTheRecollectionWhichRefusesTheScene) {
    std::filesystem::create_directories(pictures_);
    PlayDriver::Options options;
    options.watch = [this](CGameManager::FramePoint, std::uint32_t framesEnded) {
        if (framesEnded >= kFirstSceneDecideFrame) {
            watch_.Look();
        }
    };
    // Up onto the terminal two cells ahead (the menu ignores the held key); down to the equipment; decide;
    // cancel back; down twice to the recollection; decide; decide on its first scene.
    HoldKey(options, kUpKey, 150, 80);
    HoldKey(options, kDownKey, 330, 2);
    HoldKey(options, kDecideKey, 350, 2);
    HoldKey(options, kCancelKey, 470, 2);
    HoldKey(options, kDownKey, 500, 2);
    HoldKey(options, kDownKey, 520, 2);
    HoldKey(options, kDecideKey, 540, 2);
    HoldKey(options, kDecideKey, kFirstSceneDecideFrame, 2);
    driver_ = std::make_unique<PlayDriver>(std::move(options));
    ASSERT_TRUE(driver_->Boot());
    PlayDriver& driver = *driver_;

    ASSERT_TRUE(driver.RunUntilFrame(320));
    int choices = 0;
    driver.OnGameThread([&](CGameManager& game) {
        watch_.game = &game;
        EXPECT_EQ(OpenMenuType(game), CComputerRootMenu::kType);
        if (const auto* root = Current<CComputerRootMenu>(game)) {
            choices = root->GetChoices().GetCount();
        }
    });
    EXPECT_EQ(choices, 4);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "root.png"));

    ASSERT_TRUE(driver.RunUntilFrame(460));
    std::vector<std::string> labels;
    driver.OnGameThread([&](CGameManager& game) {
        if (const auto* root = Current<CComputerRootMenu>(game)) {
            for (const std::string& label : root->GetServiceLabels()) {
                labels.push_back(platform::SjisToUtf8(label));
            }
        }
    });
    EXPECT_EQ(labels, (std::vector<std::string>{Utf8(u8"印・スキル外し"), Utf8(u8"装備強化(5)"),
                                                Utf8(u8"加護＆呪い除去(5)")}));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "services.png"));

    ASSERT_TRUE(driver.RunUntilFrame(650));
    std::string firstTitle;
    bool musicPlays = false;
    driver.OnGameThread([&](CGameManager& game) {
        EXPECT_EQ(OpenMenuType(game), CSceneSelectMenu::kType);
        if (const auto* list = Current<CSceneSelectMenu>(game);
            list != nullptr && !list->GetEntries().empty()) {
            firstTitle = platform::SjisToUtf8(list->GetEntries().front().title);
        }
        musicPlays = game.GetAudio() != nullptr && game.GetAudio()->GetCurrentBgm() != nullptr;
    });
    EXPECT_EQ(firstTitle, Utf8(u8"ありふれた日常"));
    EXPECT_TRUE(musicPlays) << "the base has music to fade and restart";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "recollection.png"));

    // The scene is refused: the recollection stays, its flag set, with the base's music again.
    ASSERT_TRUE(driver.RunUntilFrame(720));
    EXPECT_TRUE(watch_.decideSounded);
    EXPECT_TRUE(watch_.musicRestarted);
    EXPECT_FALSE(watch_.sceneEntered);
    driver.OnGameThread([&](CGameManager& game) {
        const CAdvPlayer* story = game.GetDungeon()->GetStoryPlayer();
        EXPECT_EQ(story->GetState(), CAdvPlayer::kInactive);
        EXPECT_EQ(story->GetText().GetCount(), 0) << "no line of the scene ran";
        EXPECT_EQ(OpenMenuType(game), CSceneSelectMenu::kType);
        EXPECT_TRUE(game.GetProgress().IsGlobalFlagSet(CSceneSelectMenu::kRecollectionFlag));
        ASSERT_NE(game.GetAudio()->GetCurrentBgm(), nullptr);
        EXPECT_EQ(game.GetAudio()->GetCurrentBgm()->GetSoundId(), game.GetDungeon()->GetRecord().floor_music);
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "recollection_refused.png"));
}
