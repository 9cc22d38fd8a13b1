/*
 * Checks start-up and clean-up at three depths. At the first, no step does its work: HeadlessGame
 * records the step names in its startup and cleanup lists, and the tests compare those with the
 * expected order. At the second, only the graphics step runs, over a scripted drawing system, so
 * that the message boxes and the failure text can be checked. At the third, the start-up runs on
 * the build's data, and the tests read back what it left in the services, then change settings or
 * clean up.
 */
#include "app/GameManager.h"

#include <gtest/gtest.h>

#include "app/scenes/SceneFactory.h"
#include "media/AudioSystem.h"
#include "persist/CarryOver.h"
#include "platform/MessageBox.h"
#include "support/FreshThreadManager.h"
#include "support/GameFolder.h"
#include "support/HeadlessGame.h"
#include "support/ManualClock.h"
#include "support/ScopedEnvironment.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Graphics/ScriptedDrawingSystem.h"

namespace {

// Serves both as the expected order and as the source of the step names made to fail. The test
// below compares whole lists, so a step added, removed or moved in the start-up must be changed
// here too.
const std::vector<std::string> kStartupOrder = {"OpenArchives",        "CreateSceneController",
                                                "SeedRandom",          "InitGraphics",
                                                "InitInput",           "InitAudio",
                                                "LoadGameData",        "ApplySettings",
                                                "ResetCarryOver",      "SetFrameRate",
                                                "CreateSceneFactory",  "RequestDungeonScene",
                                                "InitAnimationSystem", "InitMessageLog",
                                                "StartGameThread"};

class GameManagerTest : public FreshThreadManager {
protected:
    TempDirectory folder;
    // Must stay below folder: its initializer reads the folder's path, and members are built in
    // the order they are declared. Settings looked up through XDG_CONFIG_HOME then land in the
    // temporary folder, not in the user's own.
    ScopedEnvironment userConfig{"XDG_CONFIG_HOME", (folder.Path() / "user").string()};
    ManualClock clock{1000};
};

TEST_F(GameManagerTest, StartUpRunsItsStepsInOrderAndStopsAtTheFirstThatFails) {
    TestGameHost host(folder, false);
    // Goes one past the last index on purpose: with 15 steps, rounds 0 to 14 each fail one step
    // and round 15 lets all of them pass.
    for (std::size_t failing = 0; failing <= kStartupOrder.size(); ++failing) {
        // A new game for each round, so that its startup list begins empty; the host is shared by
        // the rounds.
        HeadlessGame game(clock);
        game.runNothing = true;
        const bool allPass = failing == kStartupOrder.size();
        if (!allPass) {
            game.failing = kStartupOrder[failing];
        }
        EXPECT_EQ(game.Init(host), allPass);
        EXPECT_EQ(game.IsStarted(), allPass);
        // The failing step is itself recorded, hence the + 1: with failing at 3 (InitGraphics) the
        // list holds the first four names and nothing after them.
        const std::size_t run = allPass ? kStartupOrder.size() : failing + 1;
        EXPECT_EQ(game.startup, std::vector<std::string>(kStartupOrder.begin(), kStartupOrder.begin() + run))
            << "failing at " << failing;
        // The condition also keeps the index in range, as the passing round has no element to
        // read.
        EXPECT_EQ(game.GetStartupFailure().step, allPass ? "" : kStartupOrder[failing]);
    }
}

TEST_F(GameManagerTest, CleanUpJoinsTheGameThreadFirstAndClosesTheArchivesLast) {
    HeadlessGame game(clock);
    game.runNothing = true;
    // Init was never called, so the whole sequence is expected even from a game that did not
    // start.
    game.Cleanup();
    EXPECT_EQ(game.cleanup, (std::vector<std::string>{"StopGameThread", "DeleteAnimationSystem",
                                                      "DeleteMessageLog", "TerminateScenes", "EndWorkerPool",
                                                      "ReleaseGameData", "DestroyAudio", "DeleteVirtualKeys",
                                                      "ReleaseFonts", "ReleaseGraphics", "CloseArchives"}));
}

TEST_F(GameManagerTest, TheRunReadsTheHostsSettingsAndAsksTheHostToClose) {
    TestGameHost host(folder, false);
    HeadlessGame game(clock);
    game.runNothing = true;
    ASSERT_TRUE(game.Init(host));
    IGameServices& run = game;
    // Compares addresses, not values: the run must see the host's own settings object, so that a
    // later change to it is seen without copying.
    EXPECT_EQ(&run.GetSettings(), &host.settings);
    run.RequestClose();
    EXPECT_EQ(host.closeRequests, 1);
}

// The graphics step alone, over a scripted graphics system whose device has pixel shaders of
// model 1.4 only.
class GraphicsStep : public GameManagerTest {
protected:
    // Runs the start-up with only the graphics step for real; its result.
    bool Start(TestGameHost& host) {
        // Takes the names from the game's own step table, so a step added there is left out here
        // without a change to this loop.
        for (const auto& step : HeadlessGame::StartupSteps()) {
            game.leftOut.insert(step.name);
        }
        game.leftOut.erase("InitGraphics");
        // Set before Init, which runs the graphics step.
        game.graphics = [] {
            auto system = std::make_unique<graphics_test::ScriptedDrawingSystem>();
            system->caps.pixelShaderVersion = platform::ShaderVersion(1, 4);
            system->adapters[0].modes = {{1280, 720, 60, platform::PixelFormat::Xrgb8888}};
            return new Talos::Graphics::TaGraphics(std::move(system));
        };
        return game.Init(host);
    }

    // Declared before the hosts and the game, so it is destroyed after them.
    platform::ScriptedMessageBoxes boxes;
    // The device lives on the window: the hosts outlive the game.
    TestGameHost host{folder};
    TestGameHost windowless{folder, false};
    HeadlessGame game{clock};
};

TEST_F(GraphicsStep, WithoutShaderModel2TheGameStartsAfterSayingSo) {
    ASSERT_TRUE(Start(host));
    EXPECT_NE(game.GetRenderer(), nullptr);
    EXPECT_EQ(game.GetRenderer()->GetDeviceParams().requiredPixelShaderVersion, 0u);
    // Asserted, not expected, because the next lines index the first box.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "シェーダーが使用できないので、設定がOFFになりました。");
    EXPECT_EQ(boxes.Shown()[0].caption, "ころころ大迷宮フェスタEX");
}

TEST_F(GraphicsStep, WithoutAnyDeviceTheStartUpFailsWithTheGraphicsMessage) {
    EXPECT_FALSE(Start(windowless));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "DirectGraphicsの初期化に失敗。");
    EXPECT_EQ(boxes.Shown()[0].caption, "Error");
    // The box carries the text for the player; the failure separately names the step and its
    // reason.
    EXPECT_EQ(game.GetStartupFailure().Describe(),
              "start-up step InitGraphics failed: the drawing device cannot be created");
}

// The real start-up on the build's game data, the game thread left out.
using RealStartUp = RealGameTest;

TEST_F(RealStartUp, AppliesTheVolumesKeysAndFontsAndAsksForTheDungeonSceneWithTheSaves) {
    ASSERT_NE(game.GetAudio(), nullptr);
    IAudioDevice& device = game.GetAudio()->GetDevice();
    // BGMVolume 20, SEVolume 40 for effects and jingles, VoiceVolume 80.
    EXPECT_FLOAT_EQ(device.GetChannelVolume(0), 0.2f);
    EXPECT_FLOAT_EQ(device.GetChannelVolume(1), 0.4f);
    EXPECT_FLOAT_EQ(device.GetChannelVolume(2), 0.4f);
    EXPECT_FLOAT_EQ(device.GetChannelVolume(3), 0.8f);
    ASSERT_NE(game.GetVirtualKeys(), nullptr);
    EXPECT_EQ(game.GetVirtualKeys()->GetKeyCount(), GameSetting::kButtonCount);
    EXPECT_EQ(game.GetVirtualKeys()->GetRepeatInterval(), 8u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(game.GetFonts()[i].GetGlyphCount(), 100u) << "font " << i;
    }
    EXPECT_TRUE(game.GetMessageLog().GetOnScreen().IsSetUp());
    EXPECT_EQ(game.GetFrameTimer().GetFrameRate(), 60u);
    // The first frame creates the dungeon scene, which then reads the saves.
    EXPECT_EQ(game.GetSceneController()->GetRequestedSceneId(), CSceneFactory::kDungeonScene);
    EXPECT_TRUE(CarryOver::Instance().IsSet(CarryOver::kLoadSavesOnStart));
    // With the game thread left out no frame has run, so the request is still pending and there is
    // no top scene.
    EXPECT_EQ(game.GetTopSceneId(), -1);
}

TEST_F(RealStartUp, ApplyingAllSettingsStopsAtTheFirstKindThatFails) {
    GameSetting& settings = host.settings;
    settings.bgmVolume = 60;
    settings.fontTexType = 9;  // a variant the font catalogue lacks
    EXPECT_FALSE(game.ApplySettings(-1));
    // The new volume of 60 has not reached the device, so the kind that fails is tried before the
    // volumes. Asking for kind 1 alone then applies it: 60 gives 0.6.
    EXPECT_FLOAT_EQ(game.GetAudio()->GetDevice().GetChannelVolume(0), 0.2f);
    EXPECT_TRUE(game.ApplySettings(1));
    EXPECT_FLOAT_EQ(game.GetAudio()->GetDevice().GetChannelVolume(0), 0.6f);
    EXPECT_FALSE(game.ApplySettings(3));
}

TEST_F(RealStartUp, CleanUpReleasesTheServicesAndClosesTheArchives) {
    game.Cleanup();
    EXPECT_EQ(game.GetAudio(), nullptr);
    EXPECT_EQ(game.GetVirtualKeys(), nullptr);
    EXPECT_EQ(game.GetRenderer(), nullptr);
    EXPECT_EQ(game.GetSceneController(), nullptr);
    // This count does not belong to the game object, so it would also show an archive that
    // something else still held open.
    EXPECT_EQ(Talos::FileArchiver::GetOpenedResourceArchiveCount(), 0);
    EXPECT_FALSE(game.IsStarted());
}

}  // namespace
