// The game thread's frame loop: input, sound, fade, scenes and the top scene's drawing every frame;
// pacing; the drawing and the letterboxed present of the frames that are not skipped, each followed
// by the screenshot keys and the device-loss handshake.

#include <filesystem>

#include "app/GameManager.h"
#include "media/AudioSystem.h"
#include "platform/Clock.h"
#include "platform/Text.h"
#include "script/LuaCall.h"
#include "talos/Graphics/SpriteDraw.h"
#include "talos/Graphics/Texture.h"
#include "talos/IO/FileUtility.h"
#include "talos/IO/Path.h"
#include "talos/InputSystem/InputSystem.h"

using namespace Talos::Graphics;

namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;
constexpr int kScreenshotKey = 85;  // F12
constexpr int kPngKey = 28;         // left Ctrl
constexpr int kScreenshotSound = 58;
constexpr char kScreenshotFailed[] = "スクリーンショットを保存できませんでした。";
constexpr TaRect kWholeCanvas{0.0f, 0.0f, 1280.0f, 720.0f};

}  // namespace

void CGameManager::Run() {
    BeginLoop();
    if (!gameThread_.Checkpoint()) {
        return;
    }
    while (RunFrame()) {
    }
    if (gameThread_.ShouldRun()) {
        host_->ReportGameStopped(DescribeStop());
    }
}

std::string CGameManager::DescribeStop() {
    const std::string script = LastScriptError();
    return "the game stopped: " + (script.empty() ? std::string("a scene failed") : "script " + script);
}

void CGameManager::BeginLoop() {
    frameSkip_.Reset();
    frameTimer_.Reset();
    fade_.Clear();
}

bool CGameManager::RunFrame() {
    if (!UpdateFrame()) {
        return false;
    }
    if (frameObserver_) {
        frameObserver_(FramePoint::Updated);
    }
    frameTimer_.Wait();
    drewLastFrame_ = ShouldDrawFrame();
    if (drewLastFrame_) {
        DrawFrame();
        // The screenshot comes before the device check: once the check has asked for a reset,
        // the window thread may replace the canvas at any moment.
        SaveScreenshot();
        CheckDevice();
    }
    if (frameObserver_) {
        frameObserver_(FramePoint::Ended);
    }
    return gameThread_.Checkpoint();
}

bool CGameManager::ShouldDrawFrame() {
    return !frameTimer_.IsSkipping() && frameSkip_.ShouldDraw(GetSettings().frameSkip) &&
           (!drawGate_ || drawGate_());
}

bool CGameManager::UpdateFrame() {
    frameTime_ = static_cast<float>(frameTimer_.GetFrameDelta()) / 1000.0f;
    if (input_ != nullptr) {
        input_->UpdateDevices();
    }
    if (keys_ != nullptr) {
        keys_->Update();
    }
    NoteScreenshotKey();
    if (audio_ != nullptr) {
        audio_->Update(frameTime_);
    }
    fade_.Update(frameTime_);
    if (!sceneController_->Update(frameTime_)) {
        return false;
    }
    renderQueue_->Clear();
    if (const auto scene = TopScene(); scene != nullptr && !scene->Draw()) {
        return false;
    }
    renderQueue_->Sort();
    return true;
}

void CGameManager::DrawFrame() {
    renderer_->BeginFrame(!pendingShots_.empty() || (canvasGate_ && canvasGate_()));
    renderer_->Clear(kTaClearColor | kTaClearDepth, kOpaqueBlack, 1.0f, 0);
    if (TaFailed(renderer_->BeginScene())) {
        // Nothing is presented: the canvas stays the target between frames.
        renderer_->BeginFrame(true);
        return;
    }
    renderer_->GetSpriteDraw()->Begin();
    renderQueue_->Run();
    DrawFadeCover();
    Present();
}

void CGameManager::DrawFadeCover() {
    if (fade_.IsClear()) {
        return;
    }
    ITalosSpriteDraw& sprites = *renderer_->GetSpriteDraw();
    const std::uint32_t mode = sprites.GetBlendMode();
    sprites.SetBlendMode(fade_.blendMode);
    sprites.FillRect(fade_.color.data(), &kWholeCanvas);
    sprites.SetBlendMode(mode);
}

bool CGameManager::Present() {
    renderer_->GetSpriteDraw()->End();
    if (TaFailed(renderer_->EndScene())) {
        return false;
    }
    const DeviceParams& params = renderer_->GetDeviceParams();
    const TaRect destination = LetterboxRect(static_cast<float>(params.backBufferWidth),
                                             static_cast<float>(params.backBufferHeight));
    return !TaFailed(renderer_->Present(nullptr, &destination));
}

void CGameManager::CheckDevice() {
    // A lost device is reset once it can be: not while the window is minimised.
    platform::IDrawingDevice* device = graphics_->GetDevice();
    if (renderer_->IsDeviceLost() && device != nullptr &&
        device->TestStatus() != platform::DeviceStatus::Lost) {
        host_->RequestDeviceRestore();
    }
    host_->CheckDeviceState(gameThread_);
}

// A press in a frame whose drawing is skipped (frame skip, a late frame) waits for the next drawn
// frame, which shows the same scene: otherwise the shot would be lost. Every press counts, also a
// second one between the same two polls (a slow frame, such as one that saved a shot), and Ctrl
// counts as held when it was let go only since the last frame, as a quick Ctrl+F12 does.
void CGameManager::NoteScreenshotKey() {
    Talos::InputSystem::TaKeyboardDevice* keyboard = input_ != nullptr ? input_->GetKeyboard() : nullptr;
    if (keyboard == nullptr) {
        return;
    }
    const int presses = keyboard->GetPressCount(kScreenshotKey);
    const bool png = keyboard->IsDown(kPngKey) || keyboard->IsReleased(kPngKey);
    pendingShots_.insert(pendingShots_.end(), static_cast<std::size_t>(presses), png);
}

void CGameManager::SaveScreenshot() {
    if (pendingShots_.empty()) {
        return;
    }
    for (const bool png : pendingShots_) {
        SaveNextScreenshot(png);
    }
    pendingShots_.clear();
    frameTimer_.Reset();
    if (audio_ != nullptr) {
        audio_->PlaySe(kScreenshotSound);
    }
}

bool CGameManager::SaveNextScreenshot(bool png) {
    const std::filesystem::path folder = std::filesystem::path(Talos::IO::GetBaseDirectory()) / "snapshot";
    const platform::LocalTime time = platform::ReadLocalTime();
    std::filesystem::path path;
    int number = 1;
    do {
        path = folder / ScreenshotFileName(time, png, number++);
    } while (Talos::IO::FileExists(path.string()));
    if (SaveCanvas(path.string(), png)) {
        return true;
    }
    platform::WriteErrorLine("the screenshot cannot be written to " + path.string());
    messageLog_.AddMessage(kScreenshotFailed);
    return false;
}

bool CGameManager::SaveCanvas(const std::string& path, bool png) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!renderer_->CanvasHoldsLastFrame()) {
        platform::WriteErrorLine(
            "the canvas does not hold the last frame: it was drawn straight to the screen");
        return false;
    }
    if (!folder.empty() && !Talos::IO::CreateDirectoryTree(folder.string())) {
        return false;
    }
    const TaImageFileFormat format = png ? TaImageFileFormat::Png : TaImageFileFormat::Jpeg;
    return !TaFailed(renderer_->GetTextureManager()->SaveTextureToFile(renderer_->GetRenderTargetTexture(),
                                                                       path.c_str(), format));
}
