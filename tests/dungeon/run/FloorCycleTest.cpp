// The floor phases over a recording visit: the order of the floor script's phase functions on fresh
// and resumed floors, the autosave, and where each game flag leads.
#include "dungeon/run/FloorCycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "script/enums/DungeonEnums.h"

namespace {

using ::testing::ElementsAre;

// A visit whose fades finish at once and whose steps are written into one log, phase functions by
// their names and the other steps in brackets.
class RecordingRun : public IFloorRun {
public:
    // The fade is a single flag: FadeOut covers the screen and FadeIn uncovers it within the call,
    // so the cycle never waits for a fade to finish. FadeIn is not logged, so the expected lists
    // do not show it.
    bool IsFadeAtRest() const override { return true; }
    bool IsFadeIdle() const override { return !covered; }
    bool IsFadeCovered() const override { return covered; }
    void FadeIn(float) override { covered = false; }
    void FadeOut(float) override {
        covered = true;
        Note("[fade out]");
    }
    void CutFade() override {}
    bool IsLoading() const override { return false; }
    bool LoadFloorScript() override { return Note("[load floor " + std::to_string(floor) + "]"); }
    void NewFloorCoroutine() override { Note("[coroutine]"); }
    void CallPhase(const char* name) override { Note(name); }
    bool IsStoryReady() const override { return storyReady; }
    // A scene starts only when sceneFrames is above 0. With 0 the attempt is still logged but
    // reported as not started, so a test can see that a scene was asked for without playing one.
    bool StartScene(const char* name) override {
        Note(std::string(name) + " (scene)");
        return sceneFrames > 0;
    }
    bool IsSceneRunning() const override { return sceneFrames > 0; }
    void UpdateScene(float dt) override {
        sceneTime += dt;
        if (--sceneFrames == 0) {
            Note("[scene ended]");
        }
    }
    eFloorBuild BuildFloor() override {
        Note("[build]");
        // The chosen result serves one build and is then replaced by Fresh, so a later floor in
        // the same test is a fresh one.
        return std::exchange(build, eFloorBuild::Fresh);
    }
    bool PlacePlayerAndParty() override { return Note("[place party]"); }
    void RestoreCarriedParty() override { Note("[restore party]"); }
    void PopulateFloor() override { Note("[populate]"); }
    void StockShopAndChooseMusic() override { Note("[shop and music]"); }
    void RestoreResumedFloor() override { Note("[restore resumed floor]"); }
    void InitTurns(bool resumed) override { Note(resumed ? "[turns resumed]" : "[turns fresh]"); }
    // Ends the turns as soon as a game flag is up, which is how a requested flag ends the floor in
    // these tests. The time passed in is kept so a test can tell which of the two frame times it
    // was.
    bool StepTurns(float dt) override {
        turnTime = dt;
        return cycle != nullptr && cycle->GetGameFlags() != 0;
    }
    void FocusOnPlayer() override {}
    void PresentFloor() override { Note("[present]"); }
    void DeliverPrizes() override {}
    bool AutoSave(bool running) override {
        Note(running ? "[autosave running]" : "[autosave suspended]");
        return true;
    }
    void ShowPlayInterface() override {}
    void HideGuide() override {}
    void StopCamera() override {}
    void StopMusic() override { Note("[stop music]"); }
    int RouteFloorCount() const override { return floorCount; }
    void CollectClearPrizes() override { Note("[clear prizes]"); }
    void ClearFloorPresentation(bool) override {}
    void CountFloorStatistics(std::uint32_t) override { Note("[statistics]"); }
    void GoToNextDungeon() override { Note("[next dungeon]"); }
    void CloseProgram() override { Note("[close]"); }
    void EndRun(std::uint32_t flags) override { Note("[end run " + std::to_string(flags) + "]"); }
    // Storing the index makes the next load step and FloorIndex follow the move.
    void ChangeFloor(int index, bool wentBack) override {
        floor = index;
        Note("[floor " + std::to_string(index) + (wentBack ? " back]" : "]"));
    }
    int FloorIndex() const override { return floor; }
    void RecordResult(std::uint32_t flags) override { Note("[result " + std::to_string(flags) + "]"); }
    bool SkipsResult() const override { return false; }
    // The screen stays open across two calls of the Frames loop, which lowers the count before
    // each update: the next update still sees it open at 1, and the one after sees it closed at 0.
    bool OpenResultScreen() override {
        Note("[result screen]");
        menuOpenFrames = 2;
        return true;
    }
    bool IsMenuOpen() const override { return menuOpenFrames > 0; }
    void LeaveDungeon(std::uint32_t) override { Note("[leave]"); }

    // Returns true in every case, so a step with a bool result can log itself and report success
    // in one statement.
    bool Note(std::string step) {
        log.push_back(std::move(step));
        return true;
    }

    std::vector<std::string> log;
    FloorCycle* cycle = nullptr;
    eFloorBuild build = eFloorBuild::Fresh;
    bool covered = true;
    int floor = 0;
    int floorCount = 6;
    int menuOpenFrames = 0;
    float turnTime = 0;
    bool storyReady = false;
    int sceneFrames = 0;  // the frames a started scene runs
    float sceneTime = 0;
};

// A fresh floor's begin, from its chunk to its reveal.
std::vector<std::string> FreshFloorBegin(int floor) {
    // The autosave comes after the last set-up function, so it follows the whole set-up, and the
    // fade out after it leaves the screen covered when the floor is presented. No prologue appears
    // because storyReady is false unless a test sets it.
    return {"[load floor " + std::to_string(floor) + "]",
            "[coroutine]",
            "setup_flags",
            "[build]",
            "[place party]",
            "[restore party]",
            "[populate]",
            "init",
            "retrieve_items",
            "supply_items",
            "[shop and music]",
            "[turns fresh]",
            "setup",
            "[autosave running]",
            "[fade out]",
            "[present]"};
}

std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class FloorCycleTest : public ::testing::Test {
protected:
    // The cycle needs the run when it is constructed and the run needs the cycle in StepTurns, so
    // the second link is made here, once both exist.
    FloorCycleTest() { run.cycle = &cycle; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            if (run.menuOpenFrames > 0) {
                --run.menuOpenFrames;
            }
            // The first time is the plain frame time and the second the scaled one. They differ,
            // so a mix-up changes the results.
            cycle.Update(1 / 60.0f, 1 / 40.0f);
        }
    }
    // Plays frames until the floor is played, then raises the flags and plays on.
    void EndFloorWith(std::uint32_t flags) {
        // Flags are cleared when play begins, so they must be raised after that point. Emptying
        // the log here leaves only the steps that follow the request, including the set-up of a
        // next floor.
        Frames(8);
        ASSERT_EQ(cycle.GetPhase(), FloorCycle::kFloorPlay);
        cycle.RequestGameFlags(flags);
        run.log.clear();
        Frames(8);
    }

    // Declared before cycle, which takes a reference to it: members are built in this order and
    // destroyed in reverse.
    RecordingRun run;
    FloorCycle cycle{run};
};

TEST_F(FloorCycleTest, AFreshFloorRunsEverySetUpFunctionThenAutosavesBeforeThePrologue) {
    Frames(8);
    EXPECT_EQ(run.log, FreshFloorBegin(0));
    EXPECT_EQ(cycle.GetPhase(), FloorCycle::kFloorPlay);
    EXPECT_TRUE(cycle.IsFloorReady());
}

TEST_F(FloorCycleTest, AResumedFloorRunsOnlySetUpFlagsAndSetupAndGoesOnWithItsTurns) {
    run.build = eFloorBuild::Resumed;
    Frames(8);
    EXPECT_THAT(run.log, ElementsAre("[load floor 0]", "[coroutine]", "setup_flags", "[build]",
                                     "[restore resumed floor]", "[turns resumed]", "setup",
                                     "[autosave running]", "[fade out]", "[present]"));
}

TEST_F(FloorCycleTest, AFloorThatCannotBeBuiltIsNeverPlayedNorSaved) {
    run.build = eFloorBuild::Failed;
    // A second build would give Fresh and the floor could then be played, so staying in
    // kFloorBegin for 20 frames also shows that the cycle does not try again.
    Frames(20);
    EXPECT_EQ(cycle.GetPhase(), FloorCycle::kFloorBegin);
    EXPECT_FALSE(cycle.IsFloorReady());
    EXPECT_EQ(std::find(run.log.begin(), run.log.end(), "[autosave running]"), run.log.end());
}

TEST_F(FloorCycleTest, TheTurnsRunOnTheScaledTimeAndTheLoadingIndicatorOnThePlainTime) {
    cycle.Update(0.25f, 0.5f);  // the floor is set up
    cycle.Update(0.25f, 0.5f);
    // One of the two updates has moved the indicator, by the plain 0.25; a scaled step would have
    // given 0.5.
    EXPECT_FLOAT_EQ(cycle.GetLoadingTurn(), 0.25f);
    EXPECT_FLOAT_EQ(cycle.GetLoadingSlowTurn(), 0.25f);
    Frames(8);
    cycle.Update(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(run.turnTime, 0.5f);
}

TEST_F(FloorCycleTest, TheGameFlagsAreClearedWhenPlayBegins) {
    // Left standing, this flag would end the floor at its first StepTurns.
    cycle.RequestGameFlags(eGameFlags::GiveUp);  // raised before the floor was played
    Frames(8);
    EXPECT_EQ(cycle.GetGameFlags(), 0u);
    EXPECT_EQ(cycle.GetPhase(), FloorCycle::kFloorPlay);
}

TEST_F(FloorCycleTest, APrologueSceneHoldsThePlayOnRealTimeAndTheFloorIsPresentedWhenItEnds) {
    run.storyReady = true;
    run.sceneFrames = 3;
    // Goes frame by frame to stop at the first frame of play, as a fixed count could run past the
    // 3 frames of the scene. The limit of 20 keeps the loop finite if play never begins.
    for (int i = 0; i < 20 && cycle.GetPhase() != FloorCycle::kFloorPlay; ++i) {
        Frames(1);
    }
    ASSERT_EQ(cycle.GetPhase(), FloorCycle::kFloorPlay);
    EXPECT_EQ(std::find(run.log.begin(), run.log.end(), "[present]"), run.log.end())
        << "the floor waits for the scene";
    run.log.clear();
    Frames(5);
    EXPECT_THAT(run.log, ElementsAre("[scene ended]", "[present]"));
    // Three plain frames make 3 / 60 = 0.05, where the scaled time would make 3 / 40 = 0.075.
    EXPECT_FLOAT_EQ(run.sceneTime, 3 / 60.0f) << "the scene plays on the unscaled frame time";
}

// Without a ready story player the prologue is skipped and the epilogue is a plain call.
TEST_F(FloorCycleTest, NextFloorRunsTheEpilogueOnAFreshCoroutineAndBeginsTheFloorBelow) {
    EndFloorWith(eGameFlags::NextFloor);
    // The statistics are counted before the floor changes, while the index still names the floor
    // that ended. retrieve_items runs at the end of the old floor and again in the set-up of the
    // new one.
    EXPECT_EQ(run.log, Then({"[fade out]", "[coroutine]", "epilogue", "[statistics]", "retrieve_items", "[floor 1]"},
                            FreshFloorBegin(1)));
}

TEST_F(FloorCycleTest, WithAReadyStoryPlayerThePrologueAndTheEpilogueAreScenes) {
    run.storyReady = true;
    // sceneFrames is 0, so both scenes report that they did not start, and the epilogue is still
    // not repeated as a plain call.
    EndFloorWith(eGameFlags::NextFloor);
    const auto has = [this](const char* step) { return std::find(run.log.begin(), run.log.end(), step) != run.log.end(); };
    EXPECT_TRUE(has("epilogue (scene)"));
    EXPECT_FALSE(has("epilogue")) << "a scene runs instead of the plain call";
    EXPECT_TRUE(has("prologue (scene)")) << "the floor below begins with its prologue scene";
}

// Each request that ends a floor, in a table: what the cycle does from the end of the turns on.
struct FloorEnd {
    // Becomes part of the generated test's name, so it has to be unique in the table and hold no
    // spaces.
    const char* name;
    std::uint32_t flags;
    int floor;
    std::vector<std::string> steps;
};

class FloorEndTest : public FloorCycleTest, public ::testing::WithParamInterface<FloorEnd> {};

TEST_P(FloorEndTest, LeadsWhereItsFlagSays) {
    // Set before the first frame, because the set-up loads the script of this floor.
    run.floor = GetParam().floor;
    EndFloorWith(GetParam().flags);
    EXPECT_EQ(run.log, GetParam().steps);
}

// The number after end run and result is the flags in decimal, the same in both steps of a row.
// Going back from index 2 leads to 1, and from 0 it stays at 0; neither runs the epilogue. Giving
// up and a game over run deadend and a return runs return_home, each on a new coroutine.
INSTANTIATE_TEST_SUITE_P(
    Requests, FloorEndTest,
    ::testing::Values(
        // The last floor's stairs clear the route: its prizes, the epilogue, then the leave.
        FloorEnd{"NextFloorOnTheLastFloor",
                 eGameFlags::NextFloor,
                 5,
                 {"[clear prizes]", "[fade out]", "[coroutine]", "epilogue", "[statistics]",
                  "[end run 6]", "[stop music]", "[result 6]", "[result screen]", "[leave]"}},
        FloorEnd{
            "PrevFloorFromTheFirstFloor", eGameFlags::PrevFloor, 0,
            Then({"[fade out]", "[statistics]", "retrieve_items", "[floor 0 back]"}, FreshFloorBegin(0))},
        FloorEnd{
            "PrevFloorFromTheThirdFloor", eGameFlags::PrevFloor, 2,
            Then({"[fade out]", "[statistics]", "retrieve_items", "[floor 1 back]"}, FreshFloorBegin(1))},
        // Suspending saves with the mark cleared and closes the program: no ending function, no statistics.
        FloorEnd{"Suspend", eGameFlags::Suspend, 1, {"[fade out]", "[autosave suspended]", "[close]"}},
        FloorEnd{"GiveUp",
                 eGameFlags::GiveUp,
                 1,
                 {"[stop music]", "[coroutine]", "deadend", "[statistics]", "[end run 64]", "[stop music]",
                  "[result 64]", "[result screen]", "[leave]"}},
        FloorEnd{"GameOver",
                 eGameFlags::GameOver,
                 1,
                 {"[stop music]", "[coroutine]", "deadend", "[statistics]", "[end run 1]", "[stop music]",
                  "[result 1]", "[result screen]", "[leave]"}},
        FloorEnd{"Return",
                 eGameFlags::Return,
                 1,
                 {"[stop music]", "[coroutine]", "return_home", "[statistics]", "[end run 128]",
                  "[stop music]", "[result 128]", "[result screen]", "[leave]"}},
        FloorEnd{"NextDungeon",
                 eGameFlags::NextDungeon,
                 0,
                 {"[fade out]", "[stop music]", "[statistics]", "[next dungeon]"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FloorCycleTest, TheLeaveWaitsForTheResultScreenToClose) {
    Frames(8);
    cycle.RequestGameFlags(eGameFlags::GiveUp);
    for (int frame = 0; frame < 10 && run.log.back() != "[result screen]"; ++frame) {
        // Updates the cycle directly, because Frames would count down menuOpenFrames and close the
        // screen. With times of 0, these steps cannot depend on time passing.
        cycle.Update(0, 0);
    }
    ASSERT_EQ(run.log.back(), "[result screen]");
    cycle.Update(0, 0);
    cycle.Update(0, 0);
    EXPECT_EQ(run.log.back(), "[result screen]");
    run.menuOpenFrames = 0;
    cycle.Update(0, 0);
    EXPECT_EQ(run.log.back(), "[leave]");
    EXPECT_EQ(cycle.GetPhase(), FloorCycle::kLeave);
}

}  // namespace
