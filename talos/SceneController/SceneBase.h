#pragma once
// A scene of the game (title, dungeon, result, ...) as the scene controller runs it. A false result
// of Init, Update, Draw, Terminate or Resume stops the frame loop.

#include <cstdint>
#include <memory>

namespace Talos::SceneController {

class TaSceneController;

class TaSceneBase {
public:
    virtual ~TaSceneBase() = default;

    // Runs once after the scene was created; false drops the scene.
    virtual bool Init() { return true; }
    // Once per frame while the scene is on top, with the frame time in seconds.
    virtual bool Update(float /*dt*/) { return true; }
    // Queues the frame's drawing while the scene is on top.
    virtual bool Draw() { return true; }
    // Runs once before the scene is dropped or parked.
    virtual bool Terminate() { return true; }
    // Runs when the scene is on top again after the scene above it was popped.
    virtual bool Resume(std::int32_t /*previousSceneId*/) { return true; }
    // Release and re-create what the scene keeps on the graphics device.
    virtual void OnDeviceLost() {}
    virtual void OnDeviceReset() {}

    // The controller that created the scene.
    TaSceneController* GetController() const { return controller_; }
    void SetController(TaSceneController* controller) { controller_ = controller; }

private:
    TaSceneController* controller_ = nullptr;
};

// A scene on the controller's stack with the id it was created by; a parked scene has none.
struct CSceneInfo {
    std::shared_ptr<TaSceneBase> scene;
    std::int32_t id = -1;
};

}  // namespace Talos::SceneController
