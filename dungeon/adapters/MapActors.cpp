/*
 * Answers the map's questions from each actor's status and finishes newly created actors. The cast
 * to CActor is unchecked, so callers must pass only objects of type actor.
 */
#include "dungeon/adapters/MapActors.h"

#include "actor/Actor.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"

namespace {

const CActor& AsActor(const IGameObj& actor) {
    return static_cast<const CActor&>(actor);
}

}  // namespace

bool ActorMapServices::IsAlive(const IGameObj& actor) const {
    return AsActor(actor).GetStatus().hitPoints > 0;
}

bool ActorMapServices::HasCondition(const IGameObj& actor, int condition) const {
    return AsActor(actor).HasCondition(condition);
}

int ActorMapServices::CategoryOf(const IGameObj& actor) const {
    return AsActor(actor).GetStatus().category;
}

bool ActorMapServices::WearsSeal(const IGameObj& actor, int seal) const {
    return AsActor(actor).HasOrb(SlotAmulet, seal);
}

void ActorMapServices::OnCreated(IGameObj& object, bool shadow, bool disguised) {
    auto& actor = static_cast<CActor&>(object);
    const int category = actor.GetStatus().category;
    // Only enemies and bosses get spawn items, and they have them before OnAppear runs.
    if (category == eActorCategory::Enemy || category == eActorCategory::Boss) {
        actor.GiveSpawnItems();
    }
    actor.UpdateCurrentRoom();
    // An actor may have no behaviour object; the shadow and disguise are still set then.
    if (IActorImpl* impl = ActorImplOf(actor)) {
        impl->OnAppear();
    }
    actor.SetShadowVisible(shadow);
    if (disguised) {
        // The flag is only ever added here: passing false leaves an existing disguise alone.
        actor.GetStatus().stateFlags |= ActorDisguised;
    }
}
