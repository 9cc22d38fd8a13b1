#include "dungeon/Dungeon.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/GameManager.h"
#include "dungeon/MapPainter.h"
#include "script/EnumRegistration.h"
#include "script/enums/DrawEnums.h"

namespace {

constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 720;
constexpr float kCameraSpring = 10;
constexpr float kCameraVelocity = 1;
constexpr float kCameraLift = 75;
constexpr float kRevealSeconds = 0.5f;
constexpr float kCellPixels = 100;
constexpr std::uint16_t kTutorial = 1;
constexpr std::uint32_t kLastRetiringVersion = 2;

// Partners that left the game with save format version 3, and those that left everywhere but the
// tutorial.
constexpr std::array<std::int16_t, 5> kRetiredPartners = {40, 87, 52, 22, 15};
constexpr std::array<std::int16_t, 14> kRetiredOutsideTutorial = {84, 85, 86, 27, 55, 57, 72,
                                                                  88, 89, 90, 36, 38, 49, 26};

// The floor-begin steps.
enum FloorBeginStep : std::uint32_t { kBuild = 0, kReveal = 1, kNoFloor = 2 };

void RemoveActorType(GameData& progress, std::int16_t type) {
    progress.RemoveActorEntry(type);
    std::erase(progress.partyTypes, static_cast<std::uint16_t>(type));
}

}  // namespace

CDungeon::CDungeon(CGameManager& game) : game_(game) {}

CDungeon::~CDungeon() {
    Terminate();
}

bool CDungeon::Init() {
    record_ = DungeonStatistics{};
    scripts_ = std::make_unique<ScriptManager>();
    Talos::Graphics::ITextureMaker* maker = game_.GetTextureMaker();
    if (maker == nullptr || game_.GetRenderQueue() == nullptr || !scripts_->Open() ||
        !scripts_->OpenTableLibrary()) {
        return false;
    }
    RegisterDungeonLuaEnums(scripts_->GetState());
    resources_ = std::make_unique<DungeonResources>(*scripts_, game_.GetRandom(), *maker);
    camera_ = CDungeonCamera{};
    camera_.SetViewSize(kViewWidth, kViewHeight);
    camera_.SetSpring(kCameraSpring, kCameraVelocity);
    // The visit's floors hold no objects: the map is never asked about actors, items or features.
    MapServices services;
    services.random = &game_.GetRandom();
    services.camera = &camera_;
    services.run = this;
    map_ = std::make_unique<CDungeonMap>(services);
    painter_ = std::make_unique<CMapPainter>(*game_.GetRenderQueue(), *game_.GetRenderer()->GetSpriteDraw(),
                                             camera_, *resources_);
    presentations_ = std::make_unique<DungeonPresentations>(*maker, *resources_);
    logDisplay_ = std::make_unique<LogDisplay>(game_.GetMessageLog().GetOnScreen(), game_.GetSettings());
    game_.GetMessageLog().AttachDisplay(logDisplay_.get());
    menus_ = std::make_unique<DungeonMenus>(game_, *this, *resources_);
    phase_ = kFloorBegin;
    previousPhase_ = -1;
    step_ = kBuild;
    floorReady_ = false;
    return true;
}

bool CDungeon::SetupDungeon() {
    record_.dungeon_index = game_.GetProgress().head.dungeon_index;
    // The visit reads no route records, so no route is played alone.
    const RunPlayer player{game_.GetProgress().head.player_type, false};
    if (!resources_->LoadDungeonPackage(record_.dungeon_index, player)) {
        return false;
    }
    map_->CreateGenerators(resources_->GetPackage());
    firstRouteIndex_ = ReadFirstRouteIndex(*scripts_);
    presentations_->GetBanner().Build(BannerContext());
    menus_->Setup(nullptr);
    game_.GetMessageLog().SetDrawContext(game_.GetSpriteSink(),
                                         resources_->GetSlot(DungeonResources::kLogIconSlot));
    game_.GetFade().Start(ScreenFade::kCovered, 0, 0, 0, 0);
    return true;
}

void CDungeon::UpgradeSaveData(std::uint32_t version) {
    if (version == 0 || version > kLastRetiringVersion) {
        return;
    }
    GameData& progress = game_.GetProgress();
    for (const std::int16_t type : kRetiredPartners) {
        RemoveActorType(progress, type);
    }
    if (record_.dungeon_index != kTutorial) {
        for (const std::int16_t type : kRetiredOutsideTutorial) {
            RemoveActorType(progress, type);
        }
    }
}

void CDungeon::Update(float dt) {
    const float scaled = dt * game_.GetSettings().gameSpeed;
    const std::int32_t next = RunPhase(phase_ == kFloorPlay ? scaled : dt);
    if (next >= 0) {
        previousPhase_ = phase_;
        phase_ = next;
        step_ = 0;
    }
    if (!floorReady_) {
        return;
    }
    if (phase_ != kLeave) {
        CountPlayTime(dt);
    }
    menus_->Update(dt);
    logDisplay_->Update(scaled);
    presentations_->Update(dt, scaled);
    if (AnimationSystem* animation = game_.GetAnimation()) {
        animation->UpdateClips(scaled);
    }
    camera_.Update(scaled);
    map_->UpdateSight(scaled);
}

Talos::Graphics::FloorBannerContext CDungeon::BannerContext() const {
    Talos::Graphics::FloorBannerContext context;
    context.dungeonIndex = record_.dungeon_index;
    context.firstRouteIndex = firstRouteIndex_;
    context.floorIndex = record_.floor_index;
    context.zoneId = resources_->GetPackage().GetFloorDesc().zoneId;
    context.playerType = game_.GetProgress().head.player_type;
    return context;
}

std::int32_t CDungeon::RunPhase(float) {
    return phase_ == kFloorBegin ? FloorBegin() : -1;
}

std::int32_t CDungeon::FloorBegin() {
    const ScreenFade& fade = game_.GetFade();
    const bool fadeAtRest = fade.IsClear() || fade.IsCovered();
    switch (step_) {
        case kBuild:
            if (!fadeAtRest) {
                return -1;
            }
            if (!BuildFloor()) {
                step_ = kNoFloor;
                return -1;
            }
            game_.GetFrameTimer().Reset();
            floorReady_ = true;
            presentations_->GetBanner().Start(BannerContext());
            game_.GetFade().Start(ScreenFade::kFadingIn, kRevealSeconds, 0, 0, 0);
            step_ = kReveal;
            return -1;
        case kReveal:
            if (!fadeAtRest) {
                return -1;
            }
            gameFlags_ = 0;
            menus_->BindPlayer();
            menus_->ShowGuideSet(MenuManager::kGuideSetPlay);
            return kFloorPlay;
        default:
            return -1;
    }
}

bool CDungeon::BuildFloor() {
    DungeonPackage& package = resources_->GetPackage();
    if (!package.LoadFloorScript(record_.floor_index) || !map_->Build()) {
        std::fprintf(stderr, "floor %d of dungeon %d cannot be built\n", record_.floor_index + 1,
                     record_.dungeon_index);
        return false;
    }
    if (!resources_->AcquireFloorMapChips()) {
        std::fprintf(stderr, "the map chips of floor %d of dungeon %d are missing\n", record_.floor_index + 1,
                     record_.dungeon_index);
    }
    FocusCameraOnStart();
    return true;
}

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

void CDungeon::Draw() {
    if (!floorReady_) {
        return;
    }
    map_->Draw(*painter_);
    game_.GetRenderQueue()->Push(eDrawPriority::HeadupDisplay, [this] { DrawInterface(); });
    presentations_->Draw(*game_.GetRenderQueue(), *game_.GetRenderer()->GetSpriteDraw());
    if (AnimationSystem* animation = game_.GetAnimation()) {
        animation->DrawClips(*game_.GetRenderQueue(), *game_.GetRenderer()->GetSpriteDraw());
    }
}

void CDungeon::DrawInterface() const {
    if (phase_ != kFloorPlay && phase_ != kLeave) {
        return;
    }
    menus_->DrawStatusPanel();
    if (!menus_->DrawMenus()) {
        logDisplay_->Draw();
        menus_->DrawFaces();
    }
    menus_->DrawGuideBar();
}

void CDungeon::Terminate() {
    if (scripts_ == nullptr) {
        return;
    }
    LogWindow& log = game_.GetMessageLog();
    log.AttachDisplay(nullptr);
    log.SetDrawContext(game_.GetSpriteSink(), nullptr);
    menus_.reset();
    logDisplay_.reset();
    presentations_.reset();
    painter_.reset();
    map_.reset();
    resources_.reset();
    scripts_.reset();
    record_ = DungeonStatistics{};
    floorReady_ = false;
}

void CDungeon::OnDeviceLost() {
    if (resources_ != nullptr) {
        resources_->ReleaseAllTextures();
        presentations_->ReleaseAllTextures();
    }
}

void CDungeon::OnDeviceReset() {
    if (resources_ == nullptr) {
        return;
    }
    resources_->ReloadAll();
    presentations_->ReloadAll();
    game_.GetMessageLog().SetDrawContext(game_.GetSpriteSink(),
                                         resources_->GetSlot(DungeonResources::kLogIconSlot));
}

int CDungeon::GetMinimapPosition() const {
    return game_.GetSettings().minimapPosition;
}

void CDungeon::AddShopDebt(int amount) {
    record_.run_amount += static_cast<std::uint32_t>(amount);
}
