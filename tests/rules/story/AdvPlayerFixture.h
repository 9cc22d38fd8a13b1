#pragma once
// The story player over a fake menu screen and settings, with the scene operations registered in a
// script state that runs the test's scene functions.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rules/story/AdvCommand.h"
#include "rules/story/AdvPlayer.h"
#include "support/FakeConfigServices.h"
#include "support/MenuFixtures.h"
#include "support/TempDirectory.h"

namespace advtest {

constexpr int kUp = 0;
constexpr int kSettings = 4;
constexpr int kDecide = 5;
constexpr int kCancel = 6;
constexpr int kBacklog = 7;
constexpr int kSkip = 10;
constexpr int kAuto = 12;
constexpr int kEnd = 13;
constexpr int kOpenSe = 0;
constexpr int kBackSe = 1;
constexpr int kCursorSe = 2;
constexpr int kChosenSe = 1011;
constexpr float kFrame = 1.0f / 60;

}  // namespace advtest

class AdvPlayerFixture : public ::testing::Test {
protected:
    // The scene functions the test plays.
    virtual const char* Scenes() const = 0;

    void SetUp() override {
        auto command = std::make_unique<AdvCommand>();
        command_ = command.get();
        ASSERT_TRUE(scripts.AddCommand(std::move(command)));
        ASSERT_TRUE(scripts.Open());
        command_->SetPlayer(&player);
        ASSERT_TRUE(scripts.RunChunk(Scenes()));
        ASSERT_TRUE(player.SetUp(screen.fonts.fonts));
        player.MakeReady();
        coroutine = scripts.CreateCoroutine();
    }
    void TearDown() override { scripts.ReleaseCoroutine(coroutine); }

    bool Start(const char* name, std::vector<ScriptArg> arguments = {}) {
        return player.StartScene(arguments, coroutine, name);
    }
    // Frames with the button down (−1: none), the game fade advanced as the game loop does.
    void Frames(int count, int button = -1) {
        for (int i = 0; i < count; ++i) {
            if (button >= 0) {
                screen.Press(button);
            } else {
                screen.Idle();
            }
            player.Update(advtest::kFrame);
            fade.Update(advtest::kFrame);
        }
    }
    // A button pressed for one frame, then let go.
    void Tap(int button) {
        Frames(1, button);
        Frames(1);
    }
    // The current line revealed when it is still revealing, then read on.
    void ReadOn() {
        if (player.GetWindow().IsRevealing()) {
            Tap(advtest::kDecide);
        }
        Tap(advtest::kDecide);
    }
    // The window opened after the scene's start.
    void OpenWindow() { Frames(20); }
    lua_Integer Finished() {
        lua_State* L = scripts.GetState();
        lua_getglobal(L, "finished");
        const lua_Integer value = lua_tointeger(L, -1);
        lua_pop(L, 1);
        return value;
    }

    TempDirectory folder;
    FakeConfigServices services{folder};
    FakeMenuScreen screen;
    ScreenFade fade;
    CAdvPlayer player{screen, services, fade, nullptr, nullptr};
    ScriptManager scripts;
    AdvCommand* command_ = nullptr;
    LuaCoroutine* coroutine = nullptr;
};
