#include "app/scenes/TitleScene.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/persist/CarryOver.h"
#include "app/scenes/SceneFactory.h"
#include "media/AudioSystem.h"
#include "script/enums/DungeonEnums.h"
#include "talos/FileArchiver/ResourceArchives.h"

using Talos::Graphics::TaRect;

namespace {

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
constexpr std::uint16_t kTutorial = 1;

// Each layer's timer runs up to its end; the layer fades in over the last stretch of it.
struct LayerRamp {
    float begin;
    float end;
};
constexpr LayerRamp kLayerRamps[2] = {{3.7f, 4.5f}, {3.2f, 3.8f}};

}  // namespace

CTitleScene::~CTitleScene() {
    ReleaseImages();
}

bool CTitleScene::Init() {
    SaveContext context = game_.GetSaveContext();
    ReadProgressSave(context, nullptr, nullptr);
    if (Talos::Graphics::ITextureMaker* maker = game_.GetTextureMaker()) {
        images_ = std::make_unique<Talos::Graphics::TextureCache>(
            *maker, Talos::FileArchiver::MakeMemberCode(3, "menu_title.cat"), false);
        for (int i = 0; i < kImageCount; ++i) {
            entries_[i] = images_->Acquire(static_cast<std::uint32_t>(i));
        }
    }
    CarryOver& carryOver = CarryOver::Instance();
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
        game_.GetSceneController()->ChangeScene(CSceneFactory::kDungeonScene);
    }
    return true;
}

bool CTitleScene::Update(float dt) {
    const int next = RunMenu(dt);
    if (next >= 0) {
        subStep_ = next;
    }
    if (subStep_ >= kTitleMovie) {
        AdvanceLayerTimers(dt);
    }
    return true;
}

int CTitleScene::RunMenu(float dt) {
    switch (subStep_) {
        case kFadeIn:
            game_.GetFade().Start(ScreenFade::kFadingIn, kFadeInSeconds, 0, 0, 0);
            return skipOpening_ ? kTitleMusic : kOpening;
        case kOpening:
            // The opening movie counts as finished once the screen is revealed.
            if (!FadeAtRest()) {
                return -1;
            }
            subStep_ = kTitleMusic;
            return RunMenu(dt);
        case kTitleMusic:
            if (AudioSystem* audio = game_.GetAudio()) {
                audio->PlayBgm(kTitleMusicId);
            }
            layerTimers_ = {0, 0};
            return kTitleMovie;
        case kTitleMovie:
            // The title movie counts as finished: the menu shows at once.
            layerTimers_ = {kLayerRamps[0].end, kLayerRamps[1].end};
            return kMenu;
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

int CTitleScene::OnMenuInput() {
    Talos::InputSystem::TaVirtualKey* keys = game_.GetVirtualKeys();
    if (keys == nullptr) {
        return -1;
    }
    if (keys->IsPressed(kUpButton) || keys->IsRepeated(kUpButton)) {
        MoveSelection(-1);
    } else if (keys->IsPressed(kDownButton) || keys->IsRepeated(kDownButton)) {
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
        audio->StopBgm(kFadeOutSeconds);
        audio->PlaySe(kConfirmSound);
    }
    return selection_ == kStartGame ? kStart : kLeave;
}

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
}

void CTitleScene::AdvanceLayerTimers(float dt) {
    for (int layer = 0; layer < 2; ++layer) {
        layerTimers_[layer] = std::min(layerTimers_[layer] + dt, kLayerRamps[layer].end);
    }
}

float CTitleScene::LayerOpacity(int layer) const {
    const LayerRamp& ramp = kLayerRamps[layer];
    return std::clamp((layerTimers_[layer] - ramp.begin) / (ramp.end - ramp.begin), 0.0f, 1.0f);
}

bool CTitleScene::Draw() {
    game_.GetRenderQueue()->Push(0, [this] { DrawMenu(); });
    return true;
}

void CTitleScene::DrawMenu() const {
    Talos::Graphics::ISpriteSink* sprites = game_.GetSpriteSink();
    if (sprites == nullptr) {
        return;
    }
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
}

bool CTitleScene::Terminate() {
    ReleaseImages();
    return true;
}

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

void CTitleScene::OnDeviceLost() {
    if (images_ != nullptr) {
        images_->ReleaseAllTextures();
    }
}

void CTitleScene::OnDeviceReset() {
    if (images_ != nullptr) {
        images_->ReloadAll();
    }
}

bool CTitleScene::FadeAtRest() const {
    const ScreenFade& fade = game_.GetFade();
    return fade.IsClear() || fade.IsCovered();
}
