/*
 * Drives the configuration menu through a MenuManager frame by frame, with fake buttons and keys
 * as input, and checks the state that results. Frame is the base step: it sets the held buttons,
 * updates the key state and then the manager; Tap, Step and OpenAt are built on it. The tests then
 * read the open window, the recorded sounds, the fake services and, for saved settings, the config
 * file in a temporary folder. The key binding tests derive a second fixture that opens on the key
 * tab and feeds keyboard keys through the services instead of the device. Opening on a chosen tab
 * needs remindSelect off, because otherwise the menu returns to the tab it last showed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/FakeConfigServices.h"
#include "support/MenuFixtures.h"
#include "support/TempDirectory.h"
#include "text/KeyNameTable.h"
#include "text/RichTextBuffer.h"
#include "ui/config/BacklogMessageWindow.h"
#include "ui/config/ConfigurationMenu.h"
#include "ui/config/GameSettingWindow.h"
#include "ui/config/KeyConfigWindow.h"

namespace {

constexpr int kUp = 0;
constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kLeft = 3;
constexpr int kDecide = 5;
constexpr int kCancel = 6;
constexpr int kPreviousTab = 8;
constexpr int kNextTab = 10;
constexpr float kFrame = 1.0f / 60;

// The configuration menu in a manager, on a screen whose buttons the test holds frame by frame.
class ConfigurationMenuTest : public ::testing::Test {
protected:
    ConfigurationMenuTest() {
        // The manager asks this factory for a menu by type and gets null for other types than the
        // configuration menu. The lambda reaches the fixture's screen, services and manager
        // through this, so they must live as long as the menus do.
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            if (type == ConfigurationMenu::kType) {
                return std::make_unique<ConfigurationMenu>(screen, services, manager,
                                                           std::make_unique<MenuWindow>(screen));
            }
            return nullptr;
        });
    }

    void Frame(std::set<int> down = {}) {
        screen.device.down = std::move(down);
        screen.keys.Update();
        // Once the menu is closed the manager is no longer updated, so further frames are harmless
        // idle time. When Update answers true the frame ends by closing all menus, which is how a
        // cancel gets out of the menu system.
        if (manager.IsMenuOpen() && manager.Update(kFrame)) {
            manager.CloseAll();
        }
    }
    // A press, then a frame with nothing down.
    void Tap(int button) {
        Frame({button});
        Frame();
    }
    // Held for two frames, which a repeating button reads as one step.
    void Step(int button) {
        Frame({button});
        Frame({button});
        Frame();
    }
    // The idle frame lets the opened menu run once with nothing pressed. Clearing the sounds
    // afterwards means a test that compares the sound list sees just what its own presses caused.
    void OpenAt(int tab) {
        manager.Open(ConfigurationMenu::kType, tab);
        Frame();
        screen.sounds.clear();
    }
    ConfigurationMenu& Config() {
        // The casts in this and the next three helpers are unchecked, so the class named here must
        // match what the factory and the tab number really give.
        return static_cast<ConfigurationMenu&>(*manager.GetMenu(ConfigurationMenu::kType));
    }
    KeyConfigWindow& Keys() {
        return static_cast<KeyConfigWindow&>(Config().GetWindow(ConfigurationMenu::kKeys));
    }
    GameSettingWindow& Settings() {
        return static_cast<GameSettingWindow&>(Config().GetWindow(ConfigurationMenu::kSettings));
    }
    BacklogMessageWindow& Backlog() {
        return static_cast<BacklogMessageWindow&>(Config().GetWindow(ConfigurationMenu::kBacklog));
    }
    void AddBacklogRows(int rows) {
        // Init runs once for the backlog, while Clear runs on each call, so a second call replaces
        // the rows instead of adding to them.
        if (!services.backlog.IsSetUp()) {
            services.backlog.Init(screen.GetFont(0));
        }
        services.backlog.Clear();
        for (int i = 0; i < rows; ++i) {
            services.backlog.AddText("line " + std::to_string(i), false);
        }
    }

    // Declaration order matters: services is built from folder and manager from screen.
    // Destruction runs backwards, so the manager goes first, while the screen and services its
    // menus refer to still exist.
    TempDirectory folder;
    FakeMenuScreen screen;
    FakeConfigServices services{folder};
    MenuManager manager{screen};
};

TEST_F(ConfigurationMenuTest, RemindSelectKeepsTheLastTabElseTheArgumentPicksIt) {
    struct Case {
        bool remind;
        int argument;
        int expected;
    };
    // Tab 2 is visited first in each case. With remind on, argument 0 is ignored and tab 2
    // returns; with it off the argument decides, and -1 leads to tab 0.
    for (const Case c : {Case{true, 0, 2}, Case{false, 0, 0}, Case{false, 3, 3}, Case{false, -1, 0}}) {
        // Turned off again here because the case before may have left it on, and then OpenAt(2)
        // would follow the remembered tab.
        services.settings.remindSelect = false;
        OpenAt(2);
        Tap(kCancel);
        services.settings.remindSelect = c.remind;
        manager.Open(ConfigurationMenu::kType, c.argument);
        EXPECT_EQ(Config().GetTab(), c.expected) << c.remind << " " << c.argument;
        Tap(kCancel);
        Frame();
    }
}

TEST_F(ConfigurationMenuTest, TabsWrapBetweenTheLibraryAndTheBacklogAndCancelLeavesTheMenus) {
    services.settings.remindSelect = false;
    OpenAt(ConfigurationMenu::kBacklog);
    Tap(kPreviousTab);
    EXPECT_EQ(Config().GetTab(), ConfigurationMenu::kLibrary);
    Tap(kNextTab);
    EXPECT_EQ(Config().GetTab(), ConfigurationMenu::kBacklog);
    EXPECT_EQ(screen.sounds, (std::vector<int>{2, 2}));
    Tap(kCancel);
    EXPECT_EQ(screen.sounds.back(), 1);
    // Closing may take several frames, so the loop allows up to ten and stops as soon as the menu
    // is gone.
    for (int i = 0; i < 10 && manager.IsMenuOpen(); ++i) {
        Frame();
    }
    EXPECT_FALSE(manager.IsMenuOpen());
}

TEST_F(ConfigurationMenuTest, TheBacklogScrollsWithinItsRowsAndAShortOneOnlySounds) {
    AddBacklogRows(5);
    OpenAt(ConfigurationMenu::kBacklog);
    // Five rows leave nothing to scroll: both presses make sound 2, yet the offset stays at 0.
    Step(kUp);
    Tap(kLeft);
    EXPECT_EQ(Backlog().GetOffset(), 0);
    EXPECT_EQ(screen.sounds, (std::vector<int>{2, 2}));

    Tap(kCancel);
    // Ten idle frames give the cancelled menu time to close before the rows are replaced and it is
    // opened again.
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    AddBacklogRows(20);
    OpenAt(ConfigurationMenu::kBacklog);
    EXPECT_EQ(Backlog().GetRowCount(), 20);
    Step(kUp);
    EXPECT_EQ(Backlog().GetOffset(), 1);
    // A page is nine rows here. From 1 the first press gives 10, and the second would give 19 but
    // stops at 11, which is 20 rows less the nine in view. On the way back one step down gives 10,
    // a page gives 1, and the last page stops at 0.
    Tap(kLeft);
    Tap(kLeft);
    EXPECT_EQ(Backlog().GetOffset(), 11);
    Step(kDown);
    Tap(kRight);
    EXPECT_EQ(Backlog().GetOffset(), 1);
    Tap(kRight);
    EXPECT_EQ(Backlog().GetOffset(), 0);
}

TEST_F(ConfigurationMenuTest, AnEmptyBacklogDrawsItsTrackWithoutAThumb) {
    OpenAt(ConfigurationMenu::kBacklog);
    screen.Quads().clear();
    Config().GetWindow(ConfigurationMenu::kBacklog).Draw();
    int barQuads = 0;
    for (const DrawnQuad& quad : screen.Quads()) {
        // The quads of the scroll bar are recognised by their left edge at 1211. With no rows
        // added, one such quad is the track alone.
        barQuads += quad.destination.left == 1211 ? 1 : 0;
    }
    EXPECT_EQ(barQuads, 1);
}

TEST_F(ConfigurationMenuTest, VolumesStepByTenWithinTheirRangeAndTakeEffectAtOnce) {
    services.settings.remindSelect = false;
    services.settings.bgmVolume = 100;
    services.settings.seVolume = 0;
    OpenAt(ConfigurationMenu::kSettings);
    Step(kRight);  // BGM at 100
    EXPECT_EQ(services.settings.bgmVolume, 100);
    EXPECT_TRUE(screen.sounds.empty());
    Step(kLeft);
    EXPECT_EQ(services.settings.bgmVolume, 90);
    // A single entry also proves that the blocked step at 100 applied nothing.
    EXPECT_EQ(services.applied, std::vector<int>{IConfigServices::kApplyVolumes});
    Step(kDown);
    // Drops what the move to the next row may have sounded, so that the empty list below speaks
    // for the blocked step alone.
    screen.sounds.clear();
    Step(kLeft);  // SE at 0
    EXPECT_EQ(services.settings.seVolume, 0);
    EXPECT_TRUE(screen.sounds.empty());

    Step(kDown);
    Step(kLeft);
    Step(kLeft);
    // Two steps of ten end at 60, so the voice volume starts from 80. The stopped voices are
    // recorded as -1 and then 101.
    EXPECT_EQ(services.settings.voiceVolume, 60);
    EXPECT_EQ(services.stoppedVoices, (std::vector<int>{-1, 101}));
}

TEST_F(ConfigurationMenuTest, TheMinimapMovesOneStepAndTheFileIsWrittenOnLeaving) {
    services.settings.remindSelect = false;
    OpenAt(ConfigurationMenu::kSettings);
    // One step up from the row the window opens on lands on the minimap row, so the cursor wraps.
    Step(kUp);
    EXPECT_EQ(Settings().GetRow(), GameSettingWindow::kMinimapRow);
    Tap(kRight);  // already right
    EXPECT_EQ(services.settings.minimapPosition, 2);
    EXPECT_EQ(screen.sounds, std::vector<int>{2});
    Tap(kLeft);
    EXPECT_EQ(services.settings.minimapPosition, 1);
    // Two relayouts are counted although the position changed once, from 2 to 1.
    EXPECT_EQ(services.relayouts, 2);
    Tap(kNextTab);
    // A fresh GameSetting loaded from the same path shows what is on disk. No test code saves, so
    // leaving the tab must have written it.
    GameSetting written((folder.Path() / "config.ini").string());
    written.Load();
    EXPECT_EQ(written.minimapPosition, 1);
}

class KeyConfigTest : public ConfigurationMenuTest {
protected:
    void SetUp() override {
        services.settings.remindSelect = false;
        OpenAt(ConfigurationMenu::kKeys);
    }
    // The key held for a frame of `dt`.
    void KeyFrame(std::set<int> keys, float dt = kFrame) {
        // Leaves the device's buttons as the last Frame set them, which is empty after a Tap.
        // Unlike Frame, it neither asks whether the menu is open nor acts on Update's answer.
        services.keyDown = std::move(keys);
        screen.keys.Update();
        manager.Update(dt);
    }
};

TEST_F(KeyConfigTest, FourteenPressesBindTheButtonsInOrderAndAnOldCodeIsPassedOn) {
    Tap(kDecide);
    EXPECT_EQ(Keys().GetPage(), KeyConfigWindow::kKeyboard);
    EXPECT_TRUE(Config().IsTabHeaderHidden());
    // Keys 60 ... 73, except that the fourth press takes the code of button 4 (the menu key, 30).
    for (int position = 0; position < GameSetting::kButtonCount; ++position) {
        // A quarter of a second is longer than the fifth at which a held key binds again, so a
        // press is not held back by the one before. The positions do not follow the button
        // numbers: the second press, 61, lands in button 3 and the fifth, 64, in button 8.
        KeyFrame({position == 3 ? 30 : 60 + position}, 0.25f);
        KeyFrame({}, 0.25f);
    }
    // Button 1 (the fourth position) took 30 and passed its 123 to button 4, which the ninth press
    // bound again.
    EXPECT_EQ(services.settings.keyBindings,
              (std::vector<std::int32_t>{60, 30, 62, 61, 68, 69, 70, 71, 64, 65, 66, 67, 72, 73}));
    EXPECT_EQ(Keys().GetPage(), KeyConfigWindow::kSelection);
    EXPECT_EQ(Keys().GetCursor(), 0);
    EXPECT_FALSE(Config().IsTabHeaderHidden());
    EXPECT_EQ(services.applied.back(), IConfigServices::kApplyKeyBindings);
    GameSetting written((folder.Path() / "config.ini").string());
    written.Load();
    EXPECT_EQ(written.keyBindings, services.settings.keyBindings);
}

TEST_F(KeyConfigTest, AHeldKeyBindsOneButtonEveryFifthOfASecondPassingTheOldCodesAlong) {
    Tap(kDecide);
    for (int frame = 0; frame < 30; ++frame) {  // half a second
        KeyFrame({43});
    }
    EXPECT_EQ(Keys().GetCursor(), 3);
    // Positions 0, 1, 2 are buttons 0, 3, 2: 43 went along them and each kept the previous one's code.
    EXPECT_EQ(services.settings.keyBindings[0], 122);
    // Button 0 takes 43 and gives its 120 to button 5, which held 43. Button 3 takes 43 and gives
    // its 122 to button 0. Button 2 takes 43 and gives its 125 to button 3. Half a second has room
    // for three bindings, at about 0, 0.2 and 0.4 seconds.
    EXPECT_EQ(services.settings.keyBindings[3], 125);
    EXPECT_EQ(services.settings.keyBindings[2], 43);
    EXPECT_EQ(services.settings.keyBindings[5], 120);
}

TEST_F(KeyConfigTest, WithoutAPadThePadRowsRefuseAndAResetAnsweredNoChangesNothing) {
    for (int row : {1, 3}) {
        while (Keys().GetCursor() != row) {
            Step(kDown);
        }
        screen.sounds.clear();
        Tap(kDecide);
        EXPECT_EQ(screen.sounds, std::vector<int>{3});
        EXPECT_EQ(Keys().GetPage(), KeyConfigWindow::kSelection);
    }
    // A code that differs from the default, so a reset carried out by mistake would show.
    services.settings.keyBindings[0] = 99;
    Step(kUp);
    Tap(kDecide);
    EXPECT_EQ(Keys().GetPage(), KeyConfigWindow::kAskKeyboardReset);
    Frame();
    Tap(kCancel);
    Frame();
    EXPECT_EQ(Keys().GetPage(), KeyConfigWindow::kSelection);
    EXPECT_EQ(Keys().GetCursor(), 2);
    EXPECT_EQ(services.settings.keyBindings[0], 99);
    // The cancel was used up by the question and did not reach the menu behind it.
    EXPECT_TRUE(manager.IsMenuOpen());
}

TEST_F(KeyConfigTest, AResetAnsweredYesRestoresTheDefaultsAndWritesThem) {
    services.pads = 1;
    // The pad appears after SetUp has already opened the tab, so the test leaves the tab and
    // returns before it uses a pad row.
    Tap(kNextTab);
    Tap(kPreviousTab);
    services.settings.padBindings[5] = 9;
    Step(kUp);
    Tap(kDecide);
    EXPECT_EQ(Keys().GetPage(), KeyConfigWindow::kAskPadReset);
    Frame();
    Tap(kDecide);
    Frame();
    EXPECT_EQ(Keys().GetPage(), KeyConfigWindow::kSelection);
    EXPECT_EQ(Keys().GetCursor(), 3);
    // Never loaded, so it holds the values a GameSetting is constructed with, which the reset must
    // restore.
    GameSetting defaults("unused.ini");
    EXPECT_EQ(services.settings.padBindings, defaults.padBindings);
    EXPECT_EQ(services.applied.back(), IConfigServices::kApplyKeyBindings);
}

TEST(KeyNames, KeysArePadCodesAndOutOfRangeCodesAreNamed) {
    EXPECT_EQ(GetKeyName(0), "Escape");
    EXPECT_EQ(GetKeyName(123), "Right");
    // Codes outside the key table, above or below it, come back as their decimal number instead of
    // failing.
    EXPECT_EQ(GetKeyName(144), "144");
    EXPECT_EQ(GetKeyName(-3), "-3");
    EXPECT_EQ(KeyConfigWindow::GetPadCodeName(131), "←");
    EXPECT_EQ(KeyConfigWindow::GetPadCodeName(133), "+ZAxis");
    EXPECT_EQ(KeyConfigWindow::GetPadCodeName(7), "7");
}

}  // namespace
