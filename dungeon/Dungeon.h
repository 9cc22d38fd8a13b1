#pragma once
// The dungeon run controller: one visit of a dungeon, from the start of the dungeon scene (at the
// home base or in a dungeon) until the scene ends. It owns the visit's script manager, the dungeon's
// package and images, the run record (saved with a suspended run), the camera, the floor map and
// the on-screen message log's display, the menus with the button-guide bar, runs the floor phases
// and scales time by the game-speed setting.
//
// The phases (dungeon/run/FloorCycle.h): floor begin loads the current floor's script, builds or
// restores the floor under the floor script's set-up functions, autosaves and reveals the floor;
// floor play runs until a game flag ends the floor; leave records the result and goes home. The
// floor's population and turns come through the seams of dungeon/run/FloorSeams.h.
//
// Game thread only.

#include <cstdint>
#include <memory>

#include "dungeon/DungeonMenus.h"
#include "dungeon/DungeonPresentations.h"
#include "dungeon/DungeonResources.h"
#include "dungeon/DungeonStatistics.h"
#include "dungeon/GameMovies.h"
#include "dungeon/MapPainter.h"
#include "dungeon/ObjectPainter.h"
#include "dungeon/adapters/VisitAdapters.h"
#include "dungeon/route/ResultRecord.h"
#include "dungeon/route/RouteDesc.h"
#include "dungeon/run/FloorCycle.h"
#include "dungeon/run/RunTurns.h"
#include "dungeon/run/VisitRun.h"
#include "dungeon/run/VisitScriptWorld.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "persist/Saves.h"
#include "rules/action/ActionManager.h"
#include "rules/attacks/spell/SpellAttackSet.h"
#include "rules/story/AdvCommand.h"
#include "rules/story/AdvPlayer.h"
#include "rules/story/AdvRendererTransition.h"
#include "script/ScriptManager.h"
#include "text/LogDisplay.h"
#include "world/DelayedMessageQueue.h"
#include "world/DungeonCamera.h"

class IGameServices;

class CDungeon final : public IMapRun {
public:
    enum ePhase : std::int32_t {
        kFloorBegin = FloorCycle::kFloorBegin,
        kFloorPlay = FloorCycle::kFloorPlay,
        kLeave = FloorCycle::kLeave
    };
    // The floor flag of clear sight (the run record's floor flags, raised by a clear-sight drug):
    // traps and stealthy actors are shown.
    static constexpr std::uint16_t kSeeThrough = 0x08;
    // Bits of the state flags.
    static constexpr std::uint8_t kFloorRevealed = 0x10;  // floors are built without dimness
    // Bits of the party flags.
    static constexpr std::uint8_t kSharedTactics = 0x10;  // an order for the whole party is in force

    // A visit of the game (which outlives it); nothing is built before Init.
    explicit CDungeon(IGameServices& game);
    CDungeon(const CDungeon&) = delete;
    CDungeon& operator=(const CDungeon&) = delete;
    // Terminates a visit that was not terminated.
    ~CDungeon() override;

    // Builds the visit's objects: the run record reset, the script manager open with the Dungeon
    // table, the table library and the dungeon enumerations, the route table, the image slots' holder, the
    // camera (view 1280 x 720, spring 10, velocity factor 1), the object manager, the map, the action queue,
    // the delayed messages, the turn manager and the on-screen log's display. False when a part cannot be
    // built (the graphics or the script state).
    bool Init();
    // After Init (and after the saves were read): the dungeon of the progress record's dungeon
    // index with its package, tables, images and generators, the message log drawing its icons
    // from the dungeon's icon sheet, and the screen left covered so that the floor begin reveals
    // the floor. False when the dungeon's package or its tables do not read.
    bool SetupDungeon();
    // After the progress save of that format version was read at start (0: none was read): party and
    // placement entries of actor types the game does not have are dropped (reported); a save of
    // version 1 or 2 loses the partners that left the game, their actor entries and their place
    // in the party (types 40, 87, 52, 22, 15, and unless the visit is in the tutorial, dungeon 1,
    // also 84, 85, 86, 27, 55, 57, 72, 88, 89, 90, 36, 38, 49, 26).
    void UpgradeSaveData(std::uint32_t version);
    // After Init, with the body of a suspend save whose guard matched: the run record, the dungeon
    // items, the objects and the map read back, orphaned items purged, the load counted (and the
    // resume after a close without suspending). False, with the floor, the objects and the items
    // emptied again and the player sent to the base, when a section is cut or corrupt or the record
    // names a dungeon or floor the route table does not have.
    bool LoadSuspendSave(Deserializer& body);
    // A visit that did not read the saves at its start: the route's per-run identification (every
    // category the route leaves known identified, or identification reset when the route hides none).
    void PrepareItemFilter();
    // The suspend save's sections of this visit, in their order.
    SuspendSections GetSuspendSections();

    // Every frame, dt in seconds: the phase, then, once the floor is ready, the play time (outside
    // the leave phase), the menus and the guide bar with dt as it is, and with dt scaled by
    // GameSpeed the on-screen log, the camera and the map's sight overlay.
    void Update(float dt);
    // Every frame: once the floor is ready, its tile layers and the interface pass (in the floor
    // play and leave phases the status panel, then the menus while they are open, else the on-screen
    // log and the partners' faces; the guide bar last) into the render queue; while a floor begins,
    // the loading screen.
    void Draw();
    // Tears the visit down: the display, the map, the images, the script manager; the run record
    // reset. Nothing when already done.
    void Terminate();
    // The images' textures released when the device is lost, loaded again after its reset.
    void OnDeviceLost();
    void OnDeviceReset();
    // The on-screen log emptied (the backlog keeps its lines).
    void ResetOnScreenLog();

    bool IsFloorRevealed() const override { return (stateFlags_ & kFloorRevealed) != 0; }
    // The current route's no-corridor rule (false without a route).
    bool RouteForbidsCorridors() const override;
    // The floor's shop adds it to the debt kept in the run record and checks for a theft.
    void AddShopDebt(int amount) override;
    bool SeesThrough() const override { return (record_.floor_flags & kSeeThrough) != 0; }
    int GetMinimapPosition() const override;

    DungeonStatistics& GetRecord() { return record_; }
    const DungeonStatistics& GetRecord() const { return record_; }
    // The requests that end the floor (eGameFlags), raised by menus and events.
    std::uint32_t GetGameFlags() const { return cycle_.GetGameFlags(); }
    void RequestGameFlags(std::uint32_t flags) { cycle_.RequestGameFlags(flags); }
    void ClearGameFlags(std::uint32_t flags) { cycle_.ClearGameFlags(flags); }
    const RouteTable& GetRoutes() const { return routes_; }
    // The current dungeon's route record; null when the table has none.
    const RouteDesc* GetRouteDesc() const { return routes_.Find(record_.dungeon_index); }
    // The current route's time limit in minutes, measured against the run's play time; 0 for none
    // (also without a route, or for a negative limit).
    int GetTimeLimitMinutes() const;
    // Whether one tactic is given to the whole party: new partners take the player's, and the
    // status panel names it. The tactics menu gives and takes back such an order.
    bool SharesTactics() const { return (partyFlags_ & kSharedTactics) != 0; }
    void SetSharesTactics(bool shared);
    // The record of the last run that ended in this visit.
    const ResultRecord& GetLastResult() const { return lastResult_; }
    void SetLastResult(const ResultRecord& result) { lastResult_ = result; }
    // What felled the player, for the run's result.
    const DefeatCause& GetDefeatCause() const { return defeatCause_; }
    void SetDefeatCause(const DefeatCause& cause) { defeatCause_ = cause; }
    // The floor's population (null: none), which outlives the visit.
    void SetFloorPopulation(IFloorPopulation* population);
    // The visit's own population of its floors (its shop and party); null before Init.
    CFloorPopulation* GetPopulation() const {
        return adapters_ != nullptr ? adapters_->GetPopulation() : nullptr;
    }
    CGameObjManager* GetObjects() const { return objects_.get(); }
    // The textures of the visit's objects; null before Init.
    IGameObjTextures* GetObjectTextures() const {
        return adapters_ != nullptr ? &adapters_->Textures() : nullptr;
    }
    CActionManager& GetActions() { return actions_; }
    DelayedMessageQueue* GetMessages() const { return messages_.get(); }
    TurnManager* GetTurnManager() const { return turnManager_.get(); }
    CDungeonMap* GetMap() const { return map_.get(); }
    const CDungeonCamera& GetCamera() const { return camera_; }
    CDungeonCamera& GetCamera() { return camera_; }
    DungeonResources* GetResources() const { return resources_.get(); }
    DungeonMenus* GetMenus() const { return menus_.get(); }
    ScriptManager* GetScripts() const { return scripts_.get(); }
    // The visit's story player, to which the recollection, the floor's prologue and epilogue, talks
    // and script events hand their scenes; null before Init. It is never made Ready in play, so it
    // refuses them all and no scene starts in play.
    CAdvPlayer* GetStoryPlayer() const { return story_.get(); }
    bool IsSceneRunning() const { return story_ != nullptr && !Scene().IsIdle(); }
    DungeonPresentations* GetPresentations() const { return presentations_.get(); }
    std::int32_t GetPhase() const { return cycle_.GetPhase(); }
    bool IsFloorReady() const { return cycle_.IsFloorReady(); }

    // Calls the floor script's global function on the floor coroutine; a missing one is skipped.
    void CallFloorFunction(const char* name) { run_.CallPhase(name); }

    // The floor steps the phases call (dungeon/run/VisitRun.h).
    // Runs the current floor's chunk and takes its map chips; false (reported) when it does not
    // load: the map chips stay and the earlier floors' phase functions stay defined.
    bool LoadFloorScript();
    // The floor's cells and layers built, or those read from the suspend save kept.
    eFloorBuild BuildFloor();
    // The camera follows the floor's start point, centred at once.
    void FocusCameraOnStart();
    void StopCamera();
    void StartFloorBanner();
    // The floor's objects (with keepParty the party stays), map, floor items and floor records
    // cleared, the floor's map chips released.
    void ClearFloor(bool keepParty);

private:
    void CountPlayTime(float dt);
    // What the floor banner shows of the visit: the dungeon, the floor and its zone, the player.
    Talos::Graphics::FloorBannerContext BannerContext() const;
    void DrawInterface() const;
    // While a floor begins: the loading screen.
    void DrawLoading() const;

    // The object manager, the map, the action queue, the delayed messages and the turns.
    void BuildFloorObjects();
    // The script manager with the Dungeon table over the visit, open with the table library and
    // the dungeon enumerations, and the route table read into it. False when it cannot open.
    bool OpenScripts();
    // The story player set up on the game fonts (not made Ready), and the common story scripts run
    // in the script state.
    void SetupStory();
    // A visit the warp service sends on begins on the floor it names (held to the route's last
    // floor); the request is used up either way.
    void TakeStartFloor();
    // Empties what a refused suspend save left half read and sends the player to the base.
    void DiscardSuspendedRun();
    // The record read from a save names a dungeon and a floor of the route table.
    bool IsRecordInRange() const;

    IGameServices& game_;
    std::unique_ptr<ScriptManager> scripts_;
    RouteTable routes_;
    std::unique_ptr<DungeonResources> resources_;
    DungeonStatistics record_;
    CDungeonCamera camera_;
    // The real classes behind the seams of the objects, the map, the population and the actors.
    std::unique_ptr<VisitAdapters> adapters_;
    std::unique_ptr<CGameObjManager> objects_;
    CActionManager actions_;
    std::unique_ptr<DelayedMessageQueue> messages_;
    std::unique_ptr<TurnManager> turnManager_;
    std::unique_ptr<RunTurns> turns_;
    std::unique_ptr<CDungeonMap> map_;
    std::unique_ptr<CMapPainter> painter_;
    std::unique_ptr<CObjectPainter> objectPainter_;
    std::unique_ptr<LogDisplay> logDisplay_;
    std::unique_ptr<DungeonPresentations> presentations_;
    int firstRouteIndex_ = kNoRoute;
    std::unique_ptr<DungeonMenus> menus_;
    // The scene operations' command set (owned by the script manager) and the scene player.
    AdvCommand* advCommand_ = nullptr;
    // The story player as the floor's frame drives it.
    IStoryPlayer& Scene() const { return *story_; }

    std::unique_ptr<AdvRendererTransition> storyTransition_;
    GameMovieSource storyMovies_{game_};
    std::unique_ptr<CAdvPlayer> story_;
    // The spell attacks the visit's spell cards use: made and installed by Init, freed by Terminate.
    SpellAttackSet spells_;
    std::uint8_t stateFlags_ = 0;
    std::uint8_t partyFlags_ = 0;
    ResultRecord lastResult_;
    DefeatCause defeatCause_;
    VisitRun run_{game_, *this};
    VisitScriptRun scriptRun_{game_, *this};
    VisitScriptItems scriptItems_;
    FloorCycle cycle_{run_};
    float playTimeFraction_ = 0;
};
