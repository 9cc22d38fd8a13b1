/*
 * Runs a stack of scenes from a single pending request. The public request methods just fill that
 * slot; Update empties it, changes the stack accordingly and then updates the top scene. A false
 * result from a scene, or a scene that cannot be made, travels up through CarryOut to Update's
 * caller. Creation is the one place where records are pushed, so pushes, changes, parks and
 * returns to a parked scene all run Init and notify the listeners.
 */
#include "talos/SceneController/SceneController.h"

#include <utility>

namespace Talos::SceneController {

TaSceneController::~TaSceneController() {
    TerminateAll();
}

void TaSceneController::SetFactory(std::shared_ptr<ITalosSceneFactory> factory) {
    factory_ = std::move(factory);
}

void TaSceneController::AddListener(ITalosSceneEventListener* listener) {
    listeners_.push_back(listener);
}

// Touches no scene, so a scene may call it from inside its own Update without being destroyed
// there.
void TaSceneController::Request(SceneRequest kind, std::int32_t id) {
    previousId_ = stack_.empty() ? -1 : stack_.back()->id;
    requestedId_ = id;
    request_ = kind;
}

void TaSceneController::ChangeScene(std::int32_t id) {
    Request(SceneRequest::Change, id);
}

void TaSceneController::PushScene(std::int32_t id) {
    Request(SceneRequest::Push, id);
}

void TaSceneController::ParkScene(std::int32_t id) {
    Request(SceneRequest::Park, id);
}

void TaSceneController::PopScene() {
    Request(SceneRequest::Pop, -1);
}

void TaSceneController::EndScenes() {
    Request(SceneRequest::End, -1);
}

bool TaSceneController::Update(float dt) {
    for (;;) {
        // The slot is emptied before the work starts, so a request made by a scene's Init,
        // Terminate or Resume is kept rather than wiped afterwards.
        if (!CarryOut(std::exchange(request_, SceneRequest::None))) {
            return false;
        }
        if (!stack_.empty() && stack_.back()->scene != nullptr && !stack_.back()->scene->Update(dt)) {
            return false;
        }
        // If scene 1 asks for a push of scene 2 in its Update, the loop goes round and scene 2 is
        // updated with the same dt. A change waits for the next call.
        if (request_ == SceneRequest::None || request_ == SceneRequest::Change) {
            return true;
        }
    }
}

bool TaSceneController::CarryOut(SceneRequest kind) {
    switch (kind) {
        case SceneRequest::None:
            return true;
        case SceneRequest::Change:
            if (!stack_.empty()) {
                if (!TerminateTop()) {
                    return false;
                }
                stack_.pop_back();
            }
            // The old scene is already gone here, so a failed creation leaves the stack one
            // shorter.
            return CreateScene(requestedId_);
        case SceneRequest::Push:
            return CreateScene(requestedId_);
        case SceneRequest::Park:
            if (!stack_.empty()) {
                if (!TerminateTop()) {
                    return false;
                }
                // The record stays with its id and a null scene; Pop recognises a parked scene by
                // that null.
                stack_.back()->scene.reset();
            }
            return CreateScene(requestedId_);
        case SceneRequest::Pop:
            return Pop();
        case SceneRequest::End:
            while (!stack_.empty()) {
                // The result is ignored so that one failing scene cannot keep the others from
                // being terminated.
                TerminateTop();
                stack_.pop_back();
            }
            return false;
    }
    return false;
}

bool TaSceneController::Pop() {
    if (stack_.empty()) {
        return false;
    }
    const std::int32_t poppedId = stack_.back()->id;
    if (!TerminateTop()) {
        return false;
    }
    stack_.pop_back();
    if (stack_.empty()) {
        return false;
    }
    if (stack_.back()->scene == nullptr) {
        const std::int32_t parkedId = stack_.back()->id;
        // CreateScene pushes a fresh record, so the parked one must go first or the id would be on
        // the stack twice.
        stack_.pop_back();
        if (!CreateScene(parkedId)) {
            return false;
        }
    }
    return stack_.back()->scene->Resume(poppedId);
}

bool TaSceneController::TerminateTop() {
    const std::shared_ptr<TaSceneBase>& scene = stack_.back()->scene;
    return scene == nullptr || scene->Terminate();
}

bool TaSceneController::CreateScene(std::int32_t id) {
    if (id == -1 || factory_ == nullptr) {
        return false;
    }
    auto record = std::make_shared<CSceneInfo>();
    record->id = id;
    record->scene = factory_->Create(id);
    if (record->scene == nullptr) {
        return false;
    }
    // Set before Init so that Init can already reach the controller.
    record->scene->SetController(this);
    // A scene whose Init fails is released without a Terminate call.
    if (!record->scene->Init()) {
        return false;
    }
    stack_.push_back(record);
    for (ITalosSceneEventListener* listener : listeners_) {
        listener->OnSceneCreated(record->scene);
    }
    return true;
}

std::shared_ptr<CSceneInfo> TaSceneController::GetTopScene() const {
    return stack_.empty() ? nullptr : stack_.back();
}

void TaSceneController::TerminateAll() {
    while (!stack_.empty()) {
        TerminateTop();
        stack_.pop_back();
    }
    // With the factory gone, CreateScene fails until SetFactory supplies another; the listeners
    // stay registered.
    factory_.reset();
    previousId_ = -1;
    requestedId_ = -1;
    request_ = SceneRequest::None;
}

}  // namespace Talos::SceneController
