#include "actor/ActorParts.h"

#include <vector>

namespace {

std::vector<std::unique_ptr<IActorController>> retiredControllers;
std::vector<std::unique_ptr<IActorImpl>> retiredImpls;

}  // namespace

void RetireActorPart(std::unique_ptr<IActorController> controller) {
    if (controller != nullptr) {
        retiredControllers.push_back(std::move(controller));
    }
}

void RetireActorPart(std::unique_ptr<IActorImpl> impl) {
    if (impl != nullptr) {
        retiredImpls.push_back(std::move(impl));
    }
}

void FreeRetiredActorParts() {
    retiredControllers.clear();
    retiredImpls.clear();
}

int CountRetiredActorParts() {
    return static_cast<int>(retiredControllers.size() + retiredImpls.size());
}
