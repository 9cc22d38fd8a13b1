/*
 * Builds a visit's adapters, connects them to the floor and makes them reachable for the rules.
 * The constructor only creates those that need no floor; Attach then builds the population, the
 * event host and the turn floor in that order, hands them to the adapters and ends with Install,
 * which registers the adapters and opens the behavior and command services. The destructor takes
 * all those registrations back. Objects made in Attach are owned here, and the adapters hold plain
 * pointers to them.
 */
#include "dungeon/adapters/VisitAdapters.h"

#include "actor/Actor.h"
#include "command/CommandServices.h"
#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"
#include "dungeon/population/FloorPopulation.h"
#include "item/model/ItemManagers.h"
#include "rules/action/ActionManager.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/landforms/LandformActions.h"
#include "script/enums/ActorEnums.h"
#include "talos/Worker/WorkerThreadPool.h"

// Members are built in the order the header declares them, and several take others as arguments:
// effects_ needs textures_, classes_ needs effects_, and roomStage_ needs populationRun_. Keep the
// declarations in an order that puts the needed ones first.
VisitAdapters::VisitAdapters(IGameServices& game, CDungeon& dungeon)
    : game_(game),
      dungeon_(dungeon),
      textures_(game.GetTextureMaker(), game.GetSettings().actorTexType),
      effects_(textures_),
      ownedEffects_(textures_, effects_),
      classes_(game.GetProgress(), effects_),
      pictures_(textures_),
      populationRun_(game, dungeon),
      actorWorld_(game, dungeon),
      strikeWorld_(dungeon),
      trapWorld_(game, dungeon),
      landformOutside_(game, dungeon),
      cardWorld_(game, dungeon),
      consumableWorld_(dungeon),
      playerRun_(dungeon),
      judgementCanvas_(game, textures_),
      roomStage_(game, dungeon, populationRun_),
      commandEffects_(effects_),
      deathRun_(game, dungeon),
      joinRun_(game, dungeon) {}

// The body runs while the members still exist, so every installed pointer is cleared before its
// target is destroyed. The script party goes first, as it refers to the population's party. A new
// Set or Install call in Install needs its counterpart here.
VisitAdapters::~VisitAdapters() {
    scriptParty_.Attach(nullptr);
    populationRun_.AttachEvents(nullptr, nullptr);
    commandServices_.reset();
    behaviorServices_.reset();
    itemSeams_.reset();
    SetConsumableWorld(nullptr);
    SetCardWorld(nullptr);
    SetTrapWorld(nullptr);
    SetLandformOutside(nullptr);
    SetActorWorld(nullptr);
    SetActorActions(nullptr);
    InstallLevelChanges(nullptr);
    InstallDetonations(nullptr);
    SetDeathRun(nullptr);
    SetJoinRun(nullptr);
    SetStrikeWorld(nullptr);
    SetActorPictures(nullptr);
    SetJudgementCanvas(nullptr);
}

void VisitAdapters::UpdateTextures(bool floorPlaying) {
    // The worker pool is handed over only while the floor plays. Uploading runs in both cases, so
    // textures that were already decoded still arrive.
    textures_.SetDecoding(floorPlaying ? &Talos::Worker::WorkerThreadPool::GetInstance() : nullptr);
    textures_.UploadDecoded();
}

void VisitAdapters::FillMapServices(MapServices& services) {
    services.actors = &mapActors_;
    services.items = &mapItems_;
    services.landforms = &mapLandforms_;
}

void VisitAdapters::Attach(CActionManager& actions) {
    // Read once and passed on as a plain pointer, also into the closure below, so the map must be
    // in place before Attach and stay the same afterwards.
    CDungeonMap* map = dungeon_.GetMap();
    classes_.ItemPlace().map = map;
    effects_.AttachMap(map);
    FloorItemPlace& items = classes_.ItemPlace();
    items.objects = dungeon_.GetObjects();
    items.images = textures_.ItemImages();
    // Looks the player up at each call, so one placed after Attach is found too; with no player
    // nobody trips.
    items.playerTrips = [map] {
        const auto* player = static_cast<const CActor*>(map->GetPlayer());
        return player != nullptr && player->HasCondition(eConditionType::Trip);
    };
    LandformPlace& landforms = classes_.FeaturePlace();
    landforms.map = map;
    landforms.texture = [this](int id) { return textures_.Find(eObjCatalogue::Landform, id); };
    landforms.random = &game_.GetRandom();
    landforms.searchers = &landformSearchers_;
    // The closure keeps a reference to the action manager, which therefore has to outlive the
    // features' reactions.
    landforms.queueReaction = QueueReactionsAsActions([&actions](CAction* action) { actions.Push(action); });
    const ShopServices shop{map,
                            &dungeon_.GetResources()->GetPackage(),
                            &game_.GetProgress(),
                            &populationActors_,
                            &populationRun_,
                            GetDungeonItemManager()};
    // Comes before the rest because the script party, the floor steps, the shop users and the turn
    // floor are all built from it.
    population_ = std::make_unique<CFloorPopulation>(shop);
    scriptParty_.Attach(std::make_unique<PopulationScriptParty>(population_->GetParty(), populationActors_));
    landformOutside_.Attach(population_.get());
    floorSteps_ =
        std::make_unique<VisitFloorPopulation>(*population_, populationRun_, *dungeon_.GetScripts());
    // Has to precede Install, which passes events_ to the item seams and to both sets of queued
    // actions.
    AttachEvents(actions);
    actorWorld_.AttachShop(&population_->GetShop());
    roomStage_.AttachShop(&population_->GetShop());
    // Creates the floor's alterations along with the turn floor, so the strike, card and trap
    // adapters can be attached only after this.
    turnFloor_ = std::make_unique<VisitTurnFloor>(
        shop, *population_, [this](const char* name) { dungeon_.CallFloorFunction(name); });
    dungeon_.GetTurnManager()->SetFloor(turnFloor_.get());
    strikeWorld_.AttachAlterations(&turnFloor_->Alterations());
    cardWorld_.Attach(population_.get(), &turnFloor_->Alterations());
    trapWorld_.Attach(population_.get(), &turnFloor_->Alterations());
    consumableWorld_.Attach(population_.get());
    // The hook reaches the alterations through turnFloor_ when an item is picked up, so it must
    // not be called once that member is gone.
    dungeon_.GetMenus()->GetInventoryFloor().SetPickUpHook(
        [this](CItem& item, CActor& actor) { turnFloor_->Alterations().PickUp(item, actor); });
    Install(actions);
}

void VisitAdapters::AttachEvents(CActionManager& actions) {
    DungeonMenus& menus = *dungeon_.GetMenus();
    // The unpaid total is passed as a function, so an event sees the shop's sum at the time it
    // asks and not the one at attachment.
    events_ = std::make_unique<RunEventHost>(RunEventParts{
        menus,
        menus.GetManager(),
        game_.GetProgress(),
        [this](std::uint32_t flags) { dungeon_.RequestGameFlags(flags); },
        dungeon_.GetScripts(),
        dungeon_.GetStoryPlayer(),
        dungeon_.GetMessages(),
        &eventActors_,
        [this] { return population_->GetShop().GetUnpaidTotal(); },
    });
    populationRun_.AttachEvents(events_.get(), &actions);
}

void VisitAdapters::Install(CActionManager& actions) {
    SetActorWorld(&actorWorld_);
    SetStrikeWorld(&strikeWorld_);
    SetTrapWorld(&trapWorld_);
    SetLandformOutside(&landformOutside_);
    SetCardWorld(&cardWorld_);
    SetConsumableWorld(&consumableWorld_);
    itemSeams_ = std::make_unique<VisitItemSeams>(actions, turnFloor_->Alterations(), events_.get());
    const Talos::FontLib::CBmpFont* fonts = game_.GetFonts();
    pictures_.Attach(dungeon_.GetResources(), fonts);
    SetActorPictures(&pictures_);
    SetJudgementCanvas(&judgementCanvas_);
    queuedActions_ = std::make_unique<QueuedActions>(actions, events_.get());
    // The counter is kept as a member because the queued actions receive only a pointer to it.
    shopCounter_ = std::make_unique<CShopCounter>(population_->GetShop(), *dungeon_.GetMap());
    queuedActions_->SetShopCounter(shopCounter_.get());
    actorActions_ = std::make_unique<QueuedActorActions>(actions, events_.get());
    SetActorActions(actorActions_.get());
    // The same object serves as actor actions, level changes and detonations, so all three
    // registrations must be cleared before it is destroyed.
    InstallLevelChanges(actorActions_.get());
    InstallDetonations(actorActions_.get());
    SetDeathRun(&deathRun_);
    SetJoinRun(&joinRun_);
    BehaviorServices behavior;
    behavior.objects = dungeon_.GetObjects();
    behavior.actions = queuedActions_.get();
    behavior.keys = game_.GetVirtualKeys();
    behavior.dashSkewSwap = game_.GetSettings().iDashSkewSwap;
    behavior.menus = dungeon_.GetMenus();
    behavior.panel = dungeon_.GetMenus();
    behavior.run = &playerRun_;
    behavior.rooms = &roomStage_;
    behavior.ownedEffects = &ownedEffects_;
    // Opened only after the fields are filled and the queued actions exist, since behaviors find
    // their services through this scope.
    behaviorServices_ = std::make_unique<ScopedBehaviorServices>(behavior);
    CommandServices commands;
    commands.actors = &commandActors_;
    commands.effects = &commandEffects_;
    commands.camera = &dungeon_.GetCamera();
    commands.audio = game_.GetAudio();
    commands.fade = &game_.GetFade();
    commands.log = &game_.GetMessageLog();
    commands.map = dungeon_.GetMap();
    commands.voiceVolume = game_.GetSettings().voiceVolume;
    // Without presentations no cut-in seam is made and the command field keeps its default. The
    // seam is a member so that the pointer stays valid after this function returns.
    if (DungeonPresentations* presentations = dungeon_.GetPresentations()) {
        cutIns_ = std::make_unique<CCutInCommandSeam>(presentations->GetCutIns());
        commands.cutIns = cutIns_.get();
    }
    commandServices_ = std::make_unique<ScopedCommandServices>(commands);
}
