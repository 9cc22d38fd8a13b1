#include "rules/behavior/BehaviorServices.h"

namespace {

BehaviorServices installed;

}  // namespace

const BehaviorServices& GetBehaviorServices() {
    return installed;
}

ScopedBehaviorServices::ScopedBehaviorServices(const BehaviorServices& services) : previous_(installed) {
    installed = services;
}

ScopedBehaviorServices::~ScopedBehaviorServices() {
    installed = previous_;
}
