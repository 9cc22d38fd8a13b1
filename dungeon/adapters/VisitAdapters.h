#pragma once
// The seams of a visit filled with the real classes: the object classes of its object manager, with
// the effects' host, and their texture catalogues, the pictures the actors draw from, the map's questions
// about actors, floor items and terrain features, the floor population over the visit's map, package and run,
// the map events' host, the turn manager's floor, the inventory's pick-up, and, installed for the
// visit's length, the actor world, the strike, trap, card and consumable worlds, the terrain
// features' outside, the item actions' and the fire's services, the behaviour services (decisions queued on
// the visit's action queue, the shop counter, events fired through the host, the menus and the run) and the
// command services (actors, effects, camera, sound, fade, log, map, the visit's cut-ins), and the judgement's
// pictures.
//
// Game thread only.

#include <memory>

#include "actor/ActorCommandSeam.h"
#include "command/CutInCommandSeam.h"
#include "command/EffectCommandSeam.h"
#include "dungeon/adapters/ActorPictures.h"
#include "dungeon/adapters/ActorWorld.h"
#include "dungeon/adapters/CardWorld.h"
#include "dungeon/adapters/ConsumableWorld.h"
#include "dungeon/adapters/DeathRun.h"
#include "dungeon/adapters/EffectHost.h"
#include "dungeon/adapters/EventActors.h"
#include "dungeon/adapters/FloorPopulation.h"
#include "dungeon/adapters/ItemSeams.h"
#include "dungeon/adapters/JoinRun.h"
#include "dungeon/adapters/JudgementCanvas.h"
#include "dungeon/adapters/LandformOutside.h"
#include "dungeon/adapters/LandformSearchers.h"
#include "dungeon/adapters/MapActors.h"
#include "dungeon/adapters/ObjectClasses.h"
#include "dungeon/adapters/ObjectTextures.h"
#include "dungeon/adapters/OwnedEffectHost.h"
#include "dungeon/adapters/PlayerRun.h"
#include "dungeon/adapters/PopulationActors.h"
#include "dungeon/adapters/PopulationRun.h"
#include "dungeon/adapters/RoomStage.h"
#include "dungeon/adapters/ScriptParty.h"
#include "dungeon/adapters/StrikeWorld.h"
#include "dungeon/adapters/TrapWorld.h"
#include "dungeon/adapters/TurnFloor.h"
#include "dungeon/population/ShopCounter.h"
#include "item/model/ItemMapServices.h"
#include "landform/LandformObjects.h"
#include "map/MapServices.h"
#include "rules/action/QueuedActorActions.h"
#include "rules/behavior/QueuedActions.h"

class CActionManager;
class CDungeon;
class CFloorPopulation;
class CGameObjManager;
class IGameServices;
class ScopedBehaviorServices;
class ScopedCommandServices;

class VisitAdapters {
public:
    // The game and the visit outlive this.
    VisitAdapters(IGameServices& game, CDungeon& dungeon);
    VisitAdapters(const VisitAdapters&) = delete;
    VisitAdapters& operator=(const VisitAdapters&) = delete;
    // The installed services taken back.
    ~VisitAdapters();

    IGameObjClasses& Classes() { return classes_; }
    IGameObjTextures& Textures() { return textures_; }
    // The party of the Dungeon script table: the floor population's once attached.
    IScriptParty& GetScriptParty() { return scriptParty_; }
    // The map's seams of actors, floor items and terrain features set in the services.
    void FillMapServices(MapServices& services);
    // Once the visit's map, objects, action queue, turns, package, scripts, menus and image slots
    // exist: the floor items' and features' place and pictures, the floor population, the map
    // events' host, the turn manager's floor, and the installed services.
    void Attach(CActionManager& actions);

    // Once an update: while the floor plays, actor images are decoded on the worker pool (while it
    // is built, at once), and what the pool decoded is uploaded.
    void UpdateTextures(bool floorPlaying);

    // The floor begin's population steps; null before Attach.
    IFloorPopulation* GetFloorSteps() { return floorSteps_.get(); }
    CFloorPopulation* GetPopulation() { return population_.get(); }

private:
    // The map events' host over the visit's menus, scripts and messages; the population queues its
    // events through it.
    void AttachEvents(CActionManager& actions);
    void Install(CActionManager& actions);

    IGameServices& game_;
    CDungeon& dungeon_;
    VisitObjectTextures textures_;
    VisitEffectHost effects_;
    OwnedEffectHost ownedEffects_;
    VisitObjectClasses classes_;
    VisitActorPictures pictures_;
    ActorMapServices mapActors_;
    ItemMapServices mapItems_;
    LandformMapServices mapLandforms_;
    VisitLandformSearchers landformSearchers_;
    ActorPopulationServices populationActors_;
    VisitPopulationRun populationRun_;
    VisitActorWorld actorWorld_;
    VisitStrikeWorld strikeWorld_;
    VisitTrapWorld trapWorld_;
    VisitLandformOutside landformOutside_;
    VisitCardWorld cardWorld_;
    VisitConsumableWorld consumableWorld_;
    VisitPlayerRun playerRun_;
    VisitJudgementCanvas judgementCanvas_;
    VisitRoomStage roomStage_;
    CActorCommandSeam commandActors_;
    CEffectCommandSeam commandEffects_;
    VisitScriptParty scriptParty_;
    VisitEventActors eventActors_;
    std::unique_ptr<CFloorPopulation> population_;
    std::unique_ptr<RunEventHost> events_;
    std::unique_ptr<VisitTurnFloor> turnFloor_;
    std::unique_ptr<VisitFloorPopulation> floorSteps_;
    std::unique_ptr<CShopCounter> shopCounter_;
    std::unique_ptr<QueuedActions> queuedActions_;
    std::unique_ptr<QueuedActorActions> actorActions_;
    VisitDeathRun deathRun_;
    VisitJoinRun joinRun_;
    std::unique_ptr<VisitItemSeams> itemSeams_;
    std::unique_ptr<ScopedBehaviorServices> behaviorServices_;
    std::unique_ptr<CCutInCommandSeam> cutIns_;
    std::unique_ptr<ScopedCommandServices> commandServices_;
};
