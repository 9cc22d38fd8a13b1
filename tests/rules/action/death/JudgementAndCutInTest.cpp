/*
 * Drives the judgement action and the cut-in action through the fixture's action queue in steps of
 * 0.01 s and checks when each one takes effect and what it shows. A recording canvas takes the
 * place of the drawing target, so images held, released and drawn can be compared with what is
 * expected. A scripted cut-in player lets the test itself decide when playback is over. The canvas
 * is installed through a global setter after the base set-up and taken out again once the queue
 * has been emptied.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/action/death/CutInAction.h"
#include "rules/action/death/JudgementAction.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"

namespace {

using Category = eActorCategory;
namespace G = Talos::Graphics;

// The floor cells span 1..4 × 1..2, the same bounds that SetUp gives to MakeRoom.
constexpr const char* kRoom =
    "%%%%%%\n"
    "%....%\n"
    "%....%\n"
    "%%%%%%\n";

constexpr float kFrame = 0.01f;

class RecordingCanvas : public IJudgementCanvas {
public:
    void Hold(int image) override { held.push_back(image); }
    void Release(int image) override { released.push_back(image); }
    // Keeps just the latest position of each track, index 0 for the blade and 1 for the figure. A
    // failed ASSERT returns from this method alone, so the caller would go on with the earlier
    // positions.
    void Draw(const Images& images, const Tracks& tracks) override {
        ASSERT_EQ(images, (Images{58, 48})) << "the blade, then the figure over it";
        for (std::size_t n = 0; n < tracks.size(); ++n) {
            lastY[n] = tracks[n].outputs[G::kTweenY];
            lastX[n] = tracks[n].outputs[G::kTweenX];
        }
    }
    std::vector<int> held;
    std::vector<int> released;
    float lastX[2] = {};
    float lastY[2] = {};
};

class CutIns : public ICutInPlayer {
public:
    void Play(int cutIn) override { played.push_back(cutIn); }
    bool IsFinished() const override { return finished; }
    std::vector<int> played;
    bool finished = false;
};

class JudgementAndCutIn : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 4, 2)});
        SetJudgementCanvas(&canvas);
    }
    void TearDown() override {
        // Actions still queued may refer to the canvas, so they go before it is uninstalled.
        queue.Clear();
        SetJudgementCanvas(nullptr);
        BattleTest::TearDown();
    }
    RecordingCanvas canvas;
};

TEST_F(JudgementAndCutIn, TheJudgedFallForGoodAtTheStrokeAndThePicturesRunTheirCourse) {
    Place(0, Category::Player, {1, 1});
    CActor* thief = Place(0, Category::Player, {3, 2});
    auto* judgement = new CJudgementAction(thief);
    ASSERT_TRUE(queue.Push(judgement));
    EXPECT_EQ(canvas.held, (std::vector<int>{58, 48}));

    float elapsed = 0;
    // Stops between one and two frames short of the stroke, so rounding in the summed float cannot
    // carry the action past it.
    while (elapsed < CJudgementAction::kStrikeTime - 2 * kFrame) {
        queue.Update(kFrame);
        elapsed += kFrame;
    }
    EXPECT_GT(thief->GetStatus().hitPoints, 0);
    EXPECT_TRUE(turns->GetDeaths().empty());
    queue.SubmitDraw();
    EXPECT_NEAR(canvas.lastX[1], 1280 - 451, 1) << "the figure has slid in";
    // The blade drops 680 pixels from 1.67 s to 1.83 s: mostly down by now.
    EXPECT_GT(canvas.lastY[0], -640 + 340);
    // The drop ends at -640 + 680 = 40, so the blade is past half way but has not landed.
    EXPECT_LT(canvas.lastY[0], 40);

    // PlayQueue answers how many updates it needed; added to the time already elapsed, they give
    // the length of the whole action.
    const int updates = PlayQueue(kFrame);
    EXPECT_EQ(thief->GetStatus().hitPoints, 0);
    ASSERT_EQ(turns->GetDeaths().size(), 1U);
    const DeadInfo& death = turns->GetDeaths()[0];
    EXPECT_EQ(death.attackKind, 16);
    EXPECT_EQ(death.attackId, 73);
    EXPECT_EQ(death.forced, 1) << "nothing revives the judged";
    EXPECT_NEAR(elapsed + updates * kFrame, 5.0333338f, 3 * kFrame) << "the figure's fade ends it";
    EXPECT_EQ(canvas.released, (std::vector<int>{58, 48}));
}

TEST_F(JudgementAndCutIn, ACutInLastsUntilItHasPlayedAndNoneIsNothing) {
    CutIns cutIns;
    CommandServices installed = GetCommandServices();
    installed.cutIns = &cutIns;
    // Only the cut-in player differs from the services already installed. The scope is declared
    // after cutIns and therefore ends before that object is destroyed.
    ScopedCommandServices withCutIns(installed);

    // With cut-in -1 the action has nothing to play, so Push answers false and the player is not
    // called.
    EXPECT_FALSE(queue.Push(new CCutInAction(nullptr, -1, -1)));
    EXPECT_TRUE(cutIns.played.empty());

    ASSERT_TRUE(queue.Push(new CCutInAction(nullptr, 3, -1)));
    EXPECT_EQ(cutIns.played, std::vector<int>{3});
    // Update answers false as long as the cut-in still plays; once finished is set, a single
    // further update ends it.
    EXPECT_FALSE(queue.Update(kFrame));
    EXPECT_FALSE(queue.Update(kFrame));
    cutIns.finished = true;
    EXPECT_EQ(PlayQueue(kFrame), 1);
}

}  // namespace
