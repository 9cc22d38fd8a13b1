#include "actor/ActorParts.h"

#include <vector>

#include "actor/battle/AttackMethod.h"

namespace {

std::vector<std::unique_ptr<IActorController>> retiredControllers;
std::vector<std::unique_ptr<IActorImpl>> retiredImpls;
std::vector<std::unique_ptr<CAttackMethod>> retiredMethods;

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

void RetireActorPart(std::unique_ptr<CAttackMethod> method) {
    if (method != nullptr) {
        retiredMethods.push_back(std::move(method));
    }
}

void FreeRetiredActorParts() {
    retiredControllers.clear();
    retiredImpls.clear();
    retiredMethods.clear();
}

int CountRetiredActorParts() {
    return static_cast<int>(retiredControllers.size() + retiredImpls.size() + retiredMethods.size());
}
