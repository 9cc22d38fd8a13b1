/*
 * Checks how the settings object reads, limits and writes config.ini. Tests run in a temporary
 * folder made the base directory, so Load and Save work on a file that the test itself has put
 * there or left out. Four paths are covered: no file, one key at a time through a table, a save
 * followed by a fresh load, and a hand-written fixture whose other lines must outlive a save.
 * Expected values are written as literals here, so changing a default or a limit means changing
 * this file too.
 */
#include "persist/GameSetting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "support/TempDirectory.h"

namespace {

using Codes = std::vector<std::int32_t>;
// The position is the number in the key name: entry 0 belongs to Key-0 and entry 13 to Key-13. A
// refused bind falls back to the entry at its own position, so the order matters as much as the
// values.
const Codes kDefaultKeys = {120, 123, 125, 122, 30, 43, 29, 44, 15, 1, 16, 2, 56, 17};
// Same rule for Pad-0 to Pad-13: a refused Pad-3 gives 131 and a refused Pad-6 gives 2.
const Codes kDefaultPads = {128, 129, 130, 131, 0, 1, 2, 3, 6, 4, 7, 5, 9, 8};

class GameSettingTest : public ::testing::Test {
protected:
    // Writes the text as the whole config.ini and loads it into a new object, so nothing carries
    // over from the case before. Keys absent from the text keep their defaults.
    std::unique_ptr<GameSetting> Loaded(std::string_view ini) {
        dir.Write("config.ini", ini);
        auto setting = std::make_unique<GameSetting>();
        setting->Load();
        return setting;
    }

    // Must stay declared before base, whose initializer takes its path. Members are destroyed in
    // reverse, so the base directory is given back before the folder goes.
    TempDirectory dir;
    ScopedBaseDirectory base{dir.Path()};
};

}  // namespace

TEST_F(GameSettingTest, AMissingFileGivesTheDefaultsAndIsNotCreatedByLoading) {
    GameSetting setting;
    setting.Load();
    EXPECT_EQ(setting.screenWidth, 1280);
    EXPECT_EQ(setting.screenHeight, 720);
    EXPECT_FALSE(setting.fullscreen);
    EXPECT_EQ(setting.fontTexType, 1);
    EXPECT_EQ(setting.movieQuality, 1);
    EXPECT_EQ(setting.bgmVolume, 20);
    EXPECT_EQ(setting.keyBindings, kDefaultKeys);
    EXPECT_EQ(setting.padBindings, kDefaultPads);
    EXPECT_EQ(setting.minimapPosition, 2);
    EXPECT_FLOAT_EQ(setting.logDisplayTime, 3.0f);
    EXPECT_FLOAT_EQ(setting.logLineScrollTime, 0.2f);
    EXPECT_FLOAT_EQ(setting.gameSpeed, 1.5f);
    EXPECT_EQ(setting.adventureVoiceVolume, 80);
    EXPECT_TRUE(setting.helpShowing);
    EXPECT_FALSE(setting.showGuideBar);
    // Load only reads; the file first appears with Save.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "config.ini"));
}

// Values that index or size something stay inside the range that keeps them valid; the rest
// follow the file's integer and boolean rules.
TEST_F(GameSettingTest, LoadingClampsAndTruncates) {
    // The getter returns a double so that integer, boolean and float fields fit one table.
    // Expected fractions have to be exact in binary, such as 0.25: a float 0.2 widened to double
    // would not equal 0.2.
    struct Case {
        const char* ini;
        std::function<double(const GameSetting&)> value;
        double expected;
    };
    // Narrow fields drop their high bits before the limits apply: an adventure voice volume of 300
    // becomes 300 - 256 = 44, while 200 fits a byte and is then cut to 100. LogOriginX 70000
    // becomes 70000 - 65536 = 4464. The sound volumes are limited without wrapping, so -5 gives 0.
    // For floats the longest numeric prefix counts: "-.5e1x" is -5, while an overflow or a text
    // without digits gives 0. Binds outside their range return to the default: 143 is the last key
    // accepted, 135 the last pad code.
    const Case cases[] = {
        {"[Graphics]\nFontTexType=5", [](auto& s) { return s.fontTexType; }, 1},
        {"[Graphics]\nMovieQuality=-3", [](auto& s) { return s.movieQuality; }, 0},
        {"[Graphics]\nActorTexType=1", [](auto& s) { return s.actorTexType; }, 0},
        {"[Graphics]\nFullscreen=true", [](auto& s) { return s.fullscreen; }, 0},
        {"[Graphics]\nScreenWidth=0", [](auto& s) { return s.screenWidth; }, 640},
        {"[Graphics]\nScreenHeight=99999", [](auto& s) { return s.screenHeight; }, 4320},
        {"[Graphics]\nFrameSkip=-1", [](auto& s) { return s.frameSkip; }, 0},
        {"[Graphics]\nFrameSkip=1000000", [](auto& s) { return s.frameSkip; }, 9},
        {"[Sound]\nBGMVolume=250", [](auto& s) { return s.bgmVolume; }, 100},
        {"[Sound]\nSEVolume=-5", [](auto& s) { return s.seVolume; }, 0},
        {"[Sound]\nVoiceVolume=101", [](auto& s) { return s.voiceVolume; }, 100},
        {"[Adventure]\nVoiceVolume=300", [](auto& s) { return s.adventureVoiceVolume; }, 44},
        {"[Adventure]\nVoiceVolume=200", [](auto& s) { return s.adventureVoiceVolume; }, 100},
        {"[GameConfig]\nMinimapPosition=7", [](auto& s) { return s.minimapPosition; }, 2},
        {"[GameConfig]\nMinimapPosition=-1", [](auto& s) { return s.minimapPosition; }, 2},
        {"[GameConfig]\nLogFontType=9", [](auto& s) { return s.logFontType; }, 2},
        {"[GameConfig]\nLogRowCount=0", [](auto& s) { return s.logRowCount; }, 1},
        {"[GameConfig]\nLogRowCount=200", [](auto& s) { return s.logRowCount; }, 30},
        {"[GameConfig]\nLogLineHeight=257", [](auto& s) { return s.logLineHeight; }, 1},
        {"[GameConfig]\nLogOriginX=70000", [](auto& s) { return s.logOriginX; }, 4464},
        {"[GameConfig]\nGameSpeed=0", [](auto& s) { return s.gameSpeed; }, 0.25},
        {"[GameConfig]\nGameSpeed=1e30", [](auto& s) { return s.gameSpeed; }, 4.0},
        {"[GameConfig]\nGameSpeed=nan", [](auto& s) { return s.gameSpeed; }, 0.25},
        {"[GameConfig]\nLogDisplayTime=-.5e1x", [](auto& s) { return s.logDisplayTime; }, -5.0},
        {"[GameConfig]\nLogDisplayTime=1e999", [](auto& s) { return s.logDisplayTime; }, 0.0},
        {"[GameConfig]\nLogLineScrollTime=+.", [](auto& s) { return s.logLineScrollTime; }, 0.0},
        {"[Key]\nKey-0=144", [](auto& s) { return s.keyBindings[0]; }, 120},
        {"[Key]\nKey-13=143", [](auto& s) { return s.keyBindings[13]; }, 143},
        {"[Key]\nPad-3=-1", [](auto& s) { return s.padBindings[3]; }, 131},
        // The Z axis presses 132 and 133: a bind to them once fell back to the default at start.
        {"[Key]\nPad-4=132", [](auto& s) { return s.padBindings[4]; }, 132},
        {"[Key]\nPad-5=135", [](auto& s) { return s.padBindings[5]; }, 135},
        {"[Key]\nPad-6=136", [](auto& s) { return s.padBindings[6]; }, 2},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.value(*Loaded(c.ini)), c.expected) << c.ini;
    }
}

TEST_F(GameSettingTest, SavedSettingsLoadBackUnchanged) {
    GameSetting saved;
    saved.Load();
    EXPECT_TRUE(saved.Save());
    // The text itself is checked because the reader depends on its form: floats carry six decimals
    // and a true boolean is spelled "True", the spelling that loads as true.
    const std::string defaults = dir.Read("config.ini");
    EXPECT_NE(defaults.find("LogDisplayTime=3.000000\n"), std::string::npos);
    EXPECT_NE(defaults.find("GameSpeed=1.500000\n"), std::string::npos);
    EXPECT_NE(defaults.find("ScreenSaverCancel=True\n"), std::string::npos);

    saved.screenWidth = 1920;
    saved.fullscreen = true;
    saved.frameSkip = 3;
    // Out of range on purpose: 150 must come back as 100 below.
    saved.SetBgmVolume(150);
    saved.keyBindings[13] = 100;
    saved.padBindings[0] = 132;  // the Z axis: a bind the key configuration captures
    saved.logFontType = 2;
    saved.logOriginY = -7;
    // 2.25 is exact both in binary and in six decimals, so the round trip loses nothing.
    saved.gameSpeed = 2.25f;
    saved.adventureVoiceVolume = 55;
    saved.helpShowing = false;
    ASSERT_TRUE(saved.Save());

    GameSetting loaded;
    loaded.Load();
    loaded.Load();  // loading again replaces the bindings rather than adding to them
    EXPECT_EQ(loaded.screenWidth, 1920);
    EXPECT_TRUE(loaded.fullscreen);
    EXPECT_EQ(loaded.frameSkip, 3);
    EXPECT_EQ(loaded.bgmVolume, 100);
    // Appending on the second load would give 28 entries.
    EXPECT_EQ(loaded.keyBindings.size(), 14U);
    EXPECT_EQ(loaded.keyBindings[13], 100);
    EXPECT_EQ(loaded.padBindings[0], 132);
    EXPECT_EQ(loaded.logFontType, 2);
    EXPECT_EQ(loaded.logOriginY, -7);
    EXPECT_FLOAT_EQ(loaded.gameSpeed, 2.25f);
    EXPECT_EQ(loaded.adventureVoiceVolume, 55);
    EXPECT_FALSE(loaded.helpShowing);
}

TEST_F(GameSettingTest, AHandWrittenFileLoadsAndKeepsItsOtherLines) {
    // The variable has to name the fixtures folder. The assertion stops the test before a null
    // pointer can reach the path constructor.
    const char* fixtures = std::getenv("FESTA_TEST_FIXTURES");
    ASSERT_NE(fixtures, nullptr);
    // Without an overwrite option copy_file throws if the target exists, so the folder must not
    // hold a config.ini yet.
    std::filesystem::copy_file(std::filesystem::path(fixtures) / "config" / "odd.ini",
                               dir.Path() / "config.ini");
    GameSetting setting;
    setting.Load();

    EXPECT_EQ(setting.screenWidth, 1920);   // "ScreenWidth = 1920" in section [graphics]
    EXPECT_EQ(setting.screenHeight, 1080);  // "1080px"
    EXPECT_TRUE(setting.fullscreen);
    EXPECT_EQ(setting.frameSkip, 0);  // "two"
    EXPECT_EQ(setting.fontTexType, 0);
    EXPECT_EQ(setting.movieQuality, 1);      // "1 ; small movies please"
    EXPECT_EQ(setting.bgmVolume, 35);        // quoted
    EXPECT_EQ(setting.seVolume, 40);         // empty value: the default
    EXPECT_EQ(setting.voiceVolume, 80);      // the first of two keys
    EXPECT_EQ(setting.keyBindings[0], 120);  // 200 is no key code
    EXPECT_EQ(setting.keyBindings[1], 124);
    EXPECT_EQ(setting.padBindings[13], 131);
    EXPECT_FALSE(setting.remindSelect);  // "true" is not "True"
    EXPECT_TRUE(setting.showOrbDesc);
    EXPECT_EQ(setting.minimapPosition, 1);
    EXPECT_FLOAT_EQ(setting.logDisplayTime, 2.5f);
    EXPECT_FLOAT_EQ(setting.logLineScrollTime, 0.0f);  // "fast"
    EXPECT_FLOAT_EQ(setting.gameSpeed, 2.0f);
    EXPECT_EQ(setting.logOriginY, -20);
    EXPECT_EQ(setting.adventureVoiceVolume, 44);
    EXPECT_FALSE(setting.showRuby);

    ASSERT_TRUE(setting.Save());
    // Saving merges into the existing text: the comment line and the unknown key stay, while known
    // keys get the value in use. Key-0 therefore changes from the refused 200 to 120.
    const std::string saved = dir.Read("config.ini");
    EXPECT_NE(saved.find("; Settings written by hand"), std::string::npos);
    EXPECT_NE(saved.find("UnknownKey=kept"), std::string::npos);
    EXPECT_NE(saved.find("GameSpeed=2.000000"), std::string::npos);
    EXPECT_NE(saved.find("Key-0=120"), std::string::npos);
    EXPECT_EQ(saved.find("[Graphics]"), std::string::npos);  // written into the existing [graphics]
}
