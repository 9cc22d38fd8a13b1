// The race and seal terms of the battle formulas, the critical roll and the position terms.

#include <algorithm>
#include <utility>

#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleRolls.h"
#include "actor/battle/DamageFormulas.h"
#include "map/DirectionType.h"
#include "script/enums/OrbType.h"

using namespace battle;

namespace {

using C = eConditionType;
using O = eOrbType;

// Turns the seals and conditions of both sides of a hit into damage factors and points, and into
// yes or no answers for blocking and criticals. The race terms share one path: a table maps each
// race bit of the opponent to a seal, the copies in the matching equipment slot are counted, and
// the count adds points and strength. Status category picks the slot, weapon or shield for 0 and
// amulet for 1, so other categories earn no race bonus. The position terms ask the actor world
// about neighbours, stairs and rooms. Nothing is kept between calls, but the critical roll draws
// random numbers, so the order of its tests matters.
constexpr int kRaceCount = 22;
// Indexed by the number of adjacent opponents, 0 to 8, hence nine entries. Values are thousandths
// on top of a base of 1000: four opponents give 1500, or 1.5 times the damage.
constexpr std::array<int, 9> kCrowdBonus = {0, 0, 130, 250, 500, 750, 1000, 1500, 2000};

// Converts a strength in percent to a factor. Strength 50 becomes 0.5, or 0.25 when the actor is
// an ExtraBoss.
float RaceScale(const CActor& actor) {
    return actor.GetStatus().HasRace(eActorRace::ExtraBoss) ? 0.005f : 0.01f;
}

// Calls visit(orb) for the seal of every race bit the actor carries, by the table.
template <typename Visit>
void ForEachRaceSeal(const CActor& actor, int (*table)(int), Visit visit) {
    for (int race = 0; race < kRaceCount; ++race) {
        const int orb = table(race);
        // A negative table entry means the race has no seal. Two races that map to the same seal
        // visit it twice, so callers count its bonus twice.
        if (orb >= 0 && actor.GetStatus().HasRace(race)) {
            visit(orb);
        }
    }
}

}  // namespace

BonusPair CalcKillerBonus(const CActor& attacker, const CActor& target) {
    BonusPair bonus;
    // The attacker's own seals are what counts here, so Mochel on the attacker leaves the pair as
    // constructed.
    if (attacker.HasCondition(C::Mochel)) {
        return bonus;
    }
    const bool floating = target.HasCondition(C::Float);
    int strength = 0;
    const int category = attacker.GetStatus().category;
    if (category == 0 && attacker.GetEquipment(SlotWeapon) != nullptr) {
        ForEachRaceSeal(target, RaceToKillerOrb, [&](int orb) {
            const int n = Seals(attacker, SlotWeapon, orb);
            if (n >= 1) {
                // One seal gives 10 points and three give 20. The first brings its full
                // SealStrength, each further one adds 20.
                bonus.points += 5 * n + 5;
                strength += SealStrength(orb) + 20 * (n - 1);
            }
        });
        const int n = floating ? Seals(attacker, SlotWeapon, O::Float) : 0;
        if (n >= 1) {
            bonus.points += 5 * n + 5;
            strength += 20 * n;
        }
        // Must follow the Float term so that HalfReduction acts on the whole strength; the points
        // are not touched.
        strength = HalveTimes(strength, Seals(attacker, SlotWeapon, O::HalfReduction));
    } else if (category == 1 && attacker.GetEquipment(SlotAmulet) != nullptr) {
        auto add = [&](int orb) {
            const int n = Seals(attacker, SlotAmulet, orb);
            if (n >= 1) {
                bonus.points += 5 * n + 5;
                // One amulet seal gives strength 50, two give 75; SealStrength plays no part on
                // this side.
                strength += 25 * n + 25;
            }
        };
        ForEachRaceSeal(target, RaceToAmuletKillerOrb, add);
        if (floating) {
            add(O::FloatKiller);
        }
    }
    bonus.factor = static_cast<float>(strength) * RaceScale(target);
    return bonus;
}

// Mirrors the killer bonus with the roles swapped: the target's shield or amulet is counted
// against the attacker's races, and Mochel on the target cancels it.
BonusPair CalcGuardBonus(const CActor& attacker, const CActor& target) {
    BonusPair bonus;
    if (target.HasCondition(C::Mochel)) {
        return bonus;
    }
    int strength = 0;
    const int category = target.GetStatus().category;
    if (category == 0 && target.GetEquipment(SlotShield) != nullptr) {
        ForEachRaceSeal(attacker, RaceToGuardOrb, [&](int orb) {
            const int n = Seals(target, SlotShield, orb);
            if (n >= 1) {
                bonus.points += 3 * n + 2;
                strength += SealStrength(orb) + 10 * (n - 1);
            }
        });
        // Armor and Float are conditions rather than race bits, so the race loop cannot find them.
        // One matching seal gives strength 30, two give 40.
        auto addState = [&](bool applies, int orb) {
            const int n = applies ? Seals(target, SlotShield, orb) : 0;
            if (n >= 1) {
                bonus.points += 3 * n + 2;
                strength += 10 * n + 20;
            }
        };
        addState(attacker.HasCondition(C::Armor), O::AntiNyudo);
        addState(attacker.HasCondition(C::Float), O::AntiFloat);
        strength = HalveTimes(strength, Seals(target, SlotShield, O::ResistReduction));
    } else if (category == 1 && target.GetEquipment(SlotAmulet) != nullptr) {
        auto add = [&](int orb) {
            const int n = Seals(target, SlotAmulet, orb);
            if (n >= 1) {
                bonus.points += 3 * n + 2;
                strength += 20 * n + 10;
            }
        };
        ForEachRaceSeal(attacker, RaceToAmuletGuardOrb, add);
        if (attacker.HasCondition(C::Float)) {
            add(O::FloatGuard);
        }
    }
    // The scale comes from the target here too, so an ExtraBoss gets half the worth of its own
    // guard seals.
    bonus.factor = static_cast<float>(strength) * RaceScale(target);
    return bonus;
}

// Returns the share of damage that remains, so 1 means no relief. The attacker may be null, which
// only skips the ExtraBoss test.
float CalcReliefFactor(const CActor& target, const CActor* attacker) {
    if (target.HasCondition(C::Mochel)) {
        return 1;
    }
    const int n = Seals(target, SlotShield, O::Relief);
    // The first seal takes off 20 percent and each further one 10: three seals give x = 0.4 and a
    // result of 0.6.
    float x = n == 0 ? 0.0f : 0.2f + 0.1f * static_cast<float>(n - 1);
    if (attacker != nullptr && attacker->GetStatus().HasRace(eActorRace::ExtraBoss)) {
        x *= 0.5f;
    }
    return x > 1.0f ? 0.0f : 1.0f - x;
}

// Unlike the guard bonus, which sums strengths, this multiplies one remaining factor seal by seal,
// starting from Relief. Without an attacker only the Relief part applies.
GuardReduction CalcGuardReduction(const CActor* attacker, const CActor& target) {
    GuardReduction reduction;
    if (target.HasCondition(C::Mochel)) {
        return reduction;
    }
    const float d = target.GetStatus().HasRace(eActorRace::ExtraBoss) ? 0.5f : 1.0f;
    const int relief = Seals(target, SlotShield, O::Relief);
    // Capped before d is applied, so Relief alone can bring an ExtraBoss target no lower than 0.5.
    const float h = relief == 0 ? 0.0f : std::min(0.2f + 0.1f * static_cast<float>(relief - 1), 1.0f);
    reduction.factor = 1.0f - h * d;
    if (attacker == nullptr) {
        return reduction;
    }
    int points = 0;
    const int category = target.GetStatus().category;
    if (category == 0 && target.GetEquipment(SlotShield) != nullptr) {
        const int k = Seals(target, SlotShield, O::ResistReduction);
        // Each ResistReduction seal halves the worth of the guard seals. The test for 31 keeps the
        // shift within the width of the unsigned value.
        const float b = k >= 31 ? 0.0f : d / static_cast<float>(1U << k);
        // Each seal of the shield against the attacker scales the factor by its strength.
        auto scale = [&](int n, int strength) {
            // With strength 30, d = 1 and no ResistReduction the factor is multiplied by 0.85; one
            // ResistReduction seal makes that 0.925.
            reduction.factor *= 1.0f - static_cast<float>(strength) * b * 0.005f;
            points += 3 * n + 2;
        };
        ForEachRaceSeal(*attacker, RaceToGuardOrb, [&](int orb) {
            const int n = Seals(target, SlotShield, orb);
            if (n >= 1) {
                scale(n, SealStrength(orb) + 10 * (n - 1));
            }
        });
        for (const auto& [applies, orb] : {std::pair{attacker->HasCondition(C::Armor), int{O::AntiNyudo}},
                                           std::pair{attacker->HasCondition(C::Float), int{O::AntiFloat}}}) {
            const int n = applies ? Seals(target, SlotShield, orb) : 0;
            if (n >= 1) {
                scale(n, 10 * n + 20);
            }
        }
    } else if (category == 1 && target.GetEquipment(SlotAmulet) != nullptr) {
        auto scale = [&](int orb) {
            const int n = Seals(target, SlotAmulet, orb);
            if (n >= 1) {
                reduction.factor *= 1.0f - d * static_cast<float>(20 * n + 10) * 0.005f;
                points += 3 * n + 2;
            }
        };
        ForEachRaceSeal(*attacker, RaceToAmuletGuardOrb, scale);
        if (attacker->HasCondition(C::Float)) {
            scale(O::FloatGuard);
        }
    }
    // Half the collected points are kept, so a single guard seal gives 2.5. Neither d nor
    // ResistReduction lowers them.
    reduction.points = static_cast<float>(points) * 0.5f;
    return reduction;
}

// True when OverHard stops the hit. Silence on the target switches it off, and otherwise the
// attacker needs a seal that matches one of the target's races, or its Float condition.
bool IsOverHardBlocking(const CActor& attacker, const CActor& target) {
    if (!target.GetStatus().HasStable(eStableState::OverHard) || target.HasCondition(C::Silence)) {
        return false;
    }
    const int category = attacker.GetStatus().category;
    // These categories have no seal slot to match with, so they cannot get past OverHard.
    if (category > 1) {
        return true;
    }
    const int slot = category == 0 ? SlotWeapon : SlotAmulet;
    bool matched = false;
    ForEachRaceSeal(target, category == 0 ? RaceToKillerOrb : RaceToAmuletKillerOrb,
                    [&](int orb) { matched = matched || Has(attacker, slot, orb); });
    if (target.HasCondition(C::Float)) {
        matched = matched || Has(attacker, slot, category == 0 ? O::Float : O::FloatKiller);
    }
    return !matched;
}

// The chances are tried one after another, not summed, and the first success ends the search.
// Reordering them changes how many random numbers are drawn.
bool RollCritical(const CActor& attacker, const CAttackMethod* method) {
    if (attacker.HasCondition(C::Drunk)) {
        return true;
    }
    const int category = attacker.GetStatus().category;
    if (category == 0 && Has(attacker, SlotAll, O::Stronger) && RollPercent(5)) {
        return true;
    }
    const int critical = category == 1 ? Seals(attacker, SlotAmulet, O::Critical) : 0;
    // Three Critical seals on the amulet give 15 percent. With no seal the roll is skipped and
    // nothing is drawn.
    if (critical >= 1 && RollPercent(5 * critical)) {
        return true;
    }
    return method != nullptr && method->criticalPercent > 0 && RollPercent(method->criticalPercent);
}

int CountAdjacentOpponents(const CActor& actor) {
    const IActorWorld& world = GetActorWorld();
    const TaPoint cell = actor.GetCellPosition();
    // A category 2 actor is never counted as surrounded, so it gets no crowd bonus either.
    if (!world.IsOnMap(cell) || actor.GetStatus().category == 2) {
        return 0;
    }
    int count = 0;
    for (int direction = 0; direction < 8; ++direction) {
        const CActor* other =
            world.ActorAt({cell.x + kDirectionDx[direction], cell.y + kDirectionDy[direction]});
        // Only pairs across the player and hostile sides count. An actor on neither side gets 0,
        // and neutral neighbours are ignored.
        if (other != nullptr && other != &actor &&
            ((actor.IsPlayerSide() && other->IsHostile()) || (actor.IsHostile() && other->IsPlayerSide()))) {
            ++count;
        }
    }
    return count;
}

// Multiplies the attacker's circumstances together. With category 0, fullness 120 and a place on
// stairs the result is 1.125 * 0.5 = 0.5625.
float CalcAttackerFactor(const CActor& attacker, const CActor& target) {
    float m = 1.0f;
    const ActorStatus& status = attacker.GetStatus();
    if (status.category == 0) {
        const int f = status.fullness;
        m = f >= 200  ? 2.0f
            : f > 150 ? 1.25f
            : f > 100 ? 1.125f
            : f > 50  ? 1.0f
            : f > 25  ? 0.75f
            : f > 0   ? 0.5f
                      : 1.25f;
    } else if (status.category == 1 && Has(attacker, SlotAmulet, O::AntiParry)) {
        m = 0.75f;
    }
    const IActorWorld& world = GetActorWorld();
    // Stairs are tested first, so a stairs cell outside a room costs only the 0.5, not the 0.9 as
    // well.
    if (world.HasStairsAt(attacker.GetCellPosition())) {
        m *= 0.5f;
    } else if (world.RoomIndexAt(attacker.GetCellPosition()) < 0) {
        m *= 0.9f;
    }
    if (IsFriendlyHit(attacker, target)) {
        m *= 0.5f;
        m *= FriendlyFireFactor(target);
    }
    return m;
}

// Works in thousandths, 1000 being unchanged damage, and the terms add up instead of multiplying.
int CalcPermilleBonus(const CActor& attacker, const CActor& target) {
    int bonus =
        1000 + kCrowdBonus[static_cast<std::size_t>(std::clamp(CountAdjacentOpponents(attacker), 0, 8))];
    const ActorStatus& status = attacker.GetStatus();
    // Below a third of the maximum, without losing a remainder to division: 33 of 100 is weak, 34
    // is not.
    const bool weak = status.hitPoints * 3 < status.maxHitPoints;
    if (status.category == 0) {
        const int money = GetActorWorld().GetMoney();
        bonus += money >= 100000 ? 250 : money >= 10000 ? 125 : 0;
    }
    if (status.category <= 1 && weak) {
        bonus += 250;
    }
    bonus += attacker.HasCondition(C::Strengthening) ? 500 : 0;
    bonus -= target.HasCondition(C::Hardening) ? 500 : 0;
    bonus -= attacker.HasCondition(C::Weaken) ? 500 : 0;
    if (target.GetStatus().category == 0) {
        const int n = Seals(target, SlotWeapon, O::Surrounded);
        const int g = n == 0 ? 0 : 10 + 5 * (n - 1);
        // Surrounded lowers the damage taken as more opponents stand around the target: one seal
        // gives g = 10, and four opponents take off 50. Integer division drops the fraction, so
        // one opponent takes off 12.
        bonus += -5 * g * CountAdjacentOpponents(target) / 4;
        bonus += 250 * Seals(target, SlotAll, O::Bleeding);
    }
    return bonus;
}
