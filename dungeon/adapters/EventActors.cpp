/*
 * Lets map events refresh an actor's motion or ask whether it is controlled, with objects of other
 * types ignored or answered with false.
 */
#include "dungeon/adapters/EventActors.h"

#include "actor/Actor.h"

namespace {

CActor* AsActor(IGameObj& object) {
    return object.GetObjType() == static_cast<int>(eGameObjType::Actor) ? static_cast<CActor*>(&object)
                                                                        : nullptr;
}

}  // namespace

void VisitEventActors::RefreshMotion(IGameObj& object) {
    if (CActor* actor = AsActor(object)) {
        actor->ChangeMotion(actor->GetStatus().facing);
    }
}

bool VisitEventActors::HasController(const IGameObj& object) const {
    // The type test has to come first, because the static_cast checks nothing itself.
    return object.GetObjType() == static_cast<int>(eGameObjType::Actor) &&
           static_cast<const CActor&>(object).IsControlled();
}
