/*
 * Forwards explosions to the one installed receiver, held by a plain pointer it does not own; with
 * none installed, they are dropped.
 */
#include "rules/items/drug/Detonation.h"

#include "talos/Primitive/Point.h"

namespace {

IDetonations* installed = nullptr;

}  // namespace

void InstallDetonations(IDetonations* detonations) {
    installed = detonations;
}

void PushDetonation(CActor& exploding, TaPoint cell, int strength, int attackId) {
    if (installed != nullptr) {
        installed->Push(exploding, cell, strength, attackId);
    }
}
