#pragma once
// The dungeon scene, the game itself: it owns the dungeon run controller for its whole life and
// forwards the frame and the device loss to it. The home base is a floor of the run controller,
// so the game starts in this scene and comes back to it. The first dungeon scene of the process
// reads the saves.

#include <memory>

#include "talos/SceneController/SceneBase.h"

class CDungeon;
class CGameManager;

class CDungeonScene final : public Talos::SceneController::TaSceneBase {
public:
    // A scene of the game manager (which outlives it).
    explicit CDungeonScene(CGameManager& game);
    // Terminates the run controller when Terminate did not.
    ~CDungeonScene() override;

    // Creates and starts the run controller (published as the game manager's), lets go of held
    // buttons, restarts the frame timer; when the start flags ask for it reads the progress save and
    // then the suspend save into the run controller (which upgrades what an older save holds), then
    // sets the dungeon up; a visit that read no saves prepares the route's item identification.
    // False when the run controller cannot start or its dungeon cannot be set up.
    bool Init() override;
    bool Update(float dt) override;
    bool Draw() override;
    // Terminates and deletes the run controller and clears the game manager's pointer.
    bool Terminate() override;
    void OnDeviceLost() override;
    void OnDeviceReset() override;

    CDungeon* GetDungeon() const { return dungeon_.get(); }

private:
    // The saves read at the start of the program: the dungeon index back at the base first; a
    // suspend save missing, refused or corrupt leaves the player there.
    void ReadSavesOnStart();

    CGameManager& game_;
    std::unique_ptr<CDungeon> dungeon_;
};
