/*
 * Holds one unowned, never-null services pointer; an installed world must outlive its use.
 */
#include "rules/attacks/StrikeWorld.h"

namespace {

IStrikeWorld plainWorld;
IStrikeWorld* installed = &plainWorld;

}  // namespace

IStrikeWorld& GetStrikeWorld() {
    return *installed;
}

void SetStrikeWorld(IStrikeWorld* world) {
    installed = world != nullptr ? world : &plainWorld;
}
