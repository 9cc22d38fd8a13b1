/*
 * Turns a race number into the seal that acts for or against it, and the actor world's random
 * generator into percentage rolls and small damage factors. The race functions are bounds-checked
 * lookups in fixed tables, and the amulet guards are computed from the amulet killers. No state is
 * kept here, but each roll advances the shared generator, so adding or reordering rolls changes
 * the results of later ones.
 */
#include "actor/battle/BattleRolls.h"

#include <algorithm>
#include <array>

#include "actor/ActorWorld.h"
#include "script/enums/OrbType.h"

namespace battle {

namespace {

// Indexed by race. 0 is a real seal number here, so callers must test for a negative answer, not
// for zero.
constexpr std::array<int, 22> kKillers = {0,  2,  3,  4,  5,  6,  -1, 7,  8,  9,  10,
                                          11, 12, 13, 14, 15, 16, 17, 18, 19, -1, -1};
constexpr std::array<int, 22> kGuards = {20, 22, 23, 24, 25, 26, -1, 29, 30, 31, 32,
                                         33, 34, 35, 36, 37, 38, 39, 40, 41, 27, 28};
// The amulet seals run in race order with Float second: Ear 217, Float 218, God 219 … Puppet 233.
constexpr std::array<int, 22> kAmuletKillers = {217, 219, 220, 221, 222, 223, -1,  -1,  224, 225, 226,
                                                227, 228, 229, -1,  230, 231, 232, 233, -1,  -1,  -1};
constexpr int kAmuletGuardOffset = 17;

int Lookup(const std::array<int, 22>& table, int race) {
    return race >= 0 && race < 22 ? table[static_cast<std::size_t>(race)] : -1;
}

}  // namespace

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

bool RollPercent(int percent) {
    // The draw happens even when the outcome is certain.
    return static_cast<int>(Random().Next() % 100) < percent;
}

bool LandsFixedHit(const IGameObj& target, int hitPercent) {
    if (!GetActorWorld().IsMissEnabled()) {
        return false;
    }
    return !IsActorObject(&target) || RollPercent(hitPercent);
}

int RaceToKillerOrb(int race) {
    return Lookup(kKillers, race);
}

int RaceToGuardOrb(int race) {
    return Lookup(kGuards, race);
}

int RaceToAmuletKillerOrb(int race) {
    return Lookup(kAmuletKillers, race);
}

int RaceToAmuletGuardOrb(int race) {
    const int killer = Lookup(kAmuletKillers, race);
    // The -1 must not reach the addition, or a race without a seal would answer 16, which is
    // another seal's number.
    return killer < 0 ? -1 : killer + kAmuletGuardOffset;
}

int SealStrength(int orb) {
    return orb == eOrbType::Float || orb == eOrbType::Specter ? 20 : 30;
}

int HalveTimes(int value, int times) {
    // Shifting an int by its full width or more is undefined, hence the early 0.
    return times >= 31 ? 0 : value >> std::max(times, 0);
}

bool IsFriendlyHit(const CActor& attacker, const CActor& target) {
    const int a = attacker.GetStatus().category;
    const int t = target.GetStatus().category;
    return (a <= 1 && t <= 1) || (a == 4 && t == 4);
}

float FriendlyFireFactor(const CActor& target) {
    const int n = std::min(Seals(target, SlotAmulet, eOrbType::FreindlyFire), 2);
    return 1.0f - 0.25f * static_cast<float>(n);
}

}  // namespace battle
