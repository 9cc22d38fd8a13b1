#include "actor/ActorWorld.h"

namespace {

IActorWorld plainFloor;
IActorWorld* installed = &plainFloor;

}  // namespace

IActorWorld& GetActorWorld() {
    return *installed;
}

void SetActorWorld(IActorWorld* world) {
    installed = world != nullptr ? world : &plainFloor;
}
