// The base terminal in live play: a new game walks from its start two cells up onto the terminal,
// whose root menu offers four categories (the first scene is unlocked at the first base visit);
// the equipment category lists its services with their counts; the recollection lists the first
// scene, and choosing it plays the scene over the base: its lines in the message window with the
// speaker's name plate, the end question asked and declined, held skip runs through the lines and
// stops at the choice; the choice taken, the backlog and the settings panel are opened and left
// (the settings written), and skip runs to the end of the scene, back in the recollection. The pictures go to
// "terminal-play-pictures/" in the working folder.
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
constexpr int kSkipKey = 16;
constexpr int kEndKey = 17;
constexpr int kBacklogKey = 44;
constexpr int kSettingsKey = 30;

class TerminalPlayTest : public BuiltGamePlay {
protected:
    void TearDown() override {
        if (HasFailure() && driver_ != nullptr) {
            driver_->SaveScreenshot(pictures_ / "terminal-failed.png");
        }
        driver_.reset();
        BuiltGamePlay::TearDown();
    }

    // The current menu's number on the game thread; −1 without one.
    static int CurrentMenu(CGameManager& game) {
        const Menu* menu = game.GetDungeon()->GetMenus()->GetManager().GetCurrentMenu();
        return menu != nullptr && game.GetDungeon()->GetMenus()->IsOpen() ? menu->GetType() : -1;
    }
    template <typename MenuType>
    static const MenuType* Current(CGameManager& game) {
        return dynamic_cast<const MenuType*>(game.GetDungeon()->GetMenus()->GetManager().GetCurrentMenu());
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("terminal-play-pictures");
    std::unique_ptr<PlayDriver> driver_;
};

}  // namespace

TEST_F(TerminalPlayTest, TheTerminalOpensItsRootMenuServicesAndTheRecollection) {
    std::filesystem::create_directories(pictures_);
    PlayDriver::Options options;
    // Up onto the terminal two cells ahead (the menu ignores the held key); down to the equipment; decide;
    // cancel back; down twice to the recollection; decide; decide on its first scene; in the scene the end
    // key and cancel, skip held to the choice, decide, the backlog and back, the settings and back,
    // skip to the end.
    HoldKey(options, kUpKey, 150, 80);
    HoldKey(options, kDownKey, 330, 2);
    HoldKey(options, kDecideKey, 350, 2);
    HoldKey(options, kCancelKey, 470, 2);
    HoldKey(options, kDownKey, 500, 2);
    HoldKey(options, kDownKey, 520, 2);
    HoldKey(options, kDecideKey, 540, 2);
    HoldKey(options, kDecideKey, 660, 2);
    HoldKey(options, kEndKey, 800, 2);
    HoldKey(options, kCancelKey, 830, 2);
    HoldKey(options, kSkipKey, 850, 90);
    HoldKey(options, kDecideKey, 970, 2);
    HoldKey(options, kBacklogKey, 1060, 2);
    HoldKey(options, kCancelKey, 1100, 2);
    HoldKey(options, kSettingsKey, 1130, 2);
    HoldKey(options, kCancelKey, 1160, 2);
    HoldKey(options, kSkipKey, 1190, 60);
    driver_ = std::make_unique<PlayDriver>(std::move(options));
    ASSERT_TRUE(driver_->Boot());
    PlayDriver& driver = *driver_;

    ASSERT_TRUE(driver.RunUntilFrame(320));
    int choices = 0;
    driver.OnGameThread([&](CGameManager& game) {
        EXPECT_EQ(CurrentMenu(game), CComputerRootMenu::kType);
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
    driver.OnGameThread([&](CGameManager& game) {
        EXPECT_EQ(CurrentMenu(game), CSceneSelectMenu::kType);
        if (const auto* list = Current<CSceneSelectMenu>(game);
            list != nullptr && !list->GetEntries().empty()) {
            firstTitle = platform::SjisToUtf8(list->GetEntries().front().title);
        }
    });
    EXPECT_EQ(firstTitle, Utf8(u8"ありふれた日常"));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "recollection.png"));

    // The scene plays its first line, with its speaker's name, in the open message window.
    ASSERT_TRUE(driver.RunUntilFrame(790));
    bool named = false;
    driver.OnGameThread([&](CGameManager& game) {
        const CAdvPlayer* story = game.GetDungeon()->GetStoryPlayer();
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(story->GetState(), CAdvPlayer::kMessage);
        EXPECT_TRUE(story->GetWindow().IsFullyOpen());
        if (const RichTextLine* line = story->GetText().GetLine(story->GetWindow().currentLine)) {
            named = line->nameWidth > 0;
        }
    });
    EXPECT_TRUE(named);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "scene_line.png"));

    ASSERT_TRUE(driver.RunUntilFrame(820));
    driver.OnGameThread([&](CGameManager& game) {
        EXPECT_EQ(game.GetDungeon()->GetStoryPlayer()->GetState(), CAdvPlayer::kConfirmEnd);
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "scene_end_question.png"));

    // Declined, then skipped through to the choice, which waits.
    ASSERT_TRUE(driver.RunUntilFrame(960));
    driver.OnGameThread([&](CGameManager& game) {
        const CAdvPlayer* story = game.GetDungeon()->GetStoryPlayer();
        EXPECT_EQ(story->GetState(), CAdvPlayer::kChoice);
        EXPECT_EQ(story->GetChoices().GetCount(), 2);
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "scene_choice.png"));

    ASSERT_TRUE(driver.RunUntilFrame(1080));
    driver.OnGameThread([&](CGameManager& game) {
        EXPECT_EQ(game.GetDungeon()->GetStoryPlayer()->GetState(), CAdvPlayer::kBacklog);
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "scene_backlog.png"));

    const std::filesystem::path config = driver.GameFolder() / "config.ini";
    ASSERT_TRUE(driver.RunUntilFrame(1150));
    driver.OnGameThread([&](CGameManager& game) {
        EXPECT_EQ(game.GetDungeon()->GetStoryPlayer()->GetState(), CAdvPlayer::kSettings);
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "scene_settings.png"));
    const auto before = std::filesystem::exists(config) ? std::filesystem::last_write_time(config)
                                                        : std::filesystem::file_time_type::min();
    ASSERT_TRUE(driver.RunUntilFrame(1180));
    ASSERT_TRUE(std::filesystem::exists(config));
    EXPECT_GT(std::filesystem::last_write_time(config), before);

    // Skipped to the end: the scene is over and the recollection goes on.
    ASSERT_TRUE(driver.RunUntilFrame(1320));
    driver.OnGameThread([&](CGameManager& game) {
        const CAdvPlayer* story = game.GetDungeon()->GetStoryPlayer();
        EXPECT_TRUE(story->IsReady());
        EXPECT_GE(story->GetText().GetCount(), 5);
        EXPECT_EQ(CurrentMenu(game), CSceneSelectMenu::kType);
        EXPECT_TRUE(game.GetProgress().IsGlobalFlagSet(CSceneSelectMenu::kRecollectionFlag));
    });
}
