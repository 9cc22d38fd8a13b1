#pragma once
// The seams of a visit filled with the real classes: the object classes of its object manager, the
// map's questions about actors, floor items and terrain features, the floor population over the
// visit's map, package and run, and, installed for the visit's length, the actor and trap worlds, the
// behaviour services (decisions queued on the visit's action queue, the menus and the run) and the
// command services (actors, camera, sound, fade, log, map).
//
// Game thread only.

#include <memory>

#include "actor/behavior/QueuedActions.h"
#include "command/ActorCommandSeam.h"
#include "dungeon/adapters/ActorWorld.h"
#include "dungeon/adapters/FloorPopulation.h"
#include "dungeon/adapters/MapActors.h"
#include "dungeon/adapters/ObjectClasses.h"
#include "dungeon/adapters/PlayerRun.h"
#include "dungeon/adapters/PopulationActors.h"
#include "dungeon/adapters/PopulationRun.h"
#include "dungeon/adapters/ScriptParty.h"
#include "dungeon/adapters/TrapWorld.h"
#include "item/model/ItemMapServices.h"
#include "landform/LandformObjects.h"
#include "map/MapServices.h"

class CActionManager;
class CDungeon;
class CFloorPopulation;
class CGameManager;
class CGameObjManager;
class ScopedBehaviorServices;
class ScopedCommandServices;

class VisitAdapters {
public:
    // The game and the visit outlive this.
    VisitAdapters(CGameManager& game, CDungeon& dungeon);
    VisitAdapters(const VisitAdapters&) = delete;
    VisitAdapters& operator=(const VisitAdapters&) = delete;
    // The installed services taken back.
    ~VisitAdapters();

    IGameObjClasses& Classes() { return classes_; }
    // The party of the Dungeon script table: the floor population's once attached.
    IScriptParty& GetScriptParty() { return scriptParty_; }
    // The map's seams of actors, floor items and terrain features set in the services.
    void FillMapServices(MapServices& services);
    // Once the visit's map, objects, action queue, package and scripts exist: the floor items'
    // and features' place, the floor population, and the installed services.
    void Attach(CActionManager& actions);

    // The floor begin's population steps; null before Attach.
    IFloorPopulation* GetFloorSteps() { return floorSteps_.get(); }
    CFloorPopulation* GetPopulation() { return population_.get(); }

private:
    void Install(CActionManager& actions);

    CGameManager& game_;
    CDungeon& dungeon_;
    VisitObjectClasses classes_;
    ActorMapServices mapActors_;
    ItemMapServices mapItems_;
    LandformMapServices mapLandforms_;
    ActorPopulationServices populationActors_;
    VisitPopulationRun populationRun_;
    VisitActorWorld actorWorld_;
    VisitTrapWorld trapWorld_;
    VisitPlayerRun playerRun_;
    CActorCommandSeam commandActors_;
    VisitScriptParty scriptParty_;
    std::unique_ptr<CFloorPopulation> population_;
    std::unique_ptr<VisitFloorPopulation> floorSteps_;
    std::unique_ptr<QueuedActions> queuedActions_;
    std::unique_ptr<ScopedBehaviorServices> behaviorServices_;
    std::unique_ptr<ScopedCommandServices> commandServices_;
};
