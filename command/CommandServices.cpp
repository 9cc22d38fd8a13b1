/*
 * Hands the commands one process-wide set of services, kept in a function-local static. A scope
 * saves the current set, overwrites it and restores it, so nested scopes must end in reverse
 * order.
 */
#include "command/CommandServices.h"

CommandServices& GetCommandServices() {
    static CommandServices services;
    return services;
}

ScopedCommandServices::ScopedCommandServices(const CommandServices& services)
    : previous_(GetCommandServices()) {
    GetCommandServices() = services;
}

ScopedCommandServices::~ScopedCommandServices() {
    GetCommandServices() = previous_;
}

// The type is tested first, since the seam may only be called on actors.
ICommandActors* ActorsFor(const IGameObj* object) {
    if (object == nullptr || object->GetObjType() != static_cast<int>(eGameObjType::Actor)) {
        return nullptr;
    }
    return GetCommandServices().actors;
}

ICommandEffects* EffectsFor(const IGameObj* object) {
    if (object == nullptr || object->GetObjType() != static_cast<int>(eGameObjType::Effect)) {
        return nullptr;
    }
    return GetCommandServices().effects;
}
