#pragma once
// The stack of scenes. Scenes are made by number through the game's factory; requests to change,
// push, park or pop scenes are carried out at the start of the next Update, which then updates the
// scene on top.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "talos/SceneController/SceneBase.h"

namespace Talos::SceneController {

class ITalosSceneFactory {
public:
    virtual ~ITalosSceneFactory() = default;
    // A new scene for the id; null for an id the factory does not make.
    virtual std::shared_ptr<TaSceneBase> Create(std::int32_t id) = 0;
};

class ITalosSceneEventListener {
public:
    virtual ~ITalosSceneEventListener() = default;
    // Runs after a scene was created, passed its Init and was pushed.
    virtual void OnSceneCreated(const std::shared_ptr<TaSceneBase>& scene) = 0;
};

enum class SceneRequest {
    None,
    Change,  // terminate and drop the top scene, then create the requested one
    Push,    // create the requested scene above the current one
    Park,    // terminate the top scene and release it, keeping its id, then create the requested one
    Pop,     // terminate and drop the top scene; re-create a parked one below; resume the new top
    End,     // terminate and drop every scene, ending the frame loop
};

class TaSceneController {
public:
    TaSceneController() = default;
    TaSceneController(const TaSceneController&) = delete;
    TaSceneController& operator=(const TaSceneController&) = delete;
    // Terminates the scenes still on the stack, top first.
    virtual ~TaSceneController();

    // The factory that makes the scenes from now on.
    void SetFactory(std::shared_ptr<ITalosSceneFactory> factory);
    // Adds a listener (not owned) of scene creations.
    void AddListener(ITalosSceneEventListener* listener);

    // Requests for the next Update; a later request replaces an earlier one. Each records the top
    // scene's id (-1 with an empty stack) as the previous id.
    void ChangeScene(std::int32_t id);
    void PushScene(std::int32_t id);
    void ParkScene(std::int32_t id);
    void PopScene();
    void EndScenes();

    // Carries out the pending request and updates the top scene; requests other than a change
    // made meanwhile are carried out in the same call, a change at the next. False when a scene
    // failed, could not be made, or the scenes were ended: the frame loop stops.
    bool Update(float dt);
    // Makes the scene through the factory, gives it this controller, runs its Init and pushes it,
    // then tells the listeners; false (nothing pushed) for id -1, an unknown id or a failed Init.
    bool CreateScene(std::int32_t id);

    // A shared copy of the top record; null with an empty stack.
    std::shared_ptr<CSceneInfo> GetTopScene() const;
    std::size_t GetSceneCount() const { return stack_.size(); }
    std::int32_t GetPreviousSceneId() const { return previousId_; }
    std::int32_t GetRequestedSceneId() const { return requestedId_; }
    SceneRequest GetPendingRequest() const { return request_; }

    // Terminates and drops every scene, top first, releases the factory and clears the request.
    void TerminateAll();

private:
    void Request(SceneRequest kind, std::int32_t id);
    bool CarryOut(SceneRequest kind);
    // Terminates the top scene (when it is not parked): its result.
    bool TerminateTop();
    bool Pop();

    std::shared_ptr<ITalosSceneFactory> factory_;
    std::vector<std::shared_ptr<CSceneInfo>> stack_;
    std::int32_t previousId_ = -1;
    std::int32_t requestedId_ = -1;
    SceneRequest request_ = SceneRequest::None;
    std::vector<ITalosSceneEventListener*> listeners_;
};

}  // namespace Talos::SceneController
