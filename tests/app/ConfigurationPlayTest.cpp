// The configuration menu played at the base through the play driver: the menu button and right open
// it on the backlog; the settings lower the music and move the minimap, written on leaving; the
// keyboard page binds fourteen new keys, which then drive the menu, and a reset puts the defaults
// back; the library opens on the play statistics, button 9 shows the record chart and, pressed again,
// the character grid, where decide refuses an unknown character and shows the starting character's
// live figure until cancel. The pictures go to "configuration-play-pictures/" in the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>

#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "persist/GameSetting.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/RestingPlayer.h"
#include "ui/config/ConfigurationMenu.h"
#include "ui/config/GameLibraryWindow.h"
#include "ui/config/KeyConfigWindow.h"
#include "ui/config/LibraryCharacterPage.h"

namespace {

constexpr int kMenuKey = 30;
constexpr int kUpKey = 120;
constexpr int kDownKey = 125;
constexpr int kDecideKey = 43;
constexpr int kCancelKey = 29;
constexpr int kNextTabKey = 16;
constexpr int kPreviousTabKey = 15;
constexpr int kChartKey = 1;       // button 9
constexpr int kCharactersKey = 1;  // button 9 again, on the chart

// The new key of each binding position (buttons 0, 3, 2, 1, 8, 9, 10, 11, 4, 5, 6, 7, 12, 13).
constexpr std::array<int, 14> kNewKeys = {18, 19, 20, 21, 22, 23, 24, 25, 31, 32, 33, 34, 35, 36};
constexpr int kNewDownKey = 20;    // button 2
constexpr int kNewDecideKey = 32;  // button 5

constexpr std::uint32_t kOpen = 300;
constexpr std::uint32_t kSettings = 360;
constexpr std::uint32_t kKeysTab = 440;
constexpr std::uint32_t kBinding = 480;
constexpr std::uint32_t kBound = kBinding + 20 * 14 + 20;

void Tap(PlayDriver::Options& options, int key, std::uint32_t frame) {
    HoldKey(options, key, frame, 3);
}

PlayDriver::Options Presses() {
    PlayDriver::Options options;
    HoldKey(options, kMenuKey, kOpen, 22);
    Tap(options, kRightKey, kOpen + 15);
    Tap(options, kNextTabKey, kSettings);
    Tap(options, kLeftKey, kSettings + 20);  // BGM 20 -> 10
    Tap(options, kUpKey, kSettings + 40);    // the minimap's row
    Tap(options, kLeftKey, kSettings + 60);  // right -> centre
    Tap(options, kNextTabKey, kKeysTab);
    Tap(options, kDecideKey, kKeysTab + 20);
    for (std::uint32_t position = 0; position < kNewKeys.size(); ++position) {
        Tap(options, kNewKeys[position], kBinding + 20 * position);
    }
    Tap(options, kNewDownKey, kBound);            // row 1
    Tap(options, kNewDownKey, kBound + 20);       // row 2: reset the keyboard
    Tap(options, kNewDecideKey, kBound + 40);     // asks
    Tap(options, kNewDecideKey, kBound + 70);     // yes
    Tap(options, kNextTabKey, kBound + 110);      // the library, with the old keys again
    Tap(options, kNextTabKey, kBound + 130);      // wraps to the backlog
    Tap(options, kPreviousTabKey, kBound + 150);  // and back
    Tap(options, kChartKey, kBound + 170);
    Tap(options, kCharactersKey, kBound + 260);  // the chart's button 9: the character page
    Tap(options, kDecideKey, kBound + 280);      // row 0 is not registered: refused
    Tap(options, kUpKey, kBound + 300);          // line 0 up past the empty line 3 to row 26
    Tap(options, kLeftKey, kBound + 315);
    Tap(options, kLeftKey, kBound + 330);
    Tap(options, kLeftKey, kBound + 345);    // row 23: the starting character
    Tap(options, kDecideKey, kBound + 360);  // its preview
    Tap(options, kDownKey, kBound + 460);    // attacking
    Tap(options, kCancelKey, kBound + 520);  // back to the grid
    Tap(options, kCancelKey, kBound + 560);  // the menu closes
    std::stable_sort(
        options.keys.begin(), options.keys.end(),
        [](const platform::RecordedKey& a, const platform::RecordedKey& b) { return a.frame < b.frame; });
    return options;
}

class ConfigurationPlayTest : public BuiltGamePlay {
protected:
    void TearDown() override {
        if (HasFailure() && driver_ != nullptr) {
            driver_->SaveScreenshot(pictures_ / "failed.png");
        }
        driver_.reset();
        BuiltGamePlay::TearDown();
    }

    // The open configuration menu, or null.
    ConfigurationMenu* Config(CGameManager& game) {
        return dynamic_cast<ConfigurationMenu*>(game.GetDungeon()->GetMenus()->GetManager().GetCurrentMenu());
    }
    // The configuration menu's tab at the frame, -1 when it is not open.
    int TabAt(std::uint32_t frame) {
        EXPECT_TRUE(driver_->RunUntilFrame(frame));
        int tab = -1;
        driver_->OnGameThread([&](CGameManager& game) {
            if (ConfigurationMenu* config = Config(game)) {
                tab = config->GetTab();
            }
        });
        return tab;
    }
    // While the configuration menu is open: the library tab's page.
    int LibraryPageShown() {
        int page = -1;
        driver_->OnGameThread([&](CGameManager& game) {
            if (ConfigurationMenu* config = Config(game)) {
                page =
                    static_cast<GameLibraryWindow&>(config->GetWindow(ConfigurationMenu::kLibrary)).GetPage();
            }
        });
        return page;
    }
    // While the character page is shown: its view.
    int CharacterView() {
        int view = -2;
        driver_->OnGameThread([&](CGameManager& game) {
            if (ConfigurationMenu* config = Config(game)) {
                auto& window =
                    static_cast<GameLibraryWindow&>(config->GetWindow(ConfigurationMenu::kLibrary));
                if (const auto* page = dynamic_cast<const LibraryCharacterPage*>(window.GetCurrentPage())) {
                    view = page->GetView();
                }
            }
        });
        return view;
    }
    std::unique_ptr<GameSetting> WrittenSettings() const {
        auto settings = std::make_unique<GameSetting>((driver_->GameFolder() / "config.ini").string());
        settings->Load();
        return settings;
    }
    void Shot(const char* name) { EXPECT_TRUE(driver_->SaveScreenshot(pictures_ / name)); }

    const std::filesystem::path pictures_ = std::filesystem::absolute("configuration-play-pictures");
    RestingPlayer resting_;
    std::unique_ptr<PlayDriver> driver_;
};

TEST_F(ConfigurationPlayTest, TheMenuButtonAndRightOpenTheSettingsAndTheKeysTheyBind) {
    driver_ = std::make_unique<PlayDriver>(Presses());
    ASSERT_TRUE(driver_->Boot());
    EXPECT_EQ(TabAt(kSettings - 10), ConfigurationMenu::kBacklog);
    Shot("backlog.png");
    EXPECT_EQ(TabAt(kSettings + 15), ConfigurationMenu::kSettings);
    Shot("settings.png");

    EXPECT_EQ(TabAt(kKeysTab + 10), ConfigurationMenu::kKeys);
    Shot("keys.png");
    std::unique_ptr<GameSetting> written = WrittenSettings();
    EXPECT_EQ(written->bgmVolume, 10);
    EXPECT_EQ(written->minimapPosition, 1);

    ASSERT_TRUE(driver_->RunUntilFrame(kBinding + 20 * 7 + 10));
    Shot("keyboard-binding.png");
    EXPECT_TRUE(driver_->RunUntilFrame(kBound - 5));
    written = WrittenSettings();
    std::vector<std::int32_t> expected(14);
    for (std::size_t position = 0; position < kNewKeys.size(); ++position) {
        expected[KeyConfigWindow::kBindingOrder[position]] = kNewKeys[position];
    }
    EXPECT_EQ(written->keyBindings, expected);

    ASSERT_TRUE(driver_->RunUntilFrame(kBound + 50));
    int page = -1;
    driver_->OnGameThread([&](CGameManager& game) {
        if (ConfigurationMenu* config = Config(game)) {
            page = static_cast<KeyConfigWindow&>(config->GetWindow(ConfigurationMenu::kKeys)).GetPage();
        }
    });
    EXPECT_EQ(page, KeyConfigWindow::kAskKeyboardReset) << "the new down and decide keys reached the reset";
    Shot("reset-question.png");
    ASSERT_TRUE(driver_->RunUntilFrame(kBound + 100));
    EXPECT_EQ(WrittenSettings()->keyBindings,
              (std::vector<std::int32_t>{120, 123, 125, 122, 30, 43, 29, 44, 15, 1, 16, 2, 56, 17}));

    EXPECT_EQ(TabAt(kBound + 120), ConfigurationMenu::kLibrary);
    EXPECT_EQ(LibraryPageShown(), GameLibraryWindow::kStatisticsPage);
    Shot("library-statistics.png");
    EXPECT_EQ(TabAt(kBound + 140), ConfigurationMenu::kBacklog);
    EXPECT_EQ(TabAt(kBound + 160), ConfigurationMenu::kLibrary);
    ASSERT_TRUE(driver_->RunUntilFrame(kBound + 250));
    EXPECT_EQ(LibraryPageShown(), GameLibraryWindow::kChartPage);
    Shot("library-chart.png");

    ASSERT_TRUE(driver_->RunUntilFrame(kBound + 290));
    EXPECT_EQ(LibraryPageShown(), GameLibraryWindow::kCharacterPage);
    EXPECT_EQ(CharacterView(), LibraryCharacterPage::kGrid);
    Shot("library-grid.png");
    ASSERT_TRUE(driver_->RunUntilFrame(kBound + 440));
    EXPECT_EQ(CharacterView(), LibraryCharacterPage::kPreview);
    EXPECT_EQ(LibraryPageShown(), GameLibraryWindow::kCharacterPage);
    Shot("library-preview.png");
    ASSERT_TRUE(driver_->RunUntilFrame(kBound + 500));
    Shot("library-preview-attack.png");
    EXPECT_EQ(TabAt(kBound + 540), ConfigurationMenu::kLibrary) << "cancel left the preview, not the menu";
    EXPECT_EQ(CharacterView(), LibraryCharacterPage::kGrid);
    EXPECT_EQ(TabAt(kBound + 590), -1);
    driver_->Shutdown();
}

}  // namespace
