/*
 * Brings the game up and takes it down through two tables of named steps, run in order. Init stops
 * at the first step that fails and keeps its name beside the file and reason noted by Fail;
 * Cleanup goes through its whole table. Later steps build on earlier ones: the renderer supplies
 * what the fonts need, the fonts go to the message log, and the game thread starts last and is
 * stopped first, since its frame loop uses nearly everything between. ReleaseDeviceResources and
 * ReloadFonts are the two halves of a device reset, and ApplySettings also serves single groups of
 * settings.
 */
#include "app/GameManager.h"

#include <cstdio>

#include "actor/ActorDatabase.h"
#include "app/DeviceChoice.h"
#include "app/GameInput.h"
#include "app/scenes/SceneFactory.h"
#include "dungeon/Dungeon.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemCatalogueLoader.h"
#include "item/model/ItemManagers.h"
#include "media/AudioSystem.h"
#include "media/MixerAudioDevice.h"
#include "persist/CarryOver.h"
#include "persist/SuspendGuard.h"
#include "platform/MessageBox.h"
#include "rules/items/ItemFamilies.h"
#include "rules/items/trap/TrapClasses.h"
#include "rules/landforms/LandformKinds.h"
#include "script/EnumRegistration.h"
#include "script/LuaCommand.h"
#include "script/ScriptManager.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/IO/Path.h"
#include "talos/InputSystem/InputSystem.h"
#include "talos/System/Singleton.h"
#include "talos/Worker/WorkerThreadPool.h"
#include "text/ProductTitle.h"
#include "ui/library/CharacterLibrary.h"

using namespace Talos::Graphics;

namespace {

constexpr std::uint32_t kFramesPerSecond = 60;
constexpr int kDataArchive = 5;
// The game draws at this fixed size whatever the window measures; the frame is fitted to the back
// buffer when it is presented.
constexpr TaViewport kCanvas{0, 0, 1280, 720};
constexpr char kShadersOff[] = "シェーダーが使用できないので、設定がOFFになりました。";
constexpr char kGraphicsFailed[] = "DirectGraphicsの初期化に失敗。";

// A member of a resource archive as the user finds it: the archive's full path and the member.
std::string MemberPath(int archive, const char* member) {
    return Talos::FileArchiver::DescribeMemberCode(
        Talos::FileArchiver::MakeMemberCode(static_cast<std::uint8_t>(archive), member));
}

void ShowMessage(const char* caption, const char* text, platform::MessageBoxIcon icon) {
    platform::MessageBoxRequest request;
    request.caption = caption;
    request.text = text;
    request.icon = icon;
    platform::ShowMessageBox(request);
}

}  // namespace

CGameManager::CGameManager() : clock_(Talos::System::singleton<Talos::Timer::TaSystemClock>::GetInstance()) {}

CGameManager::CGameManager(Talos::Timer::ITalosClock& clock) : clock_(&clock), frameTimer_(clock) {}

// Covers a manager whose Cleanup has not run. The thread is stopped first because it draws with
// the fonts and the renderer released after it.
CGameManager::~CGameManager() noexcept {
    StopGameThread();
    fonts_.Release();
    SafeRelease(renderer_);
    SafeRelease(graphics_);
}

// The order carries dependencies. The scene controller must exist before it gets its factory,
// graphics must be ready before ApplySettings loads the fonts, and the fonts before the message
// log takes them. ResetCarryOver has to precede RequestDungeonScene, or it would wipe the flag set
// there. The names end up in the failure report.
std::span<const CGameManager::StartupStep> CGameManager::StartupSteps() {
    static constexpr StartupStep kSteps[] = {
        {"OpenArchives", &CGameManager::OpenArchives},
        {"CreateSceneController", &CGameManager::CreateSceneController},
        {"SeedRandom", &CGameManager::SeedRandom},
        {"InitGraphics", &CGameManager::InitGraphics},
        {"InitInput", &CGameManager::InitInput},
        {"InitAudio", &CGameManager::InitAudio},
        {"LoadGameData", &CGameManager::LoadGameData},
        {"ApplySettings", &CGameManager::ApplyAllSettings},
        {"ResetCarryOver", &CGameManager::ResetCarryOver},
        {"SetFrameRate", &CGameManager::SetFrameRate},
        {"CreateSceneFactory", &CGameManager::CreateSceneFactory},
        {"RequestDungeonScene", &CGameManager::RequestDungeonScene},
        {"InitAnimationSystem", &CGameManager::InitAnimationSystem},
        {"InitMessageLog", &CGameManager::InitMessageLog},
        {"StartGameThread", &CGameManager::StartGameThread},
    };
    return kSteps;
}

// Users go before what they use: the game thread before everything, the scenes before the worker
// pool and the game data, the fonts before the graphics, and the archives last.
std::span<const CGameManager::CleanupStep> CGameManager::CleanupSteps() {
    static constexpr CleanupStep kSteps[] = {
        {"StopGameThread", &CGameManager::StopGameThread},
        {"DeleteAnimationSystem", &CGameManager::DeleteAnimationSystem},
        {"DeleteMessageLog", &CGameManager::DeleteMessageLog},
        {"TerminateScenes", &CGameManager::TerminateScenes},
        {"EndWorkerPool", &CGameManager::EndWorkerPool},
        {"ReleaseGameData", &CGameManager::ReleaseGameData},
        {"DestroyAudio", &CGameManager::DestroyAudio},
        {"DeleteVirtualKeys", &CGameManager::DeleteVirtualKeys},
        {"ReleaseFonts", &CGameManager::ReleaseFonts},
        {"ReleaseGraphics", &CGameManager::ReleaseGraphics},
        {"CloseArchives", &CGameManager::CloseArchives},
    };
    return kSteps;
}

// Belongs before Init: the frame timer is replaced by a new one, so a rate set earlier by
// SetFrameRate is lost with the old timer, and SeedRandom reads the clock during start-up.
void CGameManager::SetClock(Talos::Timer::ITalosClock& clock) {
    clock_ = &clock;
    frameTimer_ = Talos::Timer::TaFPSTimer(clock);
}

// After a failure the results of the steps already done stay in place until Cleanup or the
// destructor, and `started_` is not set.
bool CGameManager::Init(IGameHost& host) {
    host_ = &host;
    // Cleared so that a second attempt does not report the file or reason of the first.
    failure_ = {};
    for (const StartupStep& step : StartupSteps()) {
        if (!RunStartupStep(step)) {
            failure_.step = step.name;
            return false;
        }
    }
    started_ = true;
    return true;
}

void CGameManager::Cleanup() {
    for (const CleanupStep& step : CleanupSteps()) {
        RunCleanupStep(step);
    }
    started_ = false;
}

// Returns false in every case, so that a step can end in `condition || Fail(...)`: the reason is
// recorded only when the condition fails.
bool CGameManager::Fail(std::string file, std::string reason) {
    failure_.file = std::move(file);
    failure_.reason = std::move(reason);
    return false;
}

// Tells a package absent from the archive (a negative index from FindEntry) from one that is there
// but whose loading failed.
bool CGameManager::FailToLoadPackage(const Talos::FileArchiver::TaArchiveManager& archive,
                                     const char* package) {
    return Fail(MemberPath(kDataArchive, package),
                archive.FindEntry(package) < 0 ? "missing" : "its scripts do not load");
}

// Does not stop the start-up: images or scripts that fail are reported on standard error and the
// step still succeeds. Without a texture maker there are no animation images at all.
bool CGameManager::InitAnimationSystem() {
    if (textureMaker_ != nullptr) {
        animationImages_ = std::make_unique<Talos::Graphics::ImageResourceManager>(*textureMaker_);
        if (!animationImages_->OpenArchives()) {
            std::fprintf(stderr, "the animation images cannot be opened\n");
        }
        Talos::Graphics::ImageResourceManager::SetCurrent(animationImages_.get());
    }
    animation_ = std::make_unique<AnimationSystem>();
    if (!animation_->Init()) {
        std::fprintf(stderr, "the animation scripts cannot be started\n");
    }
    return true;
}

// The animation system goes while its images still exist, and the current-manager pointer is
// cleared before the manager it points to is destroyed.
void CGameManager::DeleteAnimationSystem() {
    animation_.reset();
    if (animationImages_ != nullptr) {
        Talos::Graphics::ImageResourceManager::SetCurrent(nullptr);
        animationImages_->Close();
        animationImages_.reset();
    }
}

bool CGameManager::OpenArchives() {
    Talos::FileArchiver::ResourceArchiveFailure failure;
    return Talos::FileArchiver::OpenResourceArchives(&failure) ||
           Fail(std::move(failure.path), std::move(failure.reason));
}

bool CGameManager::CreateSceneController() {
    sceneController_ = std::make_unique<Talos::SceneController::TaSceneController>();
    // Registers for OnSceneCreated, which restarts the frame timing after each new scene.
    sceneController_->AddListener(this);
    return true;
}

// The seed is the clock's time, so a clock handed in that reports a fixed time gives the same seed
// on every start.
bool CGameManager::SeedRandom() {
    random_.Seed(clock_->GetTime());
    return true;
}

ITalosGraphics* CGameManager::CreateGraphics() {
    return CreateTaGraphics(kTaGraphicsDrawingDevice);
}

// Chooses the back buffer first, then adds the shader requirements, creates the device and sets up
// the renderer. The texture maker and sprite sink made on the way are what LoadFonts passes on
// later.
bool CGameManager::InitGraphics() {
    SafeRelease(graphics_);
    graphics_ = CreateGraphics();
    const GameSetting& settings = GetSettings();
    DeviceParams params;
    if (graphics_ == nullptr) {
        return Fail({}, "no graphics system");
    }
    if (!ChooseDeviceParams(host_->GetGameWindow(), graphics_->GetDirect3D(), settings.fullscreen,
                            settings.screenWidth, settings.screenHeight, params)) {
        return Fail({}, "no display mode for " + std::to_string(settings.screenWidth) + " x " +
                            std::to_string(settings.screenHeight));
    }
    // Set after ChooseDeviceParams, which fills in only the window mode and the back-buffer size.
    params.requiredVertexShaderVersion = kVertexShader20;
    params.requiredPixelShaderVersion = kPixelShader20;
    if (!CreateDevice(params)) {
        return Fail({}, "the drawing device cannot be created");
    }
    if (TaFailed(graphics_->SetViewport(&kCanvas)) || !CreateRenderer()) {
        return Fail({}, "the renderer cannot be set up");
    }
    renderQueue_ = std::make_unique<TaRenderQueue>();
    return true;
}

// Tries twice: with the shader versions the caller asked for, then with none. Only when the second
// try works is the player told that shaders are off; when both fail an error box appears and the
// start-up ends. `params` keeps the zeroed versions after a fallback.
bool CGameManager::CreateDevice(DeviceParams& params) {
    if (!TaFailed(graphics_->CreateDevice(host_->GetGameWindow(), &params))) {
        return true;
    }
    params.requiredVertexShaderVersion = 0;
    params.requiredPixelShaderVersion = 0;
    if (!TaFailed(graphics_->CreateDevice(host_->GetGameWindow(), &params))) {
        ShowMessage(kProductTitle, kShadersOff, platform::MessageBoxIcon::Information);
        return true;
    }
    ShowMessage("Error", kGraphicsFailed, platform::MessageBoxIcon::Error);
    return false;
}

bool CGameManager::CreateRenderer() {
    // The renderer keeps its context value without using it; the game gives it none.
    if (TaFailed(graphics_->CreateRenderer(&renderer_, nullptr))) {
        return false;
    }
    // The texture maker needs the concrete class, so this cast relies on the graphics object
    // making a TaRenderer.
    auto& renderer = *static_cast<TaRenderer*>(renderer_);
    textureMaker_ = std::make_unique<TaRendererTextureMaker>(renderer);
    spriteSink_ = std::make_unique<TaRendererSpriteSink>(*renderer_->GetSpriteDraw());
    return true;
}

// ApplySettings binds the buttons later; here the virtual keys only get their devices.
bool CGameManager::InitInput() {
    keys_ = CreateGameInput();
    if (keys_ == nullptr) {
        return Fail({}, "the input devices (keyboard and game pad 0) cannot be opened");
    }
    input_ = Talos::InputSystem::TaInputSystem::GetInstance();
    // The callback holds a plain pointer to the virtual keys, so DeleteVirtualKeys has to withdraw
    // the services before it destroys them.
    LuaCommand::SetGameServices({&random_, [keys = keys_.get()] { keys->IgnoreUntilReleased(); }});
    return true;
}

bool CGameManager::InitAudio() {
    // An audio system that already exists is kept, and its banks are not opened a second time.
    if (audio_ == nullptr) {
        audio_ = std::make_unique<AudioSystem>(CreateAudioDevice());
        // Without its banks the game plays silently.
        audio_->OpenBanks();
        audio_->LoadSeTable();
    }
    return true;
}

// One script engine, local to this call, serves the item catalogue, the actor database and the
// character library. The enums are registered before any of the packages load, so that their
// scripts can use the names.
bool CGameManager::LoadGameData() {
    ScriptManager scripts;
    if (!scripts.Open()) {
        return Fail({}, "the script engine does not start");
    }
    RegisterGameDataLuaEnums(scripts.GetState());
    Talos::FileArchiver::TaArchiveManager* data = Talos::FileArchiver::GetResourceArchive(kDataArchive);
    // Checked here so that a closed archive is reported with its own path and not as a package
    // missing from it.
    if (data == nullptr || !data->IsOpen()) {
        return Fail(Talos::IO::GetFullPath(Talos::FileArchiver::ResourceFileName(kDataArchive)), "not open");
    }
    if (!LoadItemCatalogue(data, scripts)) {
        return FailToLoadPackage(*data, "item_desc.spk");
    }
    CreateItemServices();
    // Progress and rankings start empty, so loading the data again carries nothing over.
    progress_.Reset();
    rankings_.Clear();
    if (!ActorDatabase::Instance().Load(data, scripts)) {
        return FailToLoadPackage(*data, "actor.spk");
    }
    return CharacterLibrary::GetInstance().Load(data, scripts) || FailToLoadPackage(*data, "library.spk");
}

// Kind 0 reloads the fonts, 1 sets the volumes, 2 binds the keys, and -1 does all three in that
// order, stopping at the first failure. Missing audio or keys count as success, so in practice
// only the fonts can fail; an unknown kind returns false.
bool CGameManager::ApplySettings(int kind) {
    switch (kind) {
        case 0:
            return LoadFonts();
        case 1:
            if (audio_ != nullptr) {
                const GameSetting& settings = GetSettings();
                audio_->ApplyVolumes({settings.bgmVolume, settings.seVolume, settings.voiceVolume});
            }
            return true;
        case 2:
            if (keys_ != nullptr) {
                ApplyKeySettings(*keys_, GetSettings());
            }
            return true;
        case -1:
            return ApplySettings(0) && ApplySettings(1) && ApplySettings(2);
        default:
            return false;
    }
}

bool CGameManager::LoadFonts() {
    fonts_.Release();
    return fonts_.Load(GetSettings().fontTexType, textureMaker_.get(), spriteSink_.get()) ||
           Fail(MemberPath(GameFonts::kArchive, GameFonts::kCatalogue), fonts_.GetError());
}

bool CGameManager::ResetCarryOver() {
    CarryOver::Instance().Reset();
    return true;
}

bool CGameManager::SetFrameRate() {
    frameTimer_.SetFrameRate(kFramesPerSecond);
    return true;
}

bool CGameManager::CreateSceneFactory() {
    sceneController_->SetFactory(std::make_shared<CSceneFactory>(*this));
    return true;
}

bool CGameManager::RequestDungeonScene() {
    // The flag is set before the scene is requested, so the scene finds it no matter when it is
    // created.
    CarryOver::Instance().Set(CarryOver::kLoadSavesOnStart);
    sceneController_->ChangeScene(CSceneFactory::kDungeonScene);
    return true;
}

bool CGameManager::InitMessageLog() {
    return messageLog_.Init(fonts_.Get(), GetSettings()) || Fail({}, "the message log cannot be set up");
}

// The callback must be in place before Start, whose 0 means success. From here on Run works on the
// game thread with the members set up by the earlier steps.
bool CGameManager::StartGameThread() {
    gameThread_.SetRunCallback([this] { Run(); });
    return gameThread_.Start() == 0 || Fail({}, "the game thread does not start");
}

void CGameManager::StopGameThread() {
    // Without a handle no thread was started, as after a start-up that failed early, and there is
    // nothing to join.
    if (gameThread_.GetHandle() != nullptr) {
        gameThread_.StopAndJoin();
    }
}

void CGameManager::DeleteMessageLog() {
    messageLog_.GetOnScreen().Release();
    messageLog_.GetBacklog().Release();
}

// The scenes are ended while the controller is still there. Afterwards TopScene returns null and
// GetTopSceneId -1.
void CGameManager::TerminateScenes() {
    if (sceneController_ != nullptr) {
        sceneController_->TerminateAll();
        sceneController_.reset();
    }
}

// The worker pool the scenes' catalogues and the floor's pictures decode on (made again by the
// dungeon after the title scene ended the first) ends with its last user, not at the process's
// exit, where its threads would run into the static destruction.
void CGameManager::EndWorkerPool() {
    Talos::Worker::WorkerThreadPool::Destroy();
}

// The services capture this manager and look up `dungeon_` at each call, not now, so they can be
// made long before a dungeon exists. ReleaseGameData destroys the item managers while the manager
// is still alive.
void CGameManager::CreateItemServices() {
    RegisterItemFamilies();
    ItemServices services;
    services.random = &random_;
    services.progress = &progress_;
    services.log = [this](const std::string& line) { messageLog_.AddMessage(line); };
    // Without a dungeon the debt is dropped.
    services.addShopDebt = [this](int amount) {
        if (dungeon_ != nullptr) {
            dungeon_->AddShopDebt(amount);
        }
    };
    // Both the dungeon and its route may be absent; either way the answer is 0, as for the curse
    // rate below.
    services.unidentifiedCategories = [this]() -> std::uint32_t {
        const RouteDesc* route = dungeon_ != nullptr ? dungeon_->GetRouteDesc() : nullptr;
        return route != nullptr ? route->unidentifiedItems : 0;
    };
    services.curseRate = [this]() -> int {
        const RouteDesc* route = dungeon_ != nullptr ? dungeon_->GetRouteDesc() : nullptr;
        return route != nullptr ? route->curseRate : 0;
    };
    services.hiddenEnemyName = HiddenEnemyFullName;
    CreateItemManagers(services);
    RegisterLandformBehaviours();
    RegisterTrapClasses();
}

// Undoes LoadGameData's item part in reverse: the managers go before the catalogue they were
// created after.
void CGameManager::ReleaseGameData() {
    DestroyItemManagers();
    ReleaseItemCatalogue();
    progress_.Reset();
    rankings_.Clear();
}

void CGameManager::DestroyAudio() {
    audio_.reset();
}

void CGameManager::DeleteVirtualKeys() {
    LuaCommand::SetGameServices({});
    keys_.reset();
    input_ = nullptr;
}

void CGameManager::ReleaseFonts() {
    fonts_.Release();
}

// The sprite sink and texture maker hold references into the renderer, so they go before it, and
// the renderer is shut down before the device it draws with. Each part is checked for null, so a
// start-up that ended halfway can be cleaned up too.
void CGameManager::ReleaseGraphics() {
    renderQueue_.reset();
    spriteSink_.reset();
    textureMaker_.reset();
    if (renderer_ != nullptr) {
        renderer_->Shutdown();
        SafeRelease(renderer_);
    }
    if (graphics_ != nullptr) {
        graphics_->ReleaseDevice();
        SafeRelease(graphics_);
    }
}

void CGameManager::CloseArchives() {
    Talos::FileArchiver::CloseResourceArchives();
}

// First half of a device reset: the top scene, the font pages and the animation images let go of
// their device resources. The font catalogue stays open for the second half.
void CGameManager::ReleaseDeviceResources() {
    if (const auto scene = TopScene()) {
        scene->OnDeviceLost();
    }
    fonts_.ReleasePages();
    if (animationImages_ != nullptr) {
        animationImages_->ReleaseAllTextures();
    }
}

// Second half of a device reset. Fonts and animation images come back before the scene is told, so
// that OnDeviceReset can already use them.
void CGameManager::ReloadFonts() {
    fonts_.ReloadPages();
    if (animationImages_ != nullptr) {
        animationImages_->ReloadAll();
    }
    if (const auto scene = TopScene()) {
        scene->OnDeviceReset();
    }
    // Restarts the timing, so that the time spent reloading is not taken for one very long frame.
    frameTimer_.Reset();
}

// Creating a scene can take far longer than a frame; the restart keeps that time out of the next
// frame's delta.
void CGameManager::OnSceneCreated(const std::shared_ptr<Talos::SceneController::TaSceneBase>&) {
    frameTimer_.Reset();
}

// Null without a controller or a scene. The returned pointer shares ownership, so the scene stays
// alive while the caller works with it.
std::shared_ptr<Talos::SceneController::TaSceneBase> CGameManager::TopScene() const {
    if (sceneController_ == nullptr) {
        return nullptr;
    }
    const auto top = sceneController_->GetTopScene();
    return top != nullptr ? top->scene : nullptr;
}

int CGameManager::GetTopSceneId() const {
    const auto top = sceneController_ != nullptr ? sceneController_->GetTopScene() : nullptr;
    return top != nullptr ? top->id : -1;
}

// The key store is created at the first request and reused by later calls.
SaveContext CGameManager::GetSaveContext() {
    if (keyStore_ == nullptr) {
        keyStore_ = platform::CreateUserKeyStore(kUserKeyStoreFile);
    }
    return {progress_, random_, *keyStore_};
}
