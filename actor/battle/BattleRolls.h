#pragma once
// The shared pieces of the battle formulas: the percentage roll, the race-seal tables and the
// seal counts of one equipment slot.

#include "actor/Actor.h"
#include "item/equipment/Equipment.h"
#include "talos/Random/RandomGenerator.h"

namespace battle {

// A roll of p %: Next() % 100 < p, so p ≤ 0 never and p ≥ 100 always succeeds.
bool RollPercent(int percent);
Talos::Random::ITalosRandomGenerator& Random();
// Whether a hit of fixed power lands: never on a floor without misses, always on an object that is
// no actor, else when a roll falls below the hit percentage.
bool LandsFixedHit(const IGameObj& target, int hitPercent);

// The seal acting against a race (−1 for none): weapon killers, shield guards, amulet killers and
// amulet guards.
int RaceToKillerOrb(int race);
int RaceToGuardOrb(int race);
int RaceToAmuletKillerOrb(int race);
int RaceToAmuletGuardOrb(int race);
// 30 for the weapon and shield race seals, 20 for Float and Specter.
int SealStrength(int orb);

inline int Seals(const CActor& actor, int slot, int orb) {
    return actor.CountOrb(slot, orb);
}
inline bool Has(const CActor& actor, int slot, int orb) {
    return actor.HasOrb(slot, orb);
}
// The weapon or shield in the slot; null for an empty slot or another kind of item.
inline const CEquipmentImpl* EquipmentIn(const CActor& actor, int slot) {
    return dynamic_cast<const CEquipmentImpl*>(actor.GetEquipment(slot));
}
inline bool IsActorObject(const IGameObj* object) {
    return object != nullptr && object->GetObjType() == static_cast<int>(eGameObjType::Actor);
}
// S / 2^h for a non-negative S: 0 once h reaches 31.
int HalveTimes(int value, int times);
// Both actors on the player's side, or both of category Boss.
bool IsFriendlyHit(const CActor& attacker, const CActor& target);
// × (1 − 0.25 × min(n, 2)) for the target's FreindlyFire seals, after the halving of a friendly
// hit.
float FriendlyFireFactor(const CActor& target);

}  // namespace battle
