/*
 * Carries out a partner's joining on the roster, the run record, the face strip and the progress
 * record, each step a separate call that leaves the others untouched.
 */
#include "dungeon/adapters/JoinRun.h"

#include <limits>

#include "actor/Actor.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonMenus.h"
#include "dungeon/GameServices.h"
#include "dungeon/population/FloorPopulation.h"

bool VisitJoinRun::IsRegistered(int type) const {
    return game_.GetProgress().FindActorEntry(static_cast<std::int16_t>(type)) != nullptr;
}

void VisitJoinRun::Recruit(CActor& candidate) {
    if (CFloorPopulation* population = dungeon_.GetPopulation()) {
        population->GetParty().JoinParty(candidate);
    }
}

void VisitJoinRun::CountJoin() {
    std::uint8_t& count = dungeon_.GetRecord().partner_join_count;
    // The count is one byte and stops at 255; another increment would wrap it round to 0.
    if (count < std::numeric_limits<std::uint8_t>::max()) {
        ++count;
    }
}

void VisitJoinRun::RestartFace(int type) {
    if (DungeonMenus* menus = dungeon_.GetMenus()) {
        menus->GetFaceStrip().RestartFace(type);
    }
}

void VisitJoinRun::NoteFirstJoin(int type) {
    game_.GetProgress().AddPlacementType(static_cast<std::int16_t>(type));
}
