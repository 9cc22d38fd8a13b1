/*
 * Builds, runs and tears down one dungeon visit. Init creates the parts in dependency order,
 * SetupDungeon or LoadSuspendSave then fills them, and Terminate takes them apart again. Each
 * frame Update lets the floor cycle act first, and the cycle reaches back through run_ to floor
 * steps such as LoadFloorScript, BuildFloor and ClearFloor. The run record is the shared state:
 * its dungeon index selects the route, and its floor index selects the script and the banner. Many
 * parts hold plain pointers to one another, so the order of creation and release matters.
 */
#include "dungeon/Dungeon.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "dungeon/GameServices.h"
#include "dungeon/MapPainter.h"
#include "dungeon/population/FloorPopulation.h"
#include "dungeon/run/LoadingScreen.h"
#include "dungeon/run/PartyCarry.h"
#include "dungeon/script/DungeonCommand.h"
#include "dungeon/script/objects/GameObjCommand.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "media/AudioSystem.h"
#include "persist/CarryOver.h"
#include "persist/Serializer.h"
#include "script/AnimationSystem.h"
#include "script/EnumRegistration.h"
#include "script/ScriptPackage.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DrawEnums.h"
#include "script/enums/ItemEnums.h"
#include "talos/FileArchiver/ResourceArchives.h"

namespace {

constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 720;
constexpr float kCameraSpring = 10;
constexpr float kCameraVelocity = 1;
constexpr float kCameraLift = 75;
constexpr float kCellPixels = 100;
constexpr std::uint16_t kTutorial = 1;
constexpr std::uint32_t kLastRetiringVersion = 2;

// Partners that left the game with save format version 3, and those that left everywhere but the
// tutorial.
constexpr std::array<std::int16_t, 5> kRetiredPartners = {40, 87, 52, 22, 15};
constexpr std::array<std::int16_t, 14> kRetiredOutsideTutorial = {84, 85, 86, 27, 55, 57, 72,
                                                                  88, 89, 90, 36, 38, 49, 26};

// The party list stores unsigned types, hence the cast; repeated entries of the type all go.
void RemoveActorType(GameData& progress, std::int16_t type) {
    progress.RemoveActorEntry(type);
    std::erase(progress.partyTypes, static_cast<std::uint16_t>(type));
}

}  // namespace

CDungeon::CDungeon(IGameServices& game) : game_(game) {}

CDungeon::~CDungeon() {
    Terminate();
}

// A false return may leave parts behind. Once OpenScripts has made the script manager, Terminate
// clears them; before that the only failing exit comes ahead of any building.
bool CDungeon::Init() {
    record_ = DungeonStatistics{};
    Talos::Graphics::ITextureMaker* maker = game_.GetTextureMaker();
    if (maker == nullptr || game_.GetRenderQueue() == nullptr) {
        return false;
    }
    camera_ = CDungeonCamera{};
    camera_.SetViewSize(kViewWidth, kViewHeight);
    camera_.SetSpring(kCameraSpring, kCameraVelocity);
    // The map, the objects and the adapters must exist before the spells take the map and
    // OpenScripts builds its world from references to all three.
    BuildFloorObjects();
    CreateSpellAttackSet(spells_);
    spells_.SetMap(map_.get());
    InstallSpellAttackSet(&spells_);
    if (!OpenScripts()) {
        return false;
    }
    resources_ = std::make_unique<DungeonResources>(*scripts_, game_.GetRandom(), *maker);
    painter_ = std::make_unique<CMapPainter>(*game_.GetRenderQueue(), *game_.GetRenderer()->GetSpriteDraw(),
                                             camera_, *resources_,
                                             dynamic_cast<Talos::Graphics::TaRenderer*>(game_.GetRenderer()));
    objectPainter_ = std::make_unique<CObjectPainter>(
        *game_.GetRenderQueue(), dynamic_cast<Talos::Graphics::TaRenderer*>(game_.GetRenderer()), camera_,
        *map_, *this);
    // The audio system is asked for at each sound, so a game without one just stays silent.
    presentations_ = std::make_unique<DungeonPresentations>(*maker, *resources_, record_, [this](int se) {
        if (AudioSystem* audio = game_.GetAudio()) {
            audio->PlaySe(se);
        }
    });
    logDisplay_ = std::make_unique<LogDisplay>(game_.GetMessageLog().GetOnScreen(), game_.GetSettings());
    game_.GetMessageLog().AttachDisplay(logDisplay_.get());
    menus_ = std::make_unique<DungeonMenus>(game_, *this, *resources_);
    auto* renderer = dynamic_cast<Talos::Graphics::TaRenderer*>(game_.GetRenderer());
    storyTransition_ = std::make_unique<AdvRendererTransition>(renderer);
    story_ = std::make_unique<CAdvPlayer>(*menus_, menus_->GetConfigServices(), game_.GetFade(),
                                          storyTransition_.get(), renderer);
    story_->SetMovieSource(&storyMovies_);
    // OpenScripts has set advCommand_ by now; the script manager owns the command set, and
    // Terminate unhooks the player from it before the player is freed.
    advCommand_->SetPlayer(story_.get());
    run_.SetStoryPlayer(story_.get());
    adapters_->Attach(actions_);
    run_.SetPopulation(adapters_->GetFloorSteps());
    return true;
}

// The adapters come first because the object manager takes its classes and textures from them. The
// map needs the object manager in its services, while the object manager needs the map's cells, so
// Init hands those over once the map exists.
void CDungeon::BuildFloorObjects() {
    adapters_ = std::make_unique<VisitAdapters>(game_, *this);
    objects_ = std::make_unique<CGameObjManager>(adapters_->Classes(), adapters_->Textures());
    MapServices services;
    adapters_->FillMapServices(services);
    services.random = &game_.GetRandom();
    services.objects = objects_.get();
    services.camera = &camera_;
    services.run = this;
    map_ = std::make_unique<CDungeonMap>(services);
    objects_->Init(&map_->GetCells());
    actions_.SetMap(map_.get());
    messages_ = std::make_unique<DelayedMessageQueue>(*objects_);
    // The turn manager works on the objects, the queue, the messages and the cycle's flags word,
    // so it is made after them and released before the messages and objects.
    turnManager_ =
        std::make_unique<TurnManager>(*objects_, actions_, messages_.get(), cycle_.GetGameFlagsWord());
    turns_ = std::make_unique<RunTurns>(*turnManager_);
    run_.SetTurns(turns_.get());
}

// Stops at the first command set, or opening step, that fails. An unreadable route table is only
// reported, and the visit goes on without route rules.
bool CDungeon::OpenScripts() {
    scripts_ = std::make_unique<ScriptManager>();
    const DungeonScriptWorld world{
        scriptRun_, *map_, *objects_, game_.GetProgress(), adapters_->GetScriptParty(), scriptItems_};
    auto advCommand = std::make_unique<AdvCommand>();
    // The plain pointer is taken before ownership moves to the script manager; afterwards the
    // local one is empty.
    advCommand_ = advCommand.get();
    if (!scripts_->AddCommand(std::make_unique<DungeonCommand>(world)) ||
        !scripts_->AddCommand(std::make_unique<GameObjCommand>(*objects_)) ||
        !scripts_->AddCommand(std::move(advCommand)) || !scripts_->Open() || !scripts_->OpenTableLibrary()) {
        return false;
    }
    RegisterDungeonLuaEnums(scripts_->GetState());
    if (!routes_.Open() || !routes_.Load(*scripts_)) {
        std::fprintf(stderr,
                     "the route table cannot be read: the routes have no rules, no floor banner is shown\n");
    }
    return true;
}

// The order carries data forward: the dungeon index makes GetRouteDesc work, the refreshed floor
// counts limit the start floor, and the loaded package feeds the generators and the banner.
bool CDungeon::SetupDungeon() {
    record_.dungeon_index = game_.GetProgress().head.dungeon_index;
    routes_.RefreshFloorCounts([this](int flag) { return game_.GetProgress().IsGlobalFlagSet(flag); });
    TakeStartFloor();
    const RouteDesc* route = GetRouteDesc();
    const RunPlayer player{game_.GetProgress().head.player_type, route != nullptr && route->solo};
    if (!resources_->LoadDungeonPackage(record_.dungeon_index, player)) {
        return false;
    }
    map_->CreateGenerators(resources_->GetPackage());
    firstRouteIndex_ = routes_.Count() > 0 ? routes_.GetBeginId() : kNoRoute;
    presentations_->GetBanner().Build(BannerContext());
    menus_->Setup(&actions_);
    SetupStory();
    game_.GetMessageLog().SetDrawContext(game_.GetSpriteSink(),
                                         resources_->GetSlot(DungeonResources::kLogIconSlot));
    game_.GetFade().Start(ScreenFade::kCovered, 0, 0, 0, 0);
    return true;
}

void CDungeon::TakeStartFloor() {
    // The request is zeroed as it is read, so an early return below cannot leave it for a later
    // visit. Zero means no request, so the first floor cannot be asked for by its index.
    const int start = std::exchange(CarryOver::Instance().startFloorIndex, std::uint16_t{0});
    const RouteDesc* route = GetRouteDesc();
    if (start == 0 || record_.dungeon_index == 0 || route == nullptr) {
        return;
    }
    // Floor indexes start at 0: with 20 floors a request for 30 becomes 19. A count of 0 or less
    // is treated as one floor, which gives index 0.
    const int lastFloor = std::max<int>(route->currentFloorCount, 1) - 1;
    record_.floor_index = static_cast<std::uint16_t>(std::min(start, lastFloor));
    record_.max_floor = record_.floor_index;
}

// Nothing here stops the visit: missing fonts, pictures or common scripts are each reported and
// the set-up goes on.
void CDungeon::SetupStory() {
    story_->SetWindowSkin(resources_->GetSlot(DungeonResources::kWindowSkinSlot));
    // The player is set up whole but never made Ready (CAdvPlayer::MakeReady): in play it refuses
    // every scene, so the recollection only sounds and restarts the music, and talks and script
    // events finish at once. Its update stays fed by the floor's frame while a scene runs.
    if (!story_->SetUp(game_.GetFonts())) {
        std::fprintf(stderr, "the story player has no fonts: its text views stay empty\n");
    }
    // The archive is opened only while slot 0 is empty, so pictures already in place are not
    // replaced.
    if (story_->GetSlot(0) == nullptr) {
        auto pictures = Talos::FileArchiver::OpenNestedArchive(
            Talos::FileArchiver::MakeMemberCode(1, "adventure.cat"), Talos::FileArchiver::kGameArchiveKey);
        if (pictures == nullptr) {
            std::fprintf(stderr, "adventure.cat cannot be opened: the story scenes show no pictures\n");
        }
        story_->SetPictures(std::move(pictures), game_.GetTextureMaker());
    }
    Talos::FileArchiver::TaArchiveManager package;
    if (!OpenScriptPackage(package, "adv_common.spk") || !RunScriptPackageEntry(*scripts_, package, 0)) {
        std::fprintf(stderr, "adv_common.spk does not run: its scenes do not play\n");
    }
}

void CDungeon::UpgradeSaveData(std::uint32_t version) {
    GameData& progress = game_.GetProgress();
    const auto unknown = [](std::uint16_t type) { return type >= eActorType::MaxActor; };
    // The sum makes both lists get cleaned; joining the two calls with a logical or would skip the
    // placement list whenever the party list had lost an entry.
    if (std::erase_if(progress.partyTypes, unknown) + std::erase_if(progress.placementTypes, unknown) > 0) {
        std::fprintf(stderr,
                     "the progress save names actor types the game does not have: they left the party\n");
    }
    // Only versions 1 and 2 go on to lose partners; 0 stands for no save read.
    if (version == 0 || version > kLastRetiringVersion) {
        return;
    }
    for (const std::int16_t type : kRetiredPartners) {
        RemoveActorType(progress, type);
    }
    // This reads the run record's index, not the progress record's, so the result depends on the
    // record having been given its dungeon before the call.
    if (record_.dungeon_index != kTutorial) {
        for (const std::int16_t type : kRetiredOutsideTutorial) {
            RemoveActorType(progress, type);
        }
    }
}

// Everything a former run could leave is emptied before reading, so the sections fill a clean
// visit. On failure the half-read state is emptied the same way.
bool CDungeon::LoadSuspendSave(Deserializer& body) {
    CarryOver::Instance().Reset();
    GetPartyCarry().ClearSnapshots();
    record_ = DungeonStatistics{};
    ClearFloor(false);
    CDungeonItemManager& items = *GetDungeonItemManager();
    SuspendSections sections = GetSuspendSections();
    // The purge is handed over as a hook for the reader to call, rather than being run here after
    // the read.
    sections.afterRead = [&items] { items.PurgeOrphans(); };
    GameData& progress = game_.GetProgress();
    // The range check runs only when the sections were read, since it judges the values they put
    // into the record.
    if (!ReadSuspendSections(body, sections) || !IsRecordInRange()) {
        std::fprintf(stderr, "the suspend save is corrupt: the run starts at the base\n");
        DiscardSuspendedRun();
        return false;
    }
    record_.dungeon_index = progress.head.dungeon_index;
    GameData::AddToCounter(record_.load_count, 1);
    // A run still marked as in progress is counted as an irregular load; the mark is then taken
    // off, so it counts again only after being set anew.
    if (progress.IsRunInProgress()) {
        GameData::AddToCounter(record_.illegal_load_count, 1);
        progress.SetRunInProgress(false);
    }
    return true;
}

// The progress record names the dungeon here because the run record's index is copied from it only
// after this check. The larger of the two floor counts is the limit, whichever is current: with
// counts 20 and 50, index 49 passes and 50 is refused.
bool CDungeon::IsRecordInRange() const {
    const RouteDesc* route = routes_.Find(game_.GetProgress().head.dungeon_index);
    if (route == nullptr) {
        return false;
    }
    const int floorCount = std::max<int>({route->floorCounts[0], route->floorCounts[1], 1});
    return record_.floor_index < floorCount && record_.max_floor < floorCount;
}

// Dungeon index 0 is the base. The items are cleared apart from the floor because ClearFloor only
// ends the floor for them.
void CDungeon::DiscardSuspendedRun() {
    ClearFloor(false);
    GetDungeonItemManager()->Clear();
    record_ = DungeonStatistics{};
    game_.GetProgress().head.dungeon_index = 0;
}

// The sections point into this visit's own members, so they must not be used after Terminate.
SuspendSections CDungeon::GetSuspendSections() {
    SuspendSections sections;
    sections.statistics = &record_;
    sections.items = GetDungeonItemManager();
    sections.objects = objects_.get();
    sections.map = map_.get();
    return sections;
}

// Bit n of the route's mask leaves category n unidentified. A mask of 6 (bits 1 and 2) keeps
// categories 1 and 2 hidden and identifies all the others. The shift relies on there being no more
// than 32 categories.
void CDungeon::PrepareItemFilter() {
    CDungeonItemManager& items = *GetDungeonItemManager();
    const RouteDesc* route = GetRouteDesc();
    const std::uint32_t hidden = route != nullptr ? route->unidentifiedItems : 0;
    if (hidden == 0) {
        items.ResetIdentification();
        return;
    }
    items.Identification().NewTable();
    for (int category = 0; category < eItemCategory::MaxItem; ++category) {
        if ((hidden & (1u << category)) == 0) {
            items.IdentifyCategory(category);
        }
    }
}

// Replaces the floor steps that Init took from the adapters; GetPopulation still returns the
// visit's own population.
void CDungeon::SetFloorPopulation(IFloorPopulation* population) {
    run_.SetPopulation(population);
}

bool CDungeon::RouteForbidsCorridors() const {
    const RouteDesc* route = GetRouteDesc();
    return route != nullptr && route->noCorridors;
}

// Two times run side by side: at game speed 2 a dt of 0.016 moves objects and camera by 0.032,
// while menus and play time keep 0.016. Textures and unused pictures are handled even before the
// floor is ready, so loading goes on.
void CDungeon::Update(float dt) {
    const float scaled = dt * game_.GetSettings().gameSpeed;
    cycle_.Update(dt, scaled);
    adapters_->UpdateTextures(cycle_.IsFloorReady());
    resources_->ReleaseUnaskedPictures(dt);
    // Asked again after the cycle's update, which may have ended the floor or made it ready in
    // this same frame.
    if (!cycle_.IsFloorReady()) {
        return;
    }
    if (cycle_.GetPhase() != kLeave) {
        CountPlayTime(dt);
    }
    // A running scene freezes the menus, objects and camera below, but the play time above still
    // counts.
    if (IsSceneRunning()) {
        return;  // the floor's cycle fed the scene its frame
    }
    menus_->Update(dt);
    logDisplay_->Update(scaled);
    presentations_->Update(dt, scaled);
    if (AnimationSystem* animation = game_.GetAnimation()) {
        animation->UpdateClips(scaled);
    }
    // The camera and the sight overlay come after the objects have taken this frame's step.
    objects_->Update(scaled);
    camera_.Update(scaled);
    map_->UpdateSight(scaled);
}

// The zone is read from the package's current floor description, so the package must be loaded
// before this is called.
Talos::Graphics::FloorBannerContext CDungeon::BannerContext() const {
    Talos::Graphics::FloorBannerContext context;
    context.dungeonIndex = record_.dungeon_index;
    context.firstRouteIndex = firstRouteIndex_;
    context.floorIndex = record_.floor_index;
    context.zoneId = resources_->GetPackage().GetFloorDesc().zoneId;
    context.playerType = game_.GetProgress().head.player_type;
    return context;
}

bool CDungeon::LoadFloorScript() {
    if (!resources_->GetPackage().LoadFloorScript(record_.floor_index)) {
        std::fprintf(
            stderr,
            "the script of floor %d of dungeon %d does not load: the earlier floors' functions stay\n",
            record_.floor_index + 1, record_.dungeon_index);
        return false;
    }
    // Missing map chips are reported but do not fail the step; only a script that does not load
    // returns false.
    if (!resources_->AcquireFloorMapChips()) {
        std::fprintf(stderr, "the map chips of floor %d of dungeon %d are missing: %s\n",
                     record_.floor_index + 1, record_.dungeon_index,
                     resources_->DescribeFloorMapChips().c_str());
    }
    return true;
}

eFloorBuild CDungeon::BuildFloor() {
    // Must be asked before Build, which may fill the cells itself. Cells already present come from
    // a suspend save, so a false Build then means the floor was kept, and with no cells it means
    // failure.
    const bool resumed = !map_->GetCells().Cells().empty();
    if (map_->Build()) {
        return eFloorBuild::Fresh;
    }
    if (resumed) {
        return eFloorBuild::Resumed;
    }
    std::fprintf(stderr, "floor %d of dungeon %d cannot be built\n", record_.floor_index + 1,
                 record_.dungeon_index);
    return eFloorBuild::Failed;
}

void CDungeon::StopCamera() {
    camera_.SetFollowed(nullptr);
}

void CDungeon::StartFloorBanner() {
    presentations_->GetBanner().Start(BannerContext());
}

// References go first, then the objects, then the queued commands with the graveyard, so that no
// command outlives the object it points to. With keepParty the map's player and party list stay,
// matching the actors the object manager keeps.
void CDungeon::ClearFloor(bool keepParty) {
    if (!keepParty) {
        // The party's actors leave with the other objects: the map keeps no reference to them.
        map_->SetPlayer(nullptr);
        map_->MutableParty().clear();
    }
    objects_->Clear(keepParty);
    ClearActionsAndFlushGraveyard(actions_, *objects_, messages_.get());
    messages_->Clear();
    map_->Clear();
    GetDungeonItemManager()->EndFloor();
    record_.run_amount = 0;
    record_.floor_turns = 0;
    record_.floor_flags = 0;
    // Music and monster house row return to the value a new record has, which need not be 0.
    record_.floor_music = DungeonStatistics{}.floor_music;
    record_.monster_house_row = DungeonStatistics{}.monster_house_row;
    // The presentations may not have been built yet; the resources used just below must have been.
    if (presentations_ != nullptr) {
        presentations_->GetDungeonEffect().Stop();
    }
    resources_->ReleaseFloorMapChips();
    cycle_.MarkFloorCleared();
}

// The start cell's centre in pixels: cell 3 gives 3 * 100 + 50 = 350. Target and position are set
// to the same point, so the camera has no distance to travel.
void CDungeon::FocusCameraOnStart() {
    const FloorDesc& floor = resources_->GetPackage().GetFloorDesc();
    const float x = static_cast<float>(floor.playerX) * kCellPixels + kCellPixels / 2;
    const float y = static_cast<float>(floor.playerY) * kCellPixels + kCellPixels / 2;
    camera_.SetViewSize(kViewWidth, kViewHeight);
    camera_.SetMode(CDungeonCamera::eMode::Follow);
    camera_.SetFollowed(nullptr);
    camera_.SetSmooth(true);
    camera_.SetLift(kCameraLift);
    camera_.SetTargetPoint(x, y);
    camera_.Reset(x, y);
}

// Whole seconds are booked and the rest is carried over: two updates of 0.6 make 1.2, which books
// 1 and keeps 0.2. Without the carry, frames shorter than a second would never count.
void CDungeon::CountPlayTime(float dt) {
    playTimeFraction_ += dt;
    if (playTimeFraction_ < 1.0f) {
        return;
    }
    const auto seconds = static_cast<std::uint64_t>(playTimeFraction_);
    playTimeFraction_ -= static_cast<float>(seconds);
    GameData::AddPlayTime(game_.GetProgress().GetCurrentPlayerRecord().play_time, seconds);
    GameData::AddPlayTime(record_.play_time, seconds);
}

// The queued passes hold a pointer to this visit, so it must stay alive until the render queue has
// run them.
void CDungeon::Draw() {
    if (!cycle_.IsFloorReady()) {
        if (cycle_.GetPhase() == kFloorBegin) {
            game_.GetRenderQueue()->Push(eDrawPriority::HeadupDisplay, [this] { DrawLoading(); });
        }
        return;
    }
    map_->Draw(*painter_);
    objectPainter_->Queue(*objects_);
    game_.GetRenderQueue()->Push(eDrawPriority::HeadupDisplay, [this] { DrawInterface(); });
    presentations_->Draw(*game_.GetRenderQueue(), *game_.GetRenderer()->GetSpriteDraw(),
                         *game_.GetSpriteSink());
    if (AnimationSystem* animation = game_.GetAnimation()) {
        animation->DrawClips(*game_.GetRenderQueue(), *game_.GetRenderer()->GetSpriteDraw());
    }
    actions_.SubmitDraw();
}

void CDungeon::DrawLoading() const {
    const Talos::Graphics::TextureCacheEntry* image =
        resources_->GetSlot(DungeonResources::kLoadingScreenSlot);
    // Without a loaded picture nothing is drawn, and the floor goes on loading.
    if (const Talos::Graphics::TextureRef picture = image != nullptr ? image->TryGetTexture(0) : nullptr) {
        DrawLoadingScreen(*game_.GetSpriteSink(), *picture, cycle_.GetLoadingTurn(),
                          cycle_.GetLoadingSlowTurn());
    }
}

// A ready floor can still be in its begin phase, where the interface stays hidden. A scene takes
// the place of menus, log, faces and guide bar, but is drawn over the status panel.
void CDungeon::DrawInterface() const {
    if (cycle_.GetPhase() != kFloorPlay && cycle_.GetPhase() != kLeave) {
        return;
    }
    menus_->DrawStatusPanel();
    if (IsSceneRunning()) {
        Scene().Draw();
        return;
    }
    if (!menus_->DrawMenus()) {
        logDisplay_->Draw();
        menus_->DrawFaces();
    }
    menus_->DrawGuideBar();
}

// The script manager marks a visit as built: it is released near the end, so a second call, such
// as the destructor's after an explicit one, returns at once.
void CDungeon::Terminate() {
    if (scripts_ == nullptr) {
        return;
    }
    // The coroutine is let go while the script state it runs in still exists.
    run_.ReleaseFloorCoroutine();
    if (objects_ != nullptr) {
        objects_->Clear(false);
        ClearActionsAndFlushGraveyard(actions_, *objects_, messages_.get());
    }
    // The message log belongs to the game and outlives the visit, so it must drop the display and
    // the icon sheet before both are freed below.
    LogWindow& log = game_.GetMessageLog();
    log.AttachDisplay(nullptr);
    log.SetDrawContext(game_.GetSpriteSink(), nullptr);
    // The command set loses its pointer before the player goes. The player is freed ahead of the
    // transition and the menus because it was built on both.
    if (story_ != nullptr) {
        advCommand_->SetPlayer(nullptr);
        story_.reset();
        storyTransition_.reset();
    }
    menus_.reset();
    logDisplay_.reset();
    presentations_.reset();
    painter_.reset();
    objectPainter_.reset();
    // Released from the user down to the used: run_ lets go of the turns, the turns refer to the
    // turn manager, and that refers to the messages and objects.
    run_.SetTurns(nullptr);
    turns_.reset();
    turnManager_.reset();
    messages_.reset();
    // Uninstalled only if it is still this visit's set, so a set installed by someone else since
    // then stays in force.
    if (GetSpellAttackSet() == &spells_) {
        InstallSpellAttackSet(nullptr);
    }
    spells_ = SpellAttackSet{};
    // The floor steps live in the adapters, so run_ must forget them first.
    run_.SetPopulation(nullptr);
    adapters_.reset();
    map_.reset();
    objects_.reset();
    // The resources were built on the script manager and so are released before it.
    resources_.reset();
    scripts_.reset();
    record_ = DungeonStatistics{};
    cycle_.MarkFloorCleared();
}

void CDungeon::OnDeviceLost() {
    // Init has no failing exit after it makes the resources, so their presence shows that the
    // objects, presentations and story player exist too.
    if (resources_ != nullptr) {
        objects_->ReleaseTextures();
        resources_->ReleaseAllTextures();
        presentations_->ReleaseAllTextures();
        Scene().OnDeviceLost();
    }
}

void CDungeon::OnDeviceReset() {
    if (resources_ == nullptr) {
        return;
    }
    // The dungeon's images are loaded again before the objects and presentations reload theirs,
    // and the log is given its icon sheet anew at the end.
    resources_->ReloadAll();
    objects_->ReloadTextures();
    presentations_->ReloadAll();
    Scene().OnDeviceReset();
    game_.GetMessageLog().SetDrawContext(game_.GetSpriteSink(),
                                         resources_->GetSlot(DungeonResources::kLogIconSlot));
}

int CDungeon::GetTimeLimitMinutes() const {
    const RouteDesc* route = GetRouteDesc();
    return route != nullptr ? std::max<int>(route->timeLimit, 0) : 0;
}

void CDungeon::SetSharesTactics(bool shared) {
    // The other party flags are kept; the cast brings the result of the bit operation, an int,
    // back to a byte.
    partyFlags_ =
        static_cast<std::uint8_t>(shared ? partyFlags_ | kSharedTactics : partyFlags_ & ~kSharedTactics);
}

int CDungeon::GetMinimapPosition() const {
    return game_.GetSettings().minimapPosition;
}

void CDungeon::ResetOnScreenLog() {
    // Before Init and after Terminate there is no display, and the call does nothing.
    if (logDisplay_ != nullptr) {
        logDisplay_->Reset();
    }
}

// Before Init there is no population and so no shop: the amount is dropped, not kept for later.
void CDungeon::AddShopDebt(int amount) {
    if (CFloorPopulation* population = GetPopulation()) {
        population->GetShop().AddDebt(amount);
    }
}
