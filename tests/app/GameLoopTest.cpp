// The frame loop run frame by frame over the offscreen drawing device with a counting scene, the
// frame timer on a manual clock; and the presentation rules and the fade on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/GameManager.h"
#include "app/Presentation.h"
#include "media/ScreenFade.h"
#include "script/LuaCall.h"
#include "support/FreshThreadManager.h"
#include "support/HeadlessGame.h"
#include "support/ManualClock.h"
#include "talos/Graphics/GraphicsTestSupport.h"

using Talos::Graphics::TaRect;

namespace {

struct SceneLog {
    int updates = 0;
    std::vector<int> drawnAt;  // the update count of each drawn frame
    std::function<void(int update)> onUpdate;
    std::function<bool()> draw = [] { return true; };
};

// Counts its updates and, in each frame that is drawn, fills the canvas white.
class CountingScene : public Talos::SceneController::TaSceneBase {
public:
    CountingScene(CGameManager& game, SceneLog& log) : game_(game), log_(log) {}
    bool Update(float) override {
        ++log_.updates;
        if (log_.onUpdate) {
            log_.onUpdate(log_.updates);
        }
        return true;
    }
    bool Draw() override {
        game_.GetRenderQueue()->Push(0, [this] {
            log_.drawnAt.push_back(log_.updates);
            const float white[4] = {1, 1, 1, 1};
            game_.GetRenderer()->GetSpriteDraw()->FillRect(white, nullptr);
        });
        return log_.draw();
    }

private:
    CGameManager& game_;
    SceneLog& log_;
};

class CountingFactory : public Talos::SceneController::ITalosSceneFactory {
public:
    CountingFactory(CGameManager& game, SceneLog& log) : game_(game), log_(log) {}
    std::shared_ptr<Talos::SceneController::TaSceneBase> Create(std::int32_t) override {
        return std::make_shared<CountingScene>(game_, log_);
    }

private:
    CGameManager& game_;
    SceneLog& log_;
};

class GameLoopTest : public FreshThreadManager {
protected:
    void SetUp() override {
        game.leftOut = {"OpenArchives",   "InitInput",          "InitAudio",           "LoadGameData",
                        "ApplySettings",  "CreateSceneFactory", "RequestDungeonScene", "InitAnimationSystem",
                        "InitMessageLog", "StartGameThread"};
        ASSERT_TRUE(game.Init(host));
        // The tests read the canvas after each frame.
        game.SetCanvasGate([] { return true; });
        game.GetSceneController()->SetFactory(std::make_shared<CountingFactory>(game, log));
        game.GetSceneController()->ChangeScene(1);
    }

    // Runs the frames; false when the loop ended in one.
    bool RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            if (!game.RunFrame()) {
                return false;
            }
        }
        return true;
    }

    std::uint32_t CanvasPixel() {
        return graphics_test::ReadPixels(game.GetRenderer()->GetRenderTargetTexture()).At(640, 360);
    }

    TempDirectory folder;
    ManualClock clock{5000};
    SceneLog log;
    TestGameHost host{folder};
    HeadlessGame game{clock};
};

TEST_F(GameLoopTest, FrameSkipDrawsOneFrameInNPlusOneAndUpdatesEveryFrame) {
    struct Case {
        int frameSkip;
        std::vector<int> drawn;
    };
    const Case cases[] = {{0, {1, 2, 3, 4, 5, 6, 7, 8}}, {1, {2, 4, 6, 8}}, {3, {4, 8}}};
    for (const Case& c : cases) {
        log = SceneLog{};
        host.deviceChecks = 0;
        host.settings.frameSkip = c.frameSkip;
        ASSERT_TRUE(RunFrames(8));
        EXPECT_EQ(log.updates, 8) << "frame skip " << c.frameSkip;
        EXPECT_EQ(log.drawnAt, c.drawn) << "frame skip " << c.frameSkip;
        // The device is looked at only after a drawn frame.
        EXPECT_EQ(host.deviceChecks, static_cast<int>(c.drawn.size()));
        game.GetFrameTimer().Reset();
    }
}

TEST_F(GameLoopTest, ALateFrameIsNotDrawnButItsUpdateRuns) {
    log.onUpdate = [&](int update) {
        if (update == 5) {
            clock.Advance(100);  // an update that takes six frames' time
        }
    };
    ASSERT_TRUE(RunFrames(20));
    EXPECT_EQ(log.updates, 20);
    EXPECT_EQ(std::count(log.drawnAt.begin(), log.drawnAt.end(), 5), 0);
    EXPECT_EQ(log.drawnAt.front(), 1);
    EXPECT_EQ(log.drawnAt[3], 4);
    // The loop catches up with the schedule and draws again.
    EXPECT_EQ(log.drawnAt.back(), 20);
    EXPECT_LT(log.drawnAt.size(), 19u);
}

TEST_F(GameLoopTest, TheFadeCoversTheFrameInItsColour) {
    ASSERT_TRUE(RunFrames(1));
    EXPECT_TRUE(graphics_test::Near(CanvasPixel(), 0xFFFFFFFFu, 2));
    game.GetFade().Start(ScreenFade::kCovered, 0, 0, 0, 0);
    ASSERT_TRUE(RunFrames(1));
    EXPECT_TRUE(graphics_test::Near(CanvasPixel(), 0xFF000000u, 2));
    // Half way through a fade in from red: the cover is about half transparent.
    game.GetFade().Start(ScreenFade::kFadingIn, 1, 1, 0, 0);
    game.GetFade().elapsed = 0.5f;
    ASSERT_TRUE(RunFrames(1));
    EXPECT_TRUE(graphics_test::Near(CanvasPixel(), 0xFFFF8484u, 4)) << std::hex << CanvasPixel();
}

// A frame no one reads after its present goes straight to the screen: the canvas does not hold it,
// and saving the canvas then fails rather than write an older picture.
TEST_F(GameLoopTest, AFrameNoOneReadsGoesStraightToTheScreenAndIsNotSavedFromTheCanvas) {
    game.SetCanvasGate([] { return false; });
    ASSERT_TRUE(RunFrames(1));
    EXPECT_FALSE(game.GetRenderer()->CanvasHoldsLastFrame());
    EXPECT_FALSE(game.SaveCanvas((folder.Path() / "straight.png").string(), true));
    game.SetCanvasGate([] { return true; });
    ASSERT_TRUE(RunFrames(1));
    EXPECT_TRUE(graphics_test::Near(CanvasPixel(), 0xFFFFFFFFu, 2));
    EXPECT_TRUE(game.SaveCanvas((folder.Path() / "kept.png").string(), true));
}

TEST_F(GameLoopTest, ADeviceLostAtThePresentStartsTheRestoreOnceItCanBeReset) {
    ASSERT_TRUE(RunFrames(2));
    EXPECT_EQ(host.restoreRequests, 0);
    // The window changes size under the device: the next present finds it lost.
    ASSERT_TRUE(host.window->EnterWindowed(0, 0, 1000, 600));
    ASSERT_TRUE(RunFrames(2));
    EXPECT_TRUE(game.GetRenderer()->IsDeviceLost());
    EXPECT_GE(host.restoreRequests, 1);
}

TEST_F(GameLoopTest, AFalseFromTheTopScenesDrawEndsTheLoop) {
    ASSERT_TRUE(RunFrames(3));
    log.draw = [] { return false; };
    EXPECT_FALSE(game.RunFrame());
}

// Regression: a scene that failed (the base's script with an error) ended the game thread, and the
// window stayed open with nothing in it. The host now hears why, with the script's failure.
TEST_F(GameLoopTest, ALoopAScriptFailureEndsIsReportedToTheHostWithTheScriptsError) {
    log.onUpdate = [](int update) {
        if (update == 2) {
            ReportScriptError("base_event#3", "attempt to call a nil value (global 'start_base')");
        }
    };
    log.draw = [this] { return log.updates < 2; };
    testing::internal::CaptureStderr();
    game.Run();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(host.stops,
              std::vector<std::string>{"the game stopped: script base_event#3: attempt to call a nil "
                                       "value (global 'start_base')"});
}

TEST(Presentation, TheCanvasKeeps16To9InsideTheBackBuffer) {
    struct Case {
        float width, height;
        TaRect expected;
    };
    const Case cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}},
        {1280, 1024, {0, 152, 1280, 872}},
        {1440, 900, {0, 45, 1440, 855}},
        {1280, 600, {106.666667f, 0, 1173.33333f, 600}},
    };
    for (const Case& c : cases) {
        const TaRect rect = LetterboxRect(c.width, c.height);
        EXPECT_NEAR(rect.left, c.expected.left, 0.01) << c.width << " x " << c.height;
        EXPECT_NEAR(rect.top, c.expected.top, 0.01) << c.width << " x " << c.height;
        EXPECT_NEAR(rect.right, c.expected.right, 0.01) << c.width << " x " << c.height;
        EXPECT_NEAR(rect.bottom, c.expected.bottom, 0.01) << c.width << " x " << c.height;
    }
}

TEST(Presentation, AScreenshotIsNamedByTheLocalTimeAndItsFormat) {
    EXPECT_EQ(ScreenshotFileName({2026, 1, 2, 3, 4, 5}, true), "20260102-030405.png");
    EXPECT_EQ(ScreenshotFileName({2026, 12, 31, 23, 59, 59}, false), "20261231-235959.jpg");
    EXPECT_EQ(ScreenshotFileName({2026, 12, 31, 23, 59, 59}, false, 2), "20261231-235959-2.jpg");
    EXPECT_EQ(ScreenshotFileName({2026, 1, 2, 3, 4, 5}, true, 12), "20260102-030405-12.png");
}

TEST(ScreenFadeTest, AFadeOutCoversAfterTheFirstFrameBeyondItsDurationAndStaysCovered) {
    ScreenFade fade;
    fade.Start(ScreenFade::kFadingOut, 0.5f, 0, 0, 0);
    EXPECT_EQ(fade.color[3], 0.0f);
    int frames = 0;
    while (fade.state == ScreenFade::kFadingOut && frames < 100) {
        fade.Update(1 / 64.0f);
        ++frames;
        if (fade.state == ScreenFade::kFadingOut) {
            EXPECT_FLOAT_EQ(fade.color[3], frames / 64.0f / 0.5f);
        }
    }
    EXPECT_EQ(frames, 33);  // 32 frames of 1/64 s reach 0.5 s exactly; the 33rd goes beyond it
    EXPECT_TRUE(fade.IsCovered());
    EXPECT_EQ(fade.color[3], 1.0f);
    for (int i = 0; i < 10; ++i) {
        fade.Update(1.0f);
    }
    EXPECT_TRUE(fade.IsCovered());
}

TEST(ScreenFadeTest, AFadeInEndsClearWithAlphaBlendingAgain) {
    ScreenFade fade;
    fade.Start(ScreenFade::kFadingIn, 0.5f, 1, 1, 1, Talos::Graphics::kSpriteBlendAdd);
    EXPECT_EQ(fade.color[3], 1.0f);
    fade.Update(0.25f);
    EXPECT_NEAR(fade.color[3], 0.5f, 1e-6);
    EXPECT_EQ(fade.blendMode, Talos::Graphics::kSpriteBlendAdd);
    fade.Update(0.3f);
    EXPECT_TRUE(fade.IsClear());
    EXPECT_EQ(fade.color[3], 0.0f);
    EXPECT_EQ(fade.blendMode, Talos::Graphics::kSpriteBlendAlpha);
    EXPECT_EQ(fade.duration, 0.0f);
}

TEST(ScreenFadeTest, AFadeWithoutDurationEndsAtItsFirstUpdate) {
    ScreenFade fade;
    fade.Start(ScreenFade::kFadingIn, 0, 0, 0, 0);
    fade.Update(0);
    EXPECT_TRUE(fade.IsClear());
    fade.Start(ScreenFade::kCovered, 5, 0, 0, 0);
    EXPECT_EQ(fade.duration, 0.0f);
    EXPECT_EQ(fade.color[3], 1.0f);
}

}  // namespace
