/*
 * Sorts the actors of a list into groups by side and keeps the result per thread until it goes
 * stale. An index is reused while both the list's stamp and a shared change counter equal the
 * values stored with it. Code that changes a category or the Scapegoat condition has to raise that
 * counter, since the list's own stamp is not touched here.
 */
#include "actor/ActorSides.h"

#include <atomic>
#include <cstdint>

#include "actor/Actor.h"
#include "map/GameObjList.h"
#include "script/enums/ActorEnums.h"

namespace {

std::atomic<std::uint64_t> sideChanges{0};

struct BuiltSides {
    std::uint64_t listStamp = 0;
    std::uint64_t sideChanges = 0;
    ActorSides sides;
};

void Build(const GameObjList& actors, ActorSides& sides) {
    sides.playerSide.clear();
    sides.playerSideAndScapegoats.clear();
    sides.hostile.clear();
    for (IGameObj* object : actors) {
        // The cast is unchecked, so the list passed in must hold nothing but CActor objects.
        auto* actor = static_cast<CActor*>(object);
        if (actor->IsPlayerSide()) {
            sides.playerSide.push_back(actor);
        }
        if (actor->IsPlayerSide() || actor->HasCondition(eConditionType::Scapegoat)) {
            sides.playerSideAndScapegoats.push_back(actor);
        }
        if (actor->IsHostile()) {
            sides.hostile.push_back(actor);
        }
    }
}

}  // namespace

const ActorSides& ActorSides::Of(const GameObjList& actors) {
    // No list has the stamp 0, so the first call builds.
    thread_local BuiltSides built;
    // The counter is read before the build, so a change that arrives during it leaves an older
    // value stored and the next call builds again.
    const std::uint64_t changes = sideChanges.load(std::memory_order_relaxed);
    if (built.listStamp != actors.Stamp() || built.sideChanges != changes) {
        Build(actors, built.sides);
        built.listStamp = actors.Stamp();
        built.sideChanges = changes;
    }
    // The reference points at the thread's single index: asking for a list with another stamp
    // refills the same vectors.
    return built.sides;
}

void ActorSides::NoteSideChanged() {
    sideChanges.fetch_add(1, std::memory_order_relaxed);
}

void ActorSides::NoteConditionChanged(int type) {
    if (type == eConditionType::Scapegoat) {
        NoteSideChanged();
    }
}
