#pragma once
// The set of spell attacks the dungeon run keeps for its whole life: one method of each kind,
// which every spell card of that kind sets up anew for its use.

#include <memory>

#include "rules/attacks/spell/SpellAttackMethod.h"

class CDungeonMap;

struct SpellAttackSet {
    std::unique_ptr<CAttackSpellMethod> guestStar;     // 270
    std::unique_ptr<CAttackSpellMethod> earthquake;    // 117
    std::unique_ptr<CAttackSpellMethod> gruel;         // 162
    std::unique_ptr<CAttackSpellMethod> greatPillar;   // 259
    std::unique_ptr<CAttackSpellMethod> earthSerpent;  // 262
    std::unique_ptr<CAttackSpellMethod> waterfall;     // 271

    // The method of the kind id; null for a kind the set does not hold.
    CAttackSpellMethod* Find(int kind) const;
    // Every method works on the floor map from now on.
    void SetMap(CDungeonMap* map);
};

// Fills the set with the six new methods (old ones are deleted).
void CreateSpellAttackSet(SpellAttackSet& set);

// The run's set, which spell cards use; null while no run keeps one.
void InstallSpellAttackSet(const SpellAttackSet* set);
const SpellAttackSet* GetSpellAttackSet();
