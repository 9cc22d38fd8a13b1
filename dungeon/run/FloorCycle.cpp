/*
 * Drives a visit through begin, play and leave, with Update calling one phase handler a frame. A
 * handler answers the next phase or -1 to stay, and keeps its place in step_, whose numbers mean
 * something different in each phase. Most steps wait for a fade, a scene or a menu by returning -1
 * until it is over. The game flags collected during play choose the ending function, the way out
 * of the floor and what the leave phase records.
 */
#include "dungeon/run/FloorCycle.h"

#include <cmath>

#include "script/enums/DungeonEnums.h"

namespace {

// The steps of each phase.
enum BeginStep : std::uint32_t { kSetUp = 0, kShowLoading = 1, kPrologue = 2, kStartPlay = 3, kNoFloor = 4 };
enum PlayStep : std::uint32_t {
    kPlayBegins = 0,
    kTurns = 1,
    kEndingFunction = 2,
    kFloorEnds = 3,
    kVisitEnds = 4
};
enum LeaveStep : std::uint32_t { kResult = 0, kResultScreen = 1, kGoHome = 2, kLeft = 3 };

constexpr float kLoadingTurnSeconds[2] = {1.0f, 4.0f};

// True when at least one bit of the mask is set, not necessarily all of them.
bool Has(std::uint32_t flags, std::uint32_t mask) {
    return (flags & mask) != 0;
}

}  // namespace

void FloorCycle::Update(float dt, float scaledDt) {
    std::int32_t next = -1;
    switch (phase_) {
        case kFloorBegin:
            // The timers stand still until the floor has been set up.
            if (step_ != kSetUp) {
                AdvanceLoadingTimers(dt);
            }
            next = FloorBegin();
            break;
        case kFloorPlay:
            // The scene advances before the handler looks at it, so play can go on in the same
            // frame in which a scene ends.
            if (run_.IsSceneRunning()) {
                run_.UpdateScene(dt);
            }
            next = FloorPlay(scaledDt);
            break;
        case kLeave:
            next = Leave();
            break;
        default:
            break;
    }
    if (next >= 0) {
        // The new phase starts at its first step on the next frame. The game flags are kept on
        // purpose, since Leave still passes them on.
        previousPhase_ = phase_;
        phase_ = next;
        step_ = 0;
    }
}

void FloorCycle::AdvanceLoadingTimers(float dt) {
    for (int i = 0; i < 2; ++i) {
        // The remainder is kept rather than reset to 0: on the one-second timer, 0.9 plus 0.3
        // gives 0.2.
        loadingTimers_[i] = std::fmod(loadingTimers_[i] + dt, kLoadingTurnSeconds[i]);
    }
}

std::int32_t FloorCycle::FloorBegin() {
    switch (step_) {
        case kSetUp:
            if (run_.IsFadeAtRest()) {
                SetUpFloor();
            }
            return -1;
        case kShowLoading:
            if (run_.IsFadeIdle() && !run_.IsLoading()) {
                run_.FadeOut(kFadeSeconds);
                step_ = kPrologue;
            }
            return -1;
        case kPrologue:
            if (run_.IsFadeAtRest()) {
                // Without a ready story player the prologue is skipped.
                prologueRunning_ = run_.IsStoryReady() && run_.StartScene("prologue");
                // When the prologue did start, PresentFloor is left to FloorPlay, which calls it
                // once the scene has ended. The scene gets its frames only in that phase.
                if (!prologueRunning_) {
                    run_.PresentFloor();
                    run_.FadeIn(kFadeSeconds);
                }
                floorReady_ = true;
                step_ = kStartPlay;
            }
            return -1;
        case kStartPlay:
            return run_.IsFadeAtRest() ? kFloorPlay : -1;
        default:
            return -1;
    }
}

// The order matters: the script is loaded before its functions are called, setup_flags runs before
// the build, and the autosave comes last so that it follows all the set-up.
void FloorCycle::SetUpFloor() {
    run_.LoadFloorScript();
    run_.NewFloorCoroutine();
    run_.CallPhase("setup_flags");
    const eFloorBuild build = run_.BuildFloor();
    if (build == eFloorBuild::Failed) {
        // FloorBegin has no case for this step, so the cycle stays here, with neither a fade-in
        // nor an autosave.
        step_ = kNoFloor;
        return;
    }
    const bool resumed = build == eFloorBuild::Resumed;
    if (resumed) {
        run_.RestoreResumedFloor();
    } else {
        SetUpFreshFloor();
    }
    run_.InitTurns(resumed);
    run_.CallPhase("setup");
    run_.FocusOnPlayer();
    run_.FadeIn(kFadeSeconds);
    run_.AutoSave(true);
    step_ = kShowLoading;
}

// Skipped for a resumed floor, which would otherwise be populated and supplied a second time.
void FloorCycle::SetUpFreshFloor() {
    if (run_.PlacePlayerAndParty()) {
        run_.RestoreCarriedParty();
    }
    run_.PopulateFloor();
    run_.CallPhase("init");
    run_.CallPhase("retrieve_items");
    run_.CallPhase("supply_items");
    run_.StockShopAndChooseMusic();
}

std::int32_t FloorCycle::FloorPlay(float dt) {
    // Holds every step, so an epilogue scene finishes before EndFloor is reached.
    if (run_.IsSceneRunning()) {
        return -1;
    }
    run_.DeliverPrizes();
    switch (step_) {
        case kPlayBegins:
            // Drops requests raised before play begins, during the prologue for instance, so they
            // cannot end the floor.
            gameFlags_ = 0;
            if (prologueRunning_) {
                prologueRunning_ = false;
                run_.PresentFloor();
            }
            run_.ShowPlayInterface();
            step_ = kTurns;
            return -1;
        case kTurns:
            if (run_.StepTurns(dt)) {
                SettleFloorEnd();
                step_ = kEndingFunction;
            }
            return -1;
        case kEndingFunction:
            // Waits for the fade that SettleFloorEnd may have started, so the ending function
            // begins with the screen at rest.
            if (run_.IsFadeAtRest()) {
                run_.HideGuide();
                RunEndingFunction();
                step_ = kFloorEnds;
            }
            return -1;
        case kFloorEnds:
            return EndFloor();
        default:
            return -1;
    }
}

void FloorCycle::SettleFloorEnd() {
    run_.StopCamera();
    const int floorCount = run_.RouteFloorCount();
    // On a route of 10 floors, NextFloor at index 9 gives 9 + 1 >= 10 and adds GameClear. A floor
    // count of 0 never clears the route this way.
    if (Has(gameFlags_, eGameFlags::NextFloor) && floorCount > 0 && run_.FloorIndex() + 1 >= floorCount) {
        gameFlags_ |= eGameFlags::GameClear;
    }
    if (Has(gameFlags_, eGameFlags::GameClear)) {
        run_.CollectClearPrizes();
    }
    // A screen that is already covered is not faded out again.
    if (Has(gameFlags_, kCoverScreen) && !run_.IsFadeCovered()) {
        run_.FadeOut(kFadeSeconds);
    }
    if (Has(gameFlags_,
            eGameFlags::GameOver | eGameFlags::NextDungeon | eGameFlags::GiveUp | eGameFlags::Return)) {
        run_.StopMusic();
    }
}

void FloorCycle::RunEndingFunction() {
    // The first matching branch wins, so a clear outranks a defeat raised in the same floor.
    // PrevFloor, NextDungeon or Suspend alone runs no function.
    if (Has(gameFlags_, eGameFlags::GameClear | eGameFlags::NextFloor)) {
        run_.NewFloorCoroutine();
        RunEpilogue();
    } else if (Has(gameFlags_, eGameFlags::Return)) {
        run_.NewFloorCoroutine();
        run_.CallPhase("return_home");
    } else if (Has(gameFlags_, eGameFlags::GameOver | eGameFlags::GiveUp)) {
        run_.NewFloorCoroutine();
        run_.CallPhase("deadend");
    }
}

void FloorCycle::RunEpilogue() {
    bool sceneRuns = false;
    if (run_.IsStoryReady()) {
        sceneRuns = run_.StartScene("epilogue");
    } else {
        run_.CallPhase("epilogue");
    }
    if (!sceneRuns) {
        run_.CutFade();
    }
}

// Several flags can be set together, so the order of the tests is the priority: another dungeon,
// suspend, the end of the run, then a floor change.
std::int32_t FloorCycle::EndFloor() {
    run_.ClearFloorPresentation(Has(gameFlags_, kCoverScreen));
    // A suspended floor is not over yet, so it is not counted here.
    if (!Has(gameFlags_, eGameFlags::Suspend)) {
        run_.CountFloorStatistics(gameFlags_);
    }
    if (Has(gameFlags_, eGameFlags::NextDungeon)) {
        run_.GoToNextDungeon();
        // FloorPlay does nothing in this step, which keeps the departure from being requested
        // again on later frames.
        step_ = kVisitEnds;
        return -1;
    }
    if (Has(gameFlags_, eGameFlags::Suspend)) {
        run_.AutoSave(false);
        run_.CloseProgram();
        step_ = kVisitEnds;
        return -1;
    }
    if (Has(gameFlags_, kRunEnds)) {
        run_.EndRun(gameFlags_);
        return kLeave;
    }
    if (Has(gameFlags_, eGameFlags::NextFloor | eGameFlags::PrevFloor)) {
        // Called before ChangeFloor, while the old floor is still the current one.
        run_.CallPhase("retrieve_items");
        run_.ChangeFloor(NextFloorIndex(), Has(gameFlags_, eGameFlags::PrevFloor));
        floorReady_ = false;
        return kFloorBegin;
    }
    // Turns that ended with no request: play goes on.
    step_ = kPlayBegins;
    return -1;
}

int FloorCycle::NextFloorIndex() const {
    const int floor = run_.FloorIndex();
    if (Has(gameFlags_, eGameFlags::PrevFloor)) {
        // Going back from index 0 or 1 leads to 0. PrevFloor is tested first, so it wins over
        // NextFloor.
        return floor <= 1 ? 0 : floor - 1;
    }
    const int floorCount = run_.RouteFloorCount();
    // Held to the last floor: with 10 floors, index 9 stays 9. A count of 0 sets no limit.
    return floorCount > 0 && floor + 1 > floorCount - 1 ? floorCount - 1 : floor + 1;
}

std::int32_t FloorCycle::Leave() {
    switch (step_) {
        case kResult:
            run_.StopMusic();
            run_.RecordResult(gameFlags_);
            // Leaving this step at once makes sure the result is recorded a single time.
            step_ = run_.SkipsResult() ? kGoHome : kResultScreen;
            return -1;
        case kResultScreen:
            if (!run_.IsLoading()) {
                run_.OpenResultScreen();
                // Moves on whether or not a screen was opened; the next step waits for as long as
                // a menu is open.
                step_ = kGoHome;
            }
            return -1;
        case kGoHome:
            if (!run_.IsMenuOpen()) {
                run_.LeaveDungeon(gameFlags_);
                floorReady_ = false;
                // The last step does nothing, so LeaveDungeon is called once.
                step_ = kLeft;
            }
            return -1;
        default:
            return -1;
    }
}
