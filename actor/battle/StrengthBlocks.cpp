// Attack and defence strengths, the additional points and the equipment's bonus points.

#include <cmath>
#include <cstdlib>

#include "actor/ActorWorld.h"
#include "actor/battle/BattleRolls.h"
#include "actor/battle/DamageFormulas.h"
#include "script/enums/OrbType.h"

using namespace battle;

namespace {

using C = eConditionType;
using O = eOrbType;

// Computes how hard an actor strikes and how well it resists, each as a main strength plus a
// rolled number of additional points. Category 0 draws on its own weapon and shield; a partner
// uses its own status values plus a percentage of the player's equipment, set by its Faith seals;
// categories from 2 up use status values alone. Many of these functions draw from the shared
// random source, so calling one twice gives different values, and changing the order or the
// conditions of the calls shifts later draws.
constexpr int kTacticsStay = 3;

float StrongFactor(const CActor& actor) {
    return actor.HasCondition(C::Strong) ? 1.5f : 1.0f;
}

// Accepts a null actor or an empty weapon slot and yields 0, so callers need not check for the
// player.
float WeaponAttackOf(const CActor* actor) {
    const CEquipmentImpl* weapon = actor != nullptr ? EquipmentIn(*actor, SlotWeapon) : nullptr;
    return weapon != nullptr ? CalcWeaponAttack(*actor, *weapon) : 0.0f;
}

// The player-side attack value W: the player's weapon, or the partner's attack with its share of
// the player's weapon.
float PartyWeaponValue(const CActor& actor) {
    if (actor.GetStatus().category == 0) {
        return WeaponAttackOf(&actor);
    }
    float w = static_cast<float>(actor.GetStatus().attack);
    const int percent = GetFaithWeaponPercent(actor);
    if (percent > 0) {
        // With attack 20, a 15 percent share and a player's weapon worth 40, w is 20 + 6 = 26.
        w += static_cast<float>(percent) * WeaponAttackOf(GetActorWorld().GetPlayer()) * 0.01f;
    }
    return w;
}

int CountOver(const CActor& actor, std::initializer_list<std::pair<int, int>> weightedOrbs) {
    int total = 0;
    for (const auto& [orb, weight] : weightedOrbs) {
        total += weight * Seals(actor, SlotAll, orb);
    }
    return total;
}

// Draws nothing when the seal is absent. One seal rolls with bounds 1 and 5, two with 1 and 8.
int RollAddPoints(const CActor& actor, int orb) {
    const int n = Seals(actor, SlotAll, orb);
    return n >= 1 ? Random().NextInt(1, 3 * n + 2) : 0;
}

}  // namespace

float GetLevelFactor(const CActor& actor) {
    const int level = actor.GetStatus().level;
    static constexpr float kLow[] = {3, 5, 7, 9};
    // The table rises by 2 per level up to 9 at level 3; the formula goes on from 11 at level 4
    // and rises by 1. Levels must not be negative, as they index the table.
    return level < 4 ? kLow[level] : static_cast<float>(level + 7);
}

float RollStrength(const CActor& actor) {
    const float roll = Random().NextFloat(1.6875f, 2.34375f);
    return roll * static_cast<float>(actor.GetStatus().power) * StrongFactor(actor);
}

// The killer factor affects only the weapon part, and is ignored for categories from 2 up, where
// attack and power are multiplied instead.
float CalcAttackStrength(const CActor& actor, float killer) {
    const ActorStatus& status = actor.GetStatus();
    if (status.category >= 2) {
        const float roll = Random().NextFloat(0.10546875f, 0.146484375f);
        return roll * static_cast<float>(status.attack * status.power) * StrongFactor(actor);
    }
    const float w = PartyWeaponValue(actor);
    // The absolute value keeps a positive bonus from making a negative weapon worse: w = -10 with
    // killer 0.5 gives -5, not -15.
    const float base = w + std::fabs(w) * killer;
    const float strength = RollStrength(actor);
    // The last factor is 1/32. A base of 30, a strength of 16 and level 10 give 46 * 17 / 32,
    // about 24.4.
    return (base + strength) * GetLevelFactor(actor) * 0.03125f;
}

// Leaves power out: both ranges equal those of the normal attack with power fixed at 8, for
// example 1.6875 * 8 = 13.5.
float CalcSkillAttackStrength(const CActor& actor) {
    if (actor.GetStatus().category >= 2) {
        const float roll = Random().NextFloat(0.84375f, 1.171875f);
        return roll * static_cast<float>(actor.GetStatus().attack) * StrongFactor(actor);
    }
    const float r = Random().NextFloat(13.5f, 18.75f) * StrongFactor(actor);
    const float w = PartyWeaponValue(actor);
    return (w + r) * GetLevelFactor(actor) * 0.03125f;
}

float CalcEquippedShieldDefense(const CActor& actor) {
    const CEquipmentImpl* shield = EquipmentIn(actor, SlotShield);
    return shield == nullptr ? 0.0f : CalcShieldDefense(actor, *shield);
}

float CalcDefenseStrength(const CActor& actor, float guard) {
    if (actor.HasCondition(C::Mochel)) {
        return 0;
    }
    const ActorStatus& status = actor.GetStatus();
    float result = static_cast<float>(status.defence);
    if (status.category == 0) {
        const float v = CalcEquippedShieldDefense(actor);
        result = v + std::fabs(v) * guard;
    } else if (status.category == 1) {
        // A partner that stays put with Desperate has no defence at all, whatever the player's
        // shield would lend it.
        if (status.tactics == kTacticsStay && Has(actor, SlotAmulet, O::Desperate)) {
            return 0;
        }
        float v = static_cast<float>(status.defence);
        const int percent = GetFaithShieldPercent(actor);
        if (percent > 0) {
            const CActor* player = GetActorWorld().GetPlayer();
            v += static_cast<float>(percent) *
                 (player != nullptr ? CalcEquippedShieldDefense(*player) : 0.0f) * 0.01f;
        }
        // With v = 13 and guard 0.3 the result is 16.9, which Soften then cuts to 8.45.
        result = v + std::fabs(v) * guard;
    }
    return actor.HasCondition(C::Soften) ? result * 0.5f : result;
}

int GetFaithWeaponPercent(const CActor& actor) {
    return 5 * Seals(actor, SlotAmulet, O::FaithWeaponLow) + 10 * Seals(actor, SlotAmulet, O::FaithWeaponMid);
}

int GetFaithShieldPercent(const CActor& actor) {
    return 5 * Seals(actor, SlotAmulet, O::FaithShieldLow) + 10 * Seals(actor, SlotAmulet, O::FaithShieldMid);
}

int CalcWeaponBonusPoints(const CActor& actor) {
    const CEquipmentImpl* weapon = EquipmentIn(actor, SlotWeapon);
    if (actor.HasCondition(C::Mochel) || weapon == nullptr) {
        return 0;
    }
    // For values from 0 up both divisions round up: correction 41 gives 3 points and base 25 gives
    // 3.
    int points = (weapon->Correction() + 19) / 20 + (weapon->Base() + 9) / 10;
    points += CountOver(actor, {{O::AttackBooster, 1}, {O::AttackBoosterMid, 2}, {O::AttackBoosterHigh, 3}});
    return points + RollAddPoints(actor, O::AddDamege);
}

int CalcShieldBonusPoints(const CActor& actor) {
    if (actor.HasCondition(C::Mochel) || actor.GetEquipment(SlotShield) == nullptr) {
        return 0;
    }
    const int points =
        CountOver(actor, {{O::DefenseBooster, 1}, {O::DefenseBoosterMid, 2}, {O::DefenseBoosterHigh, 3}});
    return points + RollAddPoints(actor, O::AddMitigation);
}

int RollAdditionalAttack(const CActor& actor) {
    const ActorStatus& status = actor.GetStatus();
    if (status.category >= 2) {
        // Yields 0 to extraAttack inclusive; the added 1 also avoids a division by zero when
        // extraAttack is 0.
        return static_cast<int>(Random().Next() % (static_cast<std::uint32_t>(status.extraAttack) + 1));
    }
    int high = (status.level + 9) / 10;
    if (status.category == 0) {
        high += CalcWeaponBonusPoints(actor);
    } else {
        high += status.extraAttack;
        const int percent = GetFaithWeaponPercent(actor);
        const CActor* player = GetActorWorld().GetPlayer();
        // Without a share the player's points are not computed, so the AddDamege roll inside them
        // is not drawn.
        if (percent > 0 && player != nullptr) {
            high += percent * CalcWeaponBonusPoints(*player) / 100;
        }
    }
    return Random().NextInt((status.level + 1) / 20, high);
}

// Categories from 2 up get a fixed value with no draw. For the others level 20 gives a lower bound
// of 1 and an upper bound of 2 before equipment.
int RollAdditionalDefense(const CActor& actor) {
    const ActorStatus& status = actor.GetStatus();
    if (status.category >= 2) {
        return status.extraDefence;
    }
    int high = (status.level + 9) / 10;
    if (status.category == 0) {
        high += CalcShieldBonusPoints(actor);
    } else {
        high += status.extraDefence;
        // The player's points are computed (and may draw) whatever the partner's share.
        const CActor* player = GetActorWorld().GetPlayer();
        const int points = player != nullptr ? CalcShieldBonusPoints(*player) : 0;
        high += GetFaithShieldPercent(actor) * points / 100;
    }
    return Random().NextInt((status.level + 10) / 20, high);
}
