#include "dungeon/adapters/VisitAdapters.h"

#include "actor/behavior/BehaviorServices.h"
#include "app/GameManager.h"
#include "command/CommandServices.h"
#include "dungeon/ActionManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/population/FloorPopulation.h"
#include "item/model/ItemManagers.h"

VisitAdapters::VisitAdapters(CGameManager& game, CDungeon& dungeon)
    : game_(game),
      dungeon_(dungeon),
      classes_(game.GetProgress()),
      populationRun_(game, dungeon),
      actorWorld_(game, dungeon),
      trapWorld_(game, dungeon),
      playerRun_(dungeon) {}

VisitAdapters::~VisitAdapters() {
    scriptParty_.Attach(nullptr);
    commandServices_.reset();
    behaviorServices_.reset();
    SetTrapWorld(nullptr);
    SetActorWorld(nullptr);
}

void VisitAdapters::FillMapServices(MapServices& services) {
    services.actors = &mapActors_;
    services.items = &mapItems_;
    services.landforms = &mapLandforms_;
}

void VisitAdapters::Attach(CActionManager& actions) {
    CDungeonMap* map = dungeon_.GetMap();
    classes_.ItemPlace().map = map;
    classes_.ItemPlace().objects = dungeon_.GetObjects();
    LandformPlace& landforms = classes_.FeaturePlace();
    landforms.map = map;
    landforms.random = &game_.GetRandom();
    landforms.pushAction = [&actions](CAction* action) { actions.Push(action); };
    population_ = std::make_unique<CFloorPopulation>(ShopServices{map, &dungeon_.GetResources()->GetPackage(),
                                                                  &game_.GetProgress(), &populationActors_,
                                                                  &populationRun_, GetDungeonItemManager()});
    scriptParty_.Attach(std::make_unique<PopulationScriptParty>(population_->GetParty(), populationActors_));
    trapWorld_.Attach(population_.get());
    floorSteps_ =
        std::make_unique<VisitFloorPopulation>(*population_, populationRun_, *dungeon_.GetScripts());
    Install(actions);
}

void VisitAdapters::Install(CActionManager& actions) {
    SetActorWorld(&actorWorld_);
    SetTrapWorld(&trapWorld_);
    queuedActions_ = std::make_unique<QueuedActions>(actions);
    BehaviorServices behavior;
    behavior.objects = dungeon_.GetObjects();
    behavior.actions = queuedActions_.get();
    behavior.keys = game_.GetVirtualKeys();
    behavior.dashSkewSwap = game_.GetSettings().iDashSkewSwap;
    behavior.menus = dungeon_.GetMenus();
    behavior.run = &playerRun_;
    behaviorServices_ = std::make_unique<ScopedBehaviorServices>(behavior);
    CommandServices commands;
    commands.actors = &commandActors_;
    commands.camera = &dungeon_.GetCamera();
    commands.audio = game_.GetAudio();
    commands.fade = &game_.GetFade();
    commands.log = &game_.GetMessageLog();
    commands.map = dungeon_.GetMap();
    commands.voiceVolume = game_.GetSettings().voiceVolume;
    commandServices_ = std::make_unique<ScopedCommandServices>(commands);
}
