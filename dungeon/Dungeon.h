#pragma once
// The dungeon run controller: one visit of a dungeon, from the start of the dungeon scene (at the
// home base or in a dungeon) until the scene ends. It owns the visit's script manager, the dungeon's
// package and images, the run record (saved with a suspended run), the camera, the floor map and
// the on-screen message log's display, the menus with the button-guide bar, runs the floor phases
// and scales time by the game-speed setting.
//
// The phases: floor begin loads the current floor's script, builds the floor, puts the camera on
// the player's start point and reveals the floor with a fade; floor play follows. The visit knows
// no objects on its floors and no turns: its floors hold cells and tile layers only, and its menu
// slots are empty.
//
// Game thread only.

#include <cstdint>
#include <memory>

#include "app/text/LogDisplay.h"
#include "dungeon/DungeonCamera.h"
#include "dungeon/DungeonMenus.h"
#include "dungeon/DungeonPresentations.h"
#include "dungeon/DungeonResources.h"
#include "dungeon/DungeonStatistics.h"
#include "dungeon/MapPainter.h"
#include "map/DungeonMap.h"
#include "map/MapServices.h"
#include "script/ScriptManager.h"

class CGameManager;

class CDungeon final : public IMapRun {
public:
    enum ePhase : std::int32_t { kFloorBegin = 0, kFloorPlay = 1, kLeave = 2 };
    // Bits of the state flags.
    static constexpr std::uint8_t kSeeThrough = 0x08;     // traps and stealthy actors are shown
    static constexpr std::uint8_t kFloorRevealed = 0x10;  // floors are built without dimness

    // A visit of the game manager's game (which outlives it); nothing is built before Init.
    explicit CDungeon(CGameManager& game);
    CDungeon(const CDungeon&) = delete;
    CDungeon& operator=(const CDungeon&) = delete;
    // Terminates a visit that was not terminated.
    ~CDungeon() override;

    // Builds the visit's objects: the run record reset, the script manager open with the table
    // library and the dungeon enumerations, the image slots' holder, the camera (view 1280 x 720,
    // spring 10, velocity factor 1), the map and the on-screen log's display. False when a part
    // cannot be built (the graphics or the script state).
    bool Init();
    // After Init (and after the saves were read): the dungeon of the progress record's dungeon
    // index with its package, tables, images and generators, the message log drawing its icons
    // from the dungeon's icon sheet, and the screen left covered so that the floor begin reveals
    // the floor. False when the dungeon's package or its tables do not read.
    bool SetupDungeon();
    // After the progress save of that format version was read at start (0: none was read): a save
    // of version 1 or 2 loses the partners that left the game, their actor entries and their place
    // in the party (types 40, 87, 52, 22, 15, and unless the visit is in the tutorial, dungeon 1,
    // also 84, 85, 86, 27, 55, 57, 72, 88, 89, 90, 36, 38, 49, 26).
    void UpgradeSaveData(std::uint32_t version);

    // Every frame, dt in seconds: the phase, then, once the floor is ready, the play time (outside
    // the leave phase), the menus and the guide bar with dt as it is, and with dt scaled by
    // GameSpeed the on-screen log, the camera and the map's sight overlay.
    void Update(float dt);
    // Every frame: once the floor is ready, its tile layers and the interface pass (in the floor
    // play and leave phases the status panel, then the menus while they are open, else the on-screen
    // log and the partners' faces; the guide bar last) into the render queue.
    void Draw();
    // Tears the visit down: the display, the map, the images, the script manager; the run record
    // reset. Nothing when already done.
    void Terminate();
    // The images' textures released when the device is lost, loaded again after its reset.
    void OnDeviceLost();
    void OnDeviceReset();

    bool IsFloorRevealed() const override { return (stateFlags_ & kFloorRevealed) != 0; }
    // The visit reads no route records: no route forbids corridors.
    bool RouteForbidsCorridors() const override { return false; }
    // The debt is kept in the run record.
    void AddShopDebt(int amount) override;
    bool SeesThrough() const override { return (stateFlags_ & kSeeThrough) != 0; }
    int GetMinimapPosition() const override;

    DungeonStatistics& GetRecord() { return record_; }
    const DungeonStatistics& GetRecord() const { return record_; }
    // The requests that end the floor (eGameFlags), raised by menus and events.
    std::uint32_t GetGameFlags() const { return gameFlags_; }
    void RequestGameFlags(std::uint32_t flags) { gameFlags_ |= flags; }
    CDungeonMap* GetMap() const { return map_.get(); }
    const CDungeonCamera& GetCamera() const { return camera_; }
    DungeonResources* GetResources() const { return resources_.get(); }
    DungeonMenus* GetMenus() const { return menus_.get(); }
    ScriptManager* GetScripts() const { return scripts_.get(); }
    DungeonPresentations* GetPresentations() const { return presentations_.get(); }
    std::int32_t GetPhase() const { return phase_; }
    bool IsFloorReady() const { return floorReady_; }

private:
    // The handler of the current phase: the next phase, or -1 to stay.
    std::int32_t RunPhase(float dt);
    std::int32_t FloorBegin();
    // The current floor's script, map chips, cells and layers; false (reported) when the floor
    // cannot be built.
    bool BuildFloor();
    // The camera follows the floor's start point, centred at once.
    void FocusCameraOnStart();
    void CountPlayTime(float dt);
    // What the floor banner shows of the visit: the dungeon, the floor and its zone, the player.
    Talos::Graphics::FloorBannerContext BannerContext() const;
    void DrawInterface() const;

    CGameManager& game_;
    std::unique_ptr<ScriptManager> scripts_;
    std::unique_ptr<DungeonResources> resources_;
    DungeonStatistics record_;
    CDungeonCamera camera_;
    std::unique_ptr<CDungeonMap> map_;
    std::unique_ptr<CMapPainter> painter_;
    std::unique_ptr<LogDisplay> logDisplay_;
    std::unique_ptr<DungeonPresentations> presentations_;
    int firstRouteIndex_ = kNoRoute;
    std::unique_ptr<DungeonMenus> menus_;
    std::uint8_t stateFlags_ = 0;
    std::uint32_t gameFlags_ = 0;
    std::int32_t phase_ = kFloorBegin;
    std::int32_t previousPhase_ = -1;
    std::uint32_t step_ = 0;
    bool floorReady_ = false;
    float playTimeFraction_ = 0;
};
