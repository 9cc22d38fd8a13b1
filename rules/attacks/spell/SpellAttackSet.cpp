/*
 * Creates the six spell methods, finds one by its kind id, moves them all to a new floor and keeps
 * a pointer to the set in use. Find and SetMap each list the members by hand, so a new spell has
 * to be added to both and to CreateSpellAttackSet.
 */
#include "rules/attacks/spell/SpellAttackSet.h"

#include "rules/attacks/spell/SpellAttacks.h"

namespace {

// Does not own the set: whoever installs one must install null before destroying it.
const SpellAttackSet* gInstalled = nullptr;

}  // namespace

CAttackSpellMethod* SpellAttackSet::Find(int kind) const {
    for (CAttackSpellMethod* method : {guestStar.get(), earthquake.get(), gruel.get(), greatPillar.get(),
                                       earthSerpent.get(), waterfall.get()}) {
        if (method != nullptr && method->GetKind() == kind) {
            return method;
        }
    }
    return nullptr;
}

void SpellAttackSet::SetMap(CDungeonMap* map) {
    for (CAttackSpellMethod* method : {guestStar.get(), earthquake.get(), gruel.get(), greatPillar.get(),
                                       earthSerpent.get(), waterfall.get()}) {
        if (method != nullptr) {
            method->SetMap(map);
        }
    }
}

// Pointers that Find gave out earlier dangle after this call. The new methods get no map here, so
// SetMap has to follow.
void CreateSpellAttackSet(SpellAttackSet& set) {
    set.guestStar = std::make_unique<CNoonCometMethod>();
    set.earthquake = std::make_unique<CGroundRendMethod>();
    set.gruel = std::make_unique<CHarvestPorridgeMethod>();
    set.greatPillar = std::make_unique<CFallingPillarsMethod>();
    set.earthSerpent = std::make_unique<CEarthSerpentMethod>();
    set.waterfall = std::make_unique<CTorrentFallMethod>();
}

void InstallSpellAttackSet(const SpellAttackSet* set) {
    gInstalled = set;
}

const SpellAttackSet* GetSpellAttackSet() {
    return gInstalled;
}
