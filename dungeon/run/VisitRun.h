#pragma once
// The floor phases' steps over a visit of the game: the run controller's floor script, map, saves,
// carry-over, route table and scene requests, with the floor's population and turns where the game
// has them (FloorSeams.h).
//
// Game thread only.

#include <cstdint>

#include "dungeon/run/FloorRun.h"

class CDungeon;
class GameData;
class IGameServices;
class IFloorPopulation;
class IFloorTurns;
class IStoryPlayer;
struct LuaCoroutine;
struct RouteDesc;

class VisitRun final : public IFloorRun {
public:
    static constexpr int kDungeonScene = 2;

    // The game and the visit outlive this.
    VisitRun(IGameServices& game, CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}
    VisitRun(const VisitRun&) = delete;
    VisitRun& operator=(const VisitRun&) = delete;
    ~VisitRun() override;

    // The seams, null while the game has none: the floor's population and its turns.
    void SetPopulation(IFloorPopulation* population) { population_ = population; }
    void SetTurns(IFloorTurns* turns) { turns_ = turns; }
    // The story player that plays the floors' prologues and epilogues (null: none).
    void SetStoryPlayer(IStoryPlayer* story) { story_ = story; }
    IStoryPlayer* GetStoryPlayer() const { return story_; }
    // The floor coroutine released (at floor change and teardown).
    void ReleaseFloorCoroutine();

    bool IsFadeAtRest() const override;
    bool IsFadeIdle() const override;
    bool IsFadeCovered() const override;
    void FadeIn(float seconds) override;
    void FadeOut(float seconds) override;
    void CutFade() override;
    bool IsLoading() const override { return false; }
    bool LoadFloorScript() override;
    void NewFloorCoroutine() override;
    void CallPhase(const char* name) override;
    // On the story player when it is ready; otherwise no scene starts.
    bool IsStoryReady() const override;
    bool StartScene(const char* name) override;
    bool IsSceneRunning() const override;
    void UpdateScene(float dt) override;
    eFloorBuild BuildFloor() override;
    bool PlacePlayerAndParty() override;
    void RestoreCarriedParty() override;
    void PopulateFloor() override;
    void StockShopAndChooseMusic() override;
    void RestoreResumedFloor() override;
    void InitTurns(bool resumed) override;
    bool StepTurns(float dt) override;
    void FocusOnPlayer() override;
    void PresentFloor() override;
    void DeliverPrizes() override;
    bool AutoSave(bool runInProgress) override;
    void ShowPlayInterface() override;
    void HideGuide() override;
    void StopCamera() override;
    void StopMusic() override;
    int RouteFloorCount() const override;
    void CollectClearPrizes() override;
    void ClearFloorPresentation(bool emptyLog) override;
    void CountFloorStatistics(std::uint32_t gameFlags) override;
    void GoToNextDungeon() override;
    void CloseProgram() override;
    void EndRun(std::uint32_t gameFlags) override;
    // The party's actors that stay get the floor change with the old and new index and the turn count.
    void ChangeFloor(int floorIndex, bool wentBack) override;
    int FloorIndex() const override;
    void RecordResult(std::uint32_t gameFlags) override;
    bool SkipsResult() const override;
    // The result screen over the visit's last result.
    bool OpenResultScreen() override;
    bool IsMenuOpen() const override;
    void LeaveDungeon(std::uint32_t gameFlags) override;

private:
    const RouteDesc* Route() const;
    // Asks for a new dungeon scene, which visits the progress record's dungeon; a dungeon without
    // a route (a script's or a route's bad target) is replaced by the base.
    void RequestNewVisit();
    // The dungeon effect and variant the run record keeps, played again on a resumed floor.
    void RestartDungeonEffect();
    // Every object still listed gets OnFloorChange.
    void TellFloorChange(int previousFloor, int newFloor);
    // A run ended by a return home: the warp record keeps its floor, the player's level and the
    // dungeon, for the base's warp service. Nothing for the base itself.
    void RecordWarp(GameData& progress) const;

    IGameServices& game_;
    CDungeon& dungeon_;
    IFloorPopulation* population_ = nullptr;
    IFloorTurns* turns_ = nullptr;
    IStoryPlayer* story_ = nullptr;
    LuaCoroutine* coroutine_ = nullptr;
};
