#include "app/MainAppServices.h"

#include "app/GameManager.h"
#include "talos/System/Singleton.h"

namespace {

using GameManager = Talos::System::singleton<CGameManager>;

class GameServices final : public IMainAppServices {
public:
    bool StartGame() override { return GameManager::GetInstance()->Init(); }

    void EndGame() override {
        if (CGameManager* manager = GameManager::PeekInstance()) {
            manager->Cleanup();
        }
        GameManager::Destroy();
    }

    // The progress record and the save files are not part of the game yet: no run is ever in
    // progress and there is no suspend save.
    bool IsRunInProgress() override { return false; }
    void DeleteSuspendSave() override {}

    // There is no graphics device yet: the enumeration of a reset fails, which ends it at once.
    bool PrepareDeviceReset(bool, int, int) override { return false; }
    CooperativeLevel TestCooperativeLevel() override { return CooperativeLevel::Ok; }
    bool ResetGraphics() override { return true; }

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
};

}  // namespace

std::unique_ptr<IMainAppServices> CreateGameServices() {
    return std::make_unique<GameServices>();
}
