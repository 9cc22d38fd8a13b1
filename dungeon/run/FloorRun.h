#pragma once
// What the floor phases ask of the visit they run: the screen fade, the floor script, the floor's
// map, its population and turns, the carry-over, the saves and the way out of the visit. The run
// controller implements it over the game; the phase tests record the calls.

#include <cstdint>

// How the floor came to be when it was built.
enum class eFloorBuild { Fresh, Resumed, Failed };

// What the floor phases call. Every operation is one step of the floor's lifecycle; none of them
// decides what comes next.
class IFloorRun {
public:
    virtual ~IFloorRun() = default;

    // The screen fade: at rest (clear or covered), idle (clear), covered.
    virtual bool IsFadeAtRest() const = 0;
    virtual bool IsFadeIdle() const = 0;
    virtual bool IsFadeCovered() const = 0;
    // Fades the screen in (to clear) or out (to black) over the seconds.
    virtual void FadeIn(float seconds) = 0;
    virtual void FadeOut(float seconds) = 0;
    // Ends the running fade where it is (elapsed time and duration 0).
    virtual void CutFade() = 0;
    // True while textures are still being loaded.
    virtual bool IsLoading() const = 0;

    // Runs the chunk of the current floor and takes its map chips; false (reported) when it does not
    // load, the phase functions of the floor before then stay defined.
    virtual bool LoadFloorScript() = 0;
    // The floor coroutine released and a new one made.
    virtual void NewFloorCoroutine() = 0;
    // Calls the floor script's phase function on the floor coroutine; a missing function is skipped.
    virtual void CallPhase(const char* name) = 0;
    // Whether a story player is ready to start a scene.
    virtual bool IsStoryReady() const = 0;
    // Starts the phase function as a story scene; false when no scene runs (no ready story player, no
    // such function, or it ended at once).
    virtual bool StartScene(const char* name) = 0;
    // True while a story scene runs.
    virtual bool IsSceneRunning() const = 0;
    // The running scene's frame, with the frame time unscaled.
    virtual void UpdateScene(float dt) = 0;

    // Builds the current floor, or keeps the one read from the suspend save.
    virtual eFloorBuild BuildFloor() = 0;
    // Places the player and the party; true when the player had to be made (the visit's first floor).
    virtual bool PlacePlayerAndParty() = 0;
    // The party's state and belongings taken over from the carry-over, with the counters of a run's
    // start (on a dungeon floor).
    virtual void RestoreCarriedParty() = 0;
    // Shop and special rooms, enemies, items, the extra item groups and terrain features of a fresh floor.
    virtual void PopulateFloor() = 0;
    // The shop's wares and the floor music of a fresh floor.
    virtual void StockShopAndChooseMusic() = 0;
    // The rooms, overlays and dungeon effect of a floor read from the suspend save.
    virtual void RestoreResumedFloor() = 0;
    // The turns reset for the floor (a resumed floor goes on in the player's phase).
    virtual void InitTurns(bool resumed) = 0;
    // One frame of turns with the scaled time; true once a game flag ends the floor.
    virtual bool StepTurns(float dt) = 0;
    // Sight, the camera on the player, the menus and the status panel bound to it, frame timer reset.
    virtual void FocusOnPlayer() = 0;
    // Floor music, monster-house announcement, floor banner, cautions and the prizes delivered.
    virtual void PresentFloor() = 0;
    // Delivers prizes waiting in the carry-over (nothing when none wait).
    virtual void DeliverPrizes() = 0;

    // Sets or clears the run-in-progress mark, then writes the progress save and, when that worked,
    // the suspend save; a failure is shown in a message box and play goes on. False when one failed.
    virtual bool AutoSave(bool runInProgress) = 0;

    // Play begins: the head-up display takes the floor's player and party and the guide bar shows
    // its play set. `HideGuide` hides the bar.
    virtual void ShowPlayInterface() = 0;
    virtual void HideGuide() = 0;
    // The camera stops following the player.
    virtual void StopCamera() = 0;
    // The music stops with a fade.
    virtual void StopMusic() = 0;

    // The route's current floor count (0 when the route has none).
    virtual int RouteFloorCount() const = 0;
    // The clear prizes collected into the carry-over.
    virtual void CollectClearPrizes() = 0;
    // The on-screen log emptied, delayed messages dropped, the pulse overlay and the banner stopped.
    virtual void ClearFloorPresentation(bool emptyLog) = 0;
    // The floor's turns and thefts added to the run's and the play statistics.
    virtual void CountFloorStatistics(std::uint32_t gameFlags) = 0;
    // Leaves for another dungeon: the party carried or dismissed as the target route wants, and a new
    // visit requested.
    virtual void GoToNextDungeon() = 0;
    // Posts the close request of the main window.
    virtual void CloseProgram() = 0;
    // The run ended: identification reset, disguised items converted, clear counters, the carry-over's
    // ended dungeon and return target.
    virtual void EndRun(std::uint32_t gameFlags) = 0;
    // Moves the run record to the floor index (marking the run as gone back when asked) and clears
    // the floor keeping the party; the objects left on the map are told of the change.
    virtual void ChangeFloor(int floorIndex, bool wentBack) = 0;
    // The run record's floor index.
    virtual int FloorIndex() const = 0;

    // The result record filled and ranked; the money carried lost on a defeat or giving up.
    virtual void RecordResult(std::uint32_t gameFlags) = 0;
    // True when the progress record asks to skip the result screen.
    virtual bool SkipsResult() const = 0;
    // Opens the result screen; false when the visit has none (the leave goes on at once).
    virtual bool OpenResultScreen() = 0;
    // True while a menu is open.
    virtual bool IsMenuOpen() const = 0;
    // Items back to storage, the player's belongings carried home or lost, the floor cleared, the run
    // record reset and the visit of the return target requested.
    virtual void LeaveDungeon(std::uint32_t gameFlags) = 0;
};
