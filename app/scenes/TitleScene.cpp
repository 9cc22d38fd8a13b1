/*
 * Runs the title as a state machine: Update asks RunMenu for the next sub-step, stores it unless
 * it is -1, and from the title movie on also moves the layer timers and the sprite groups. Init
 * has to come first, since it creates the movies and sprites that the steps use without a null
 * test. Draw only queues work and picks its movies by the same subStep_. A confirmed choice starts
 * a fade-out, and the scene change is requested once the fade has come to rest.
 */
#include "app/scenes/TitleScene.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/scenes/ProgressSaveLoad.h"
#include "app/scenes/SceneFactory.h"
#include "app/scenes/SceneMovies.h"
#include "media/AudioSystem.h"
#include "persist/CarryOver.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/MediaEnums.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/Worker/WorkerThreadPool.h"

using Talos::Graphics::TaRect;

namespace {

// The order counts: Update tests for kTitleMovie or later, and DrawMovies for earlier than
// kTitleMusic and earlier than kMenu.
enum SubStep {
    kFadeIn = 0,
    kOpening = 1,
    kTitleMusic = 2,
    kTitleMovie = 3,
    kMenu = 4,
    kStart = 5,
    kLeave = 6,
    kDone = 7,  // the next scene is requested: nothing more until it comes
};

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.8f;
constexpr int kTitleMusicId = 72;
constexpr int kMoveSound = 2;
constexpr int kConfirmSound = 0;
constexpr int kUpButton = 0;
constexpr int kDownButton = 2;
constexpr int kConfirmButton = 5;
constexpr int kSkipButton = 13;
// Indexed by the selection. The two sets share no group, so a move brings both groups of the new
// entry in afresh.
constexpr std::uint32_t kSelectionGroups[2] = {0b1001, 0b0110};  // groups 0 and 3, groups 1 and 2
// The menu with "start" lit and without a cursor, as it stands until the selection first moves.
constexpr std::uint32_t kFirstGroup = 0b0001;
constexpr std::uint16_t kTutorial = 1;

// Each layer's timer runs up to its end; the layer fades in over the last stretch of it.
struct LayerRamp {
    float begin;
    float end;
};
constexpr LayerRamp kLayerRamps[2] = {{3.7f, 4.5f}, {3.2f, 3.8f}};

// The virtual keys count the frame after a press as a repeat too; a press held for two frames
// moves the selection once.
bool PressedOrRepeated(Talos::InputSystem::TaVirtualKey& keys, int button) {
    return keys.IsPressed(button) || (keys.IsRepeated(button) && keys.GetHeldFrames(button) > 1);
}

}  // namespace

// After Terminate there is nothing left to free here: the pointers are null and ReleaseImages
// returns at once.
CTitleScene::~CTitleScene() {
    sprites_.reset();
    CloseMovies();
    ReleaseImages();
}

bool CTitleScene::Init() {
    SaveContext context = game_.GetSaveContext();
    // Comes first because the choice of movies and the tutorial test below read flags of the
    // progress record.
    LoadProgressSave(context, nullptr, nullptr);
    Talos::Worker::WorkerThreadPool::GetInstance();
    // Without a texture maker entries_ stays null: DrawMenu then skips the layers and imageSource_
    // gives no picture, while the movies and the input still run.
    if (Talos::Graphics::ITextureMaker* maker = game_.GetTextureMaker()) {
        images_ = std::make_unique<Talos::Graphics::TextureCache>(
            *maker, Talos::FileArchiver::MakeMemberCode(3, "menu_title.cat"), false);
        for (int i = 0; i < kImageCount; ++i) {
            entries_[i] = images_->Acquire(static_cast<std::uint32_t>(i));
        }
    }
    OpenMovies();
    sprites_ = std::make_unique<TitleSpriteGroups>();
    CarryOver& carryOver = CarryOver::Instance();
    // Read and cleared together, so one setting of the flag skips the opening for one title scene.
    skipOpening_ = carryOver.IsSet(CarryOver::kSkipOpening);
    carryOver.Clear(CarryOver::kSkipOpening);
    ScreenFade& fade = game_.GetFade();
    fade.Clear();
    fade.color = {0, 0, 0, 1};
    if (Talos::InputSystem::TaVirtualKey* keys = game_.GetVirtualKeys()) {
        keys->IgnoreUntilReleased();
    }
    game_.GetFrameTimer().Reset();
    GameData& progress = game_.GetProgress();
    if (progress.IsGlobalFlagSet(eGF::tutorial_clear)) {
        progress.Reset();
    } else {
        progress.head.dungeon_index = kTutorial;
        // This does not cut Init short: it still returns true, with the scene fully built.
        game_.GetSceneController()->ChangeScene(CSceneFactory::kDungeonScene);
    }
    return true;
}

bool CTitleScene::Update(float dt) {
    // RunMenu goes first, so the Update that starts the title movie already adds its dt to the
    // layer timers; startDelay_ begins to count one Update later.
    const int next = RunMenu(dt);
    if (next >= 0) {
        subStep_ = next;
    }
    if (subStep_ >= kTitleMovie) {
        AdvanceLayerTimers(dt);
        sprites_->Update(dt);
    }
    return true;
}

void CTitleScene::OpenMovies() {
    // One flag picks both the title movie and its loop, so the two stay a pair.
    const bool cleared = game_.GetProgress().IsGlobalFlagSet(eGF::route_05_clear);
    const int movies[kMovieCount] = {eMovieType::Logo, cleared ? eMovieType::TitleClear1 : eMovieType::Title1,
                                     cleared ? eMovieType::TitleClear2 : eMovieType::Title2};
    for (int i = 0; i < kMovieCount; ++i) {
        movies_[i] = std::make_unique<MoviePlayer>();
        OpenSceneMovie(game_, *movies_[i], movies[i]);
    }
}

void CTitleScene::CloseMovies() {
    for (std::unique_ptr<MoviePlayer>& movie : movies_) {
        movie.reset();
    }
}

bool CTitleScene::MovieFinished(int index) const {
    const MoviePlayer* movie = movies_[static_cast<std::size_t>(index)].get();
    return movie == nullptr || !movie->IsPlaying();
}

// Without virtual keys nothing can be skipped, and the movies run to their own end.
bool CTitleScene::SkipPressed() const {
    Talos::InputSystem::TaVirtualKey* keys = game_.GetVirtualKeys();
    return keys != nullptr && (keys->IsPressed(kConfirmButton) || keys->IsPressed(kSkipButton));
}

// kFadeIn and kTitleMusic do their work in a single call and return the step after, so nothing is
// started twice. The waiting steps return -1 until their condition holds.
int CTitleScene::RunMenu(float dt) {
    switch (subStep_) {
        case kFadeIn:
            game_.GetFade().Start(ScreenFade::kFadingIn, kFadeInSeconds, 0, 0, 0);
            if (skipOpening_) {
                return kTitleMusic;
            }
            movies_[0]->Start(false);
            return kOpening;
        case kOpening:
            return OnOpening(dt);
        case kTitleMusic:
            movies_[1]->Start(false);
            if (AudioSystem* audio = game_.GetAudio()) {
                audio->PlayBgm(kTitleMusicId);
            }
            layerTimers_ = {0, 0};
            startDelay_ = 0;
            return kTitleMovie;
        case kTitleMovie:
            return OnTitleMovie(dt);
        case kMenu:
            return OnMenuInput();
        case kStart:
            if (!FadeAtRest()) {
                return -1;
            }
            CarryOver::Instance().Set(CarryOver::kLoadSavesOnStart);
            game_.GetSceneController()->ChangeScene(CSceneFactory::kDungeonScene);
            return kDone;
        case kLeave:
            if (!FadeAtRest()) {
                return -1;
            }
            game_.GetHost().RequestClose();
            game_.GetSceneController()->ChangeScene(CSceneFactory::kTitleScene);
            return kDone;
        default:
            return -1;
    }
}

int CTitleScene::OnOpening(float dt) {
    // A skip counts only once the fade-in is over; a press during it is not stored for later.
    if (!FadeAtRest() || !(MovieFinished(0) || SkipPressed())) {
        return -1;
    }
    movies_[0]->RequestStop();
    // The step is moved on by hand and RunMenu entered again, so the title movie starts in this
    // same Update. The inner call returns kTitleMovie, which Update then stores.
    subStep_ = kTitleMusic;
    return RunMenu(dt);
}

// Group 0 comes in once startDelay_ reaches 3.2 seconds. If the movie is skipped at 1 second, no
// group is shown yet, and the last Show brings group 0 in; if it is shown already, that call
// leaves it running.
int CTitleScene::OnTitleMovie(float dt) {
    startDelay_ += dt;
    if (startDelay_ >= kMenuDelaySeconds && sprites_->Shown() == 0) {
        sprites_->Show(kFirstGroup);
    }
    if (!(MovieFinished(1) || SkipPressed())) {
        return -1;
    }
    movies_[1]->RequestStop();
    movies_[2]->Start(true);
    // Both timers jump to their ends, which LayerOpacity turns into 1, so the layers are fully
    // visible even after an early skip.
    layerTimers_ = {kLayerRamps[0].end, kLayerRamps[1].end};
    sprites_->Show(sprites_->Shown() | kFirstGroup);
    return kMenu;
}

// The selection moves before the confirm button is read, so a move and a confirm in one frame act
// on the new entry. Returning kStart or kLeave also ends the menu's input while the fade-out runs.
int CTitleScene::OnMenuInput() {
    Talos::InputSystem::TaVirtualKey* keys = game_.GetVirtualKeys();
    if (keys == nullptr) {
        return -1;
    }
    if (PressedOrRepeated(*keys, kUpButton)) {
        MoveSelection(-1);
    } else if (PressedOrRepeated(*keys, kDownButton)) {
        MoveSelection(1);
    }
    if (!keys->IsPressed(kConfirmButton)) {
        return -1;
    }
    AudioSystem* audio = game_.GetAudio();
    if (audio != nullptr) {
        audio->StopSource(AudioSystem::kVoices, -1);
    }
    game_.GetFade().Start(ScreenFade::kFadingOut, kFadeOutSeconds, 0, 0, 0);
    if (audio != nullptr) {
        // The music fades over the same 0.8 seconds as the screen.
        audio->StopBgm(kFadeOutSeconds);
        audio->PlaySe(kConfirmSound);
    }
    return selection_ == kStartGame ? kStart : kLeave;
}

// Steps past either end wrap round: up from "start" gives -1, which becomes 1 ("quit"), and down
// from "quit" gives 2, which becomes 0. The wrap has to come before selection_ indexes
// kSelectionGroups.
void CTitleScene::MoveSelection(int step) {
    selection_ += step;
    if (selection_ < kStartGame) {
        selection_ = kQuit;
    } else if (selection_ > kQuit) {
        selection_ = kStartGame;
    }
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->PlaySe(kMoveSound);
    }
    sprites_->Show(kSelectionGroups[selection_]);
}

void CTitleScene::AdvanceLayerTimers(float dt) {
    for (int layer = 0; layer < 2; ++layer) {
        layerTimers_[layer] = std::min(layerTimers_[layer] + dt, kLayerRamps[layer].end);
    }
}

// For layer 0 (3.7 to 4.5) a timer of 4.1 gives 0.4 / 0.8 = 0.5; before 3.7 the clamp holds it at
// 0. Layer 1 begins at 3.2 and so appears first.
float CTitleScene::LayerOpacity(int layer) const {
    const LayerRamp& ramp = kLayerRamps[layer];
    return std::clamp((layerTimers_[layer] - ramp.begin) / (ramp.end - ramp.begin), 0.0f, 1.0f);
}

bool CTitleScene::Draw() {
    // Pushed first, the menu lies on top of the movies, and the later movie on top of the earlier.
    game_.GetRenderQueue()->Push(0, [this] { DrawMenu(); });
    DrawMovies();
    return true;
}

void CTitleScene::DrawMovies() {
    const auto push = [this](int index) {
        // The queued call keeps this bare pointer, so the player has to exist until the queue has
        // run it.
        MoviePlayer* movie = movies_[static_cast<std::size_t>(index)].get();
        game_.GetRenderQueue()->Push(0, [movie] { movie->Draw(); });
    };
    if (subStep_ < kTitleMusic) {
        push(0);
    } else if (subStep_ < kMenu) {
        push(1);
        push(0);
    } else {
        push(2);
        push(1);
    }
}

void CTitleScene::DrawMenu() {
    Talos::Graphics::ISpriteSink* sprites = game_.GetSpriteSink();
    if (sprites == nullptr) {
        return;
    }
    // Entries 0 and 1 are the layers; 2 and 3 belong to the sprite groups, which reach them
    // through imageSource_. A layer without a texture is left out of this frame.
    for (int layer = 0; layer < 2; ++layer) {
        const Talos::Graphics::TextureRef texture =
            entries_[layer] != nullptr ? entries_[layer]->TryGetTexture(0) : nullptr;
        if (texture == nullptr) {
            continue;
        }
        const TaRect whole{0, 0, static_cast<float>(texture->GetWidth()),
                           static_cast<float>(texture->GetHeight())};
        sprites->SetColor({1, 1, 1, LayerOpacity(layer)});
        sprites->DrawTexture(*texture, whole, whole);
    }
    sprites->ResetStates();
    if (Talos::Graphics::ITalosRenderer* renderer = game_.GetRenderer()) {
        sprites_->Draw(*renderer->GetSpriteDraw(), imageSource_);
    }
}

bool CTitleScene::Terminate() {
    sprites_.reset();
    CloseMovies();
    ReleaseImages();
    Talos::Worker::WorkerThreadPool::Destroy();
    return true;
}

// Gives back just the entries that were acquired, then drops the cache. Nulling the pointers
// matters too, because imageSource_ looks through entries_ and answers a null one with no picture.
void CTitleScene::ReleaseImages() {
    if (images_ == nullptr) {
        return;
    }
    for (int i = 0; i < kImageCount; ++i) {
        if (entries_[i] != nullptr) {
            images_->Release(static_cast<std::uint32_t>(i));
            entries_[i] = nullptr;
        }
    }
    images_.reset();
}

// The players, the cache and the pointers in entries_ all stay; only textures and device objects
// go, for OnDeviceReset to make again.
void CTitleScene::OnDeviceLost() {
    for (const std::unique_ptr<MoviePlayer>& movie : movies_) {
        if (movie != nullptr) {
            movie->ReleaseDeviceObjects();
        }
    }
    if (images_ != nullptr) {
        images_->ReleaseAllTextures();
    }
}

void CTitleScene::OnDeviceReset() {
    for (const std::unique_ptr<MoviePlayer>& movie : movies_) {
        if (movie != nullptr && movie->HasMovie()) {
            movie->CreateDeviceObjects();
        }
    }
    if (images_ != nullptr) {
        images_->ReloadAll();
    }
}

// True when no fade is under way, in either direction. The opening waits on it for the fade-in to
// end clear, kStart and kLeave for the fade-out to end covered.
bool CTitleScene::FadeAtRest() const {
    const ScreenFade& fade = game_.GetFade();
    return fade.IsClear() || fade.IsCovered();
}
