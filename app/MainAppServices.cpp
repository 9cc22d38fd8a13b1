/*
 * Forwards the application object's requests to the game manager singleton and, through the
 * manager's renderer, to the graphics device. StartGame goes through GetInstance, while the other
 * calls that need the manager use PeekInstance and have an answer ready for when there is none. A
 * device reset takes two of these calls in order: PrepareDeviceReset fills the parameters kept in
 * this object, and ResetGraphics hands them to the renderer.
 */
#include "app/MainAppServices.h"

#include "app/DeviceChoice.h"
#include "app/GameManager.h"
#include "persist/Saves.h"
#include "talos/FileArchiver/ResourceArchives.h"
#include "talos/System/Singleton.h"

namespace {

using GameManager = Talos::System::singleton<CGameManager>;
using namespace Talos::Graphics;

constexpr TaViewport kCanvas{0, 0, 1280, 720};

class GameServices final : public IMainAppServices {
public:
    explicit GameServices(IGameHost& host) : host_(host) {}

    bool StartGame() override { return GameManager::GetInstance()->Init(host_); }
    bool FoundGameData() override { return Talos::FileArchiver::GetOpenedResourceArchiveCount() > 0; }
    // Empty when there is no manager to ask.
    std::string DescribeStartFailure() override {
        CGameManager* manager = GameManager::PeekInstance();
        return manager != nullptr ? manager->GetStartupFailure().Describe() : std::string();
    }

    void EndGame() override {
        // Cleanup needs the manager alive, so it comes before Destroy.
        if (CGameManager* manager = GameManager::PeekInstance()) {
            manager->Cleanup();
        }
        GameManager::Destroy();
    }

    bool IsRunInProgress() override {
        CGameManager* manager = GameManager::PeekInstance();
        return manager != nullptr && manager->GetProgress().IsRunInProgress();
    }
    // The leading :: picks the free function; without it the method would call itself without end.
    void DeleteSuspendSave() override { ::DeleteSuspendSave(); }

    bool PrepareDeviceReset(bool fullscreen, int width, int height) override {
        ITalosRenderer* renderer = Renderer();
        if (renderer == nullptr) {
            return false;
        }
        // A device that runs without shaders stays without.
        params_ = renderer->GetDeviceParams();
        return ChooseDeviceParams(host_.GetGameWindow(), renderer->GetGraphics()->GetDirect3D(), fullscreen,
                                  width, height, params_);
    }

    CooperativeLevel TestCooperativeLevel() override {
        ITalosRenderer* renderer = Renderer();
        platform::IDrawingDevice* device =
            renderer != nullptr ? renderer->GetGraphics()->GetDevice() : nullptr;
        // No manager, renderer or device counts as lost, so the caller never takes a missing
        // device for a working one.
        if (device == nullptr) {
            return CooperativeLevel::Lost;
        }
        switch (device->TestStatus()) {
            case platform::DeviceStatus::Ready:
                return CooperativeLevel::Ok;
            case platform::DeviceStatus::NeedsReset:
                return CooperativeLevel::NotReset;
            case platform::DeviceStatus::Lost:
                // Falls to the return below, which also answers for a status outside the three
                // cases; Other is never returned here.
                break;
        }
        return CooperativeLevel::Lost;
    }

    bool ResetGraphics() override {
        ITalosRenderer* renderer = Renderer();
        // The && order matters: the viewport is set only once the reset has succeeded.
        return renderer != nullptr && !TaFailed(renderer->ResetDevice(&params_)) &&
               !TaFailed(renderer->GetGraphics()->SetViewport(&kCanvas));
    }

    void ReleaseDeviceResources() override {
        if (CGameManager* manager = GameManager::PeekInstance()) {
            manager->ReleaseDeviceResources();
        }
    }
    void ReloadDeviceResources() override {
        if (CGameManager* manager = GameManager::PeekInstance()) {
            manager->ReloadFonts();
        }
    }

private:
    // Looked up afresh on each call, since EndGame destroys the manager; callers must test for
    // null.
    static ITalosRenderer* Renderer() {
        CGameManager* manager = GameManager::PeekInstance();
        return manager != nullptr ? manager->GetRenderer() : nullptr;
    }

    IGameHost& host_;
    DeviceParams params_;
};

}  // namespace

std::unique_ptr<IMainAppServices> CreateGameServices(IGameHost& host) {
    return std::make_unique<GameServices>(host);
}
