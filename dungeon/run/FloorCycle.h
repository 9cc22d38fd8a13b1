#pragma once
// The phase machine of a visit: floor begin (build or restore the floor, the floor script's set-up
// functions, the autosave, the reveal and the prologue), floor play (turns until a game flag ends the
// floor, then the epilogue functions and the choice of what comes next) and leave (the result, the
// belongings and the way home). It decides the order; the visit behind IFloorRun does each step.
//
// Game thread only.

#include <cstdint>

#include "dungeon/run/FloorRun.h"

class FloorCycle {
public:
    enum ePhase : std::int32_t { kFloorBegin = 0, kFloorPlay = 1, kLeave = 2 };
    static constexpr float kFadeSeconds = 0.5f;
    // The floor's game flags that end a run, and those that cover the screen before the floor ends.
    static constexpr std::uint32_t kRunEnds = 0x1 | 0x2 | 0x40 | 0x80;
    static constexpr std::uint32_t kCoverScreen = 0x2 | 0x4 | 0x8 | 0x10 | 0x20;

    // The visit outlives the cycle.
    explicit FloorCycle(IFloorRun& run) : run_(run) {}

    // One frame: the current phase's handler with dt (the scaled time in floor play, the plain time
    // otherwise), switching phase when it answers one.
    void Update(float dt, float scaledDt);

    std::int32_t GetPhase() const { return phase_; }
    std::int32_t GetPreviousPhase() const { return previousPhase_; }
    std::uint32_t GetStep() const { return step_; }
    // Requests that end the floor (eGameFlags), raised by scripts, menus, events and the turns.
    std::uint32_t GetGameFlags() const { return gameFlags_; }
    void RequestGameFlags(std::uint32_t flags) { gameFlags_ |= flags; }
    void ClearGameFlags(std::uint32_t flags) { gameFlags_ &= ~flags; }
    // The word itself, for the turns that read it.
    const std::uint32_t* GetGameFlagsWord() const { return &gameFlags_; }
    // The floor is drawn only once it is ready.
    bool IsFloorReady() const { return floorReady_; }
    // The loading indicator's two timers: one turn a second, one turn in four seconds.
    float GetLoadingTurn() const { return loadingTimers_[0]; }
    float GetLoadingSlowTurn() const { return loadingTimers_[1]; }
    // The floor was left (cleared keeping the party, or the visit ended): not ready.
    void MarkFloorCleared() { floorReady_ = false; }

private:
    // Handlers: the next phase, or -1 to stay.
    std::int32_t FloorBegin();
    std::int32_t FloorPlay(float dt);
    std::int32_t Leave();
    void SetUpFloor();
    void SetUpFreshFloor();
    // The game flags read when the turns end the floor: the last floor's NextFloor clears the route.
    void SettleFloorEnd();
    void RunEndingFunction();
    // A scene when the story player is ready, else a plain call; the fade is cut when no scene runs.
    void RunEpilogue();
    std::int32_t EndFloor();
    int NextFloorIndex() const;
    void AdvanceLoadingTimers(float dt);

    IFloorRun& run_;
    std::int32_t phase_ = kFloorBegin;
    std::int32_t previousPhase_ = -1;
    std::uint32_t step_ = 0;
    std::uint32_t gameFlags_ = 0;
    bool floorReady_ = false;
    bool prologueRunning_ = false;
    float loadingTimers_[2] = {0, 0};
};
