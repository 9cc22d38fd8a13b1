// The five damage kinds and the hit roll.

#include <cmath>
#include <limits>

#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleRolls.h"
#include "actor/battle/DamageFormulas.h"
#include "map/DirectionType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

using namespace battle;

namespace {

using C = eConditionType;
using O = eOrbType;

// The tactics value under which the Desperate amulet seal of a category 1 attacker adds its 1000
// per mille.
constexpr int kTacticsStay = 3;

bool IsUntouchable(const CActor& target) {
    return target.HasCondition(C::Invincible) || target.HasCondition(C::Sheltered);
}

float RaceDamping(const CActor& target) {
    // ExtraBoss is tested first, so a target of both races takes the stronger damping of 0.3.
    if (target.GetStatus().HasRace(eActorRace::ExtraBoss)) {
        return 0.3f;
    }
    return target.GetStatus().HasRace(eActorRace::Boss) ? 0.5f : 1.0f;
}

bool LongRangeHit(const CAttackMethod* method) {
    return method != nullptr && (method->hitKind == AttackRanged || method->hitKind == AttackArrow);
}

float Pow(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

// Step 7 of the physical damage: the multiplier and the per-mille bonus of the seals.
float PhysicalScale(const DamageContext& context, const CActor& attacker, const CActor& target) {
    // Factors multiply into m while seal bonuses add up in per mille, and the two meet in the last
    // line: a bonus of 1200 with m at 0.75 scales the hit by 0.9.
    float m = CalcAttackerFactor(attacker, target);
    int bonus = CalcPermilleBonus(attacker, target);
    const CAttackMethod* method = context.method;
    if (method != nullptr) {
        m *= method->power;
        if (LongRangeHit(method) && Has(target, SlotShield, O::AntiLongAttack)) {
            m *= 0.75f;
        }
        const int counters = Seals(attacker, SlotShield, O::CAttack);
        if (method->counter && counters >= 1) {
            // Each CAttack seal is worth an eighth of the normal damage, so 2 seals make a counter
            // deal a quarter. A counter without the seal is not scaled here.
            m = static_cast<float>(counters) * 0.125f * m;
        }
    }
    const int category = attacker.GetStatus().category;
    if (category == 0) {
        const float hit = attacker.GetOrbFactor(O::Hit, 0.6f, 0.2f, SlotWeapon);
        // A factor outside 0 to 1 is ignored, so this seal can weaken the hit but not strengthen
        // or cancel it.
        if (hit > 0 && hit < 1) {
            m *= hit;
        }
        const float lengthen = attacker.GetOrbFactor(O::Lengthen, 0.7f, 0.15f, SlotWeapon);
        if (lengthen > 0 && lengthen < 1) {
            m *= lengthen;
        }
        // The factor is truncated before it is multiplied. A factor of 10 with 3 adjacent
        // opponents adds 5 * 10 * 3 = 150 per mille.
        bonus += 5 * TruncToInt(attacker.GetOrbFactor(O::Surrounded, 10, 5, SlotWeapon)) *
                 CountAdjacentOpponents(attacker);
        const float down = attacker.GetOrbFactor(O::AttackDown, 0.5f, 0.25f, SlotWeapon);
        if (down > 0) {
            // Unlike the Hit and Lengthen factors, this one is the part taken away: 0.25 leaves 75
            // % of the hit.
            m *= 1.0f - down;
        }
    } else if (category == 1) {
        // The low booster counts once per seal, the other two once however many are worn.
        bonus += 50 * Seals(attacker, SlotAmulet, O::DamageBoosterLow);
        bonus += Has(attacker, SlotAmulet, O::DamageBoosterMid) ? 100 : 0;
        bonus += Has(attacker, SlotAmulet, O::DamageBoosterHigh) ? 200 : 0;
        if (attacker.GetStatus().tactics == kTacticsStay && Has(attacker, SlotAmulet, O::Desperate)) {
            bonus += 1000;
        }
        if (attacker.HasCondition(C::Float)) {
            bonus += TruncToInt(attacker.GetOrbFactor(O::Flying, 200, 100, SlotAmulet));
        }
    }
    if (target.GetStatus().category == 1) {
        // The low seals add up before they multiply: 3 of them give 0.85, and with both stronger
        // seals the result is 0.85 * 0.9 * 0.8 = 0.612.
        m *= 1.0f - 0.05f * static_cast<float>(Seals(target, SlotAmulet, O::ReduceDamageLow));
        if (Has(target, SlotAmulet, O::ReduceDamageMid)) {
            m *= 0.9f;
        }
        if (Has(target, SlotAmulet, O::ReduceDamageHigh)) {
            m *= 0.8f;
        }
    }
    return static_cast<float>(bonus) * 0.001f * m;
}

}  // namespace

int RoundToInt(float x) {
    if (std::isnan(x)) {
        return 0;
    }
    const float rounded = std::nearbyint(x);
    // Converting an out-of-range float to int is undefined, so both ends are tested before the
    // cast. The upper bound is 2^31 because the largest int has no exact float; the lower one,
    // -2^31, still fits and passes.
    if (rounded >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (rounded < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

int TruncToInt(float x) {
    return std::isnan(x) ? 0 : RoundToInt(std::trunc(x));
}

int FinishDamage(float x) {
    // Negative values from a strong defence end here too, as 1 or 2. The generator is drawn from
    // in this branch alone.
    if (x < 1.5f) {
        return Random().Next() % 10 < 8 ? 1 : 2;
    }
    return RoundToInt(x);
}

int CalcDamage(DamageContext& context, int damageKind) {
    const CActor* target = AsActor(context.target);
    // Leaves before any roll, with context.critical as the caller set it.
    if (target == nullptr || IsUntouchable(*target)) {
        return 0;
    }
    switch (damageKind) {
        case DamagePhysical:
            return CalcPhysicalDamage(context);
        case DamageSkill:
            return CalcSkillDamage(context);
        case DamageStrike:
            // Without a method the power is 0, which still ends as 1 or 2 damage.
            return CalcStrikeDamage(
                context, context.method != nullptr ? static_cast<float>(context.method->fixedPower) : 0);
        case DamageThrown:
            return CalcThrownItemDamage(context);
        case DamageBlast:
            return CalcBlastDamage(context);
        default:
            return 0;
    }
}

int CalcPhysicalDamage(DamageContext& context) {
    const CActor* target = AsActor(context.target);
    if (context.attacker == nullptr || target == nullptr) {
        return 0;
    }
    const CActor& attacker = *context.attacker;
    // This fixed 1 precedes every roll below, so a critical hit cannot raise it and
    // context.critical is not written.
    if (IsOverHardBlocking(attacker, *target)) {
        return 1;
    }
    float share = 1.0f;
    const int category = attacker.GetStatus().category;
    const float multiple = category == 0 ? attacker.GetOrbFactor(O::MultipleAttack, 2, 2, SlotWeapon) : 0.0f;
    if (multiple > 0) {
        // A factor of 2 gives each strike a share of 0.6, a factor of 4 gives 0.35. The share
        // scales both the strength and the added attack points.
        share = 1.0f / multiple + 0.1f;
    } else if (category == 1 && Has(attacker, SlotAmulet, O::DoubleAttack)) {
        share = 0.75f;
    }
    const BonusPair killer = CalcKillerBonus(attacker, *target);
    const BonusPair guard = CalcGuardBonus(attacker, *target);
    const float p = CalcAttackStrength(attacker, killer.factor) * share;
    bool pierces = false;
    const int penetration = Seals(attacker, SlotWeapon, O::Penetration);
    if (category == 0 && !target->GetStatus().HasRace(eActorRace::ExtraBoss) && penetration >= 1) {
        // 3 seals give 20 %. The roll is drawn only when piercing is possible at all.
        pierces = RollPercent(5 * penetration + 5);
    }
    float x = 0;
    // Here the defence strength and the defence points are left out. Relief applies to the whole
    // hit, for a category 0 target alone, and the guard seals work at half effect: a guard factor
    // of 0.4 takes 20 % off.
    if ((context.method != nullptr && (context.method->flags & MethodIgnoresDefence) != 0) || pierces) {
        const float e =
            p > 1 ? static_cast<float>(RollAdditionalAttack(attacker) + killer.points) * share : 0.0f;
        x = e + p;
        const int targetCategory = target->GetStatus().category;
        if (targetCategory == 0) {
            x *= CalcReliefFactor(*target, &attacker);
        }
        if (targetCategory <= 1) {
            x -= 0.5f * x * guard.factor;
        }
    } else {
        float d = CalcDefenseStrength(*target, guard.factor);
        if (context.method != nullptr) {
            d *= context.method->defenceScale;
        }
        float e = 0;
        if (p > 1) {
            // The attack roll is drawn before the defence roll; swapping the two statements would
            // change the results.
            const float attackPoints =
                static_cast<float>(RollAdditionalAttack(attacker) + killer.points) * share;
            const int defencePoints = RollAdditionalDefense(*target) + guard.points;
            e = attackPoints - static_cast<float>(defencePoints);
            // A negative e is left unscaled, since shrinking it would raise the damage.
            if (e > 0) {
                e *= CalcReliefFactor(*target, &attacker);
            }
        }
        // The base is 63/64, so each point of defence takes 1/64 of what is left: a d of 44
        // roughly halves p, and p = 100 with e = 5 gives about 55.
        x = Pow(0.984375f, d) * p + e;
    }
    if (x >= 1.5f) {
        x = PhysicalScale(context, attacker, *target) * x;
    }
    // Rolled even for a weak hit, and applied before rounding: 1.2 doubles to 2.4 and ends as a
    // sure 2. The flag goes back to the caller through the context.
    context.critical = RollCritical(attacker, context.method) ? 1 : 0;
    if (context.critical != 0) {
        const bool drinker = category == 1 && Has(attacker, SlotAmulet, O::DedicatedDrinker);
        x *= drinker ? 3.0f : 2.0f;
    }
    return FinishDamage(x);
}

int CalcSkillDamage(DamageContext& context) {
    const CActor* target = AsActor(context.target);
    if (context.attacker == nullptr || target == nullptr) {
        return 0;
    }
    const CActor& attacker = *context.attacker;
    const bool silenced = target->HasCondition(C::Silence);
    // Silence on the target switches off both protections. BarrageGuard is tested first, so a
    // target with both takes 0, not 1.
    if (target->GetStatus().HasStable(eStableState::BarrageGuard) && !silenced) {
        return 0;
    }
    if (target->GetStatus().HasStable(eStableState::OverHard) && !silenced) {
        return 1;
    }
    const CAttackMethod* method = context.method;
    const float a = CalcSkillAttackStrength(attacker);
    const float d = CalcDefenseStrength(*target, 0) * (method != nullptr ? method->defenceScale : 1.0f);
    float e = 0;
    if (a > 1) {
        // Kept in its own statement because C++ does not fix the order in which the operands of a
        // subtraction are evaluated, and the attack roll has to come first.
        const int attackPoints = RollAdditionalAttack(attacker);
        e = static_cast<float>(attackPoints - RollAdditionalDefense(*target));
        if (e > 0) {
            e *= CalcReliefFactor(*target, &attacker);
        }
    }
    float x = Pow(0.984375f, d) * a + e;
    const int coins = attacker.GetStatus().category == 0 ? Seals(attacker, SlotAll, O::ThrowingCoins) : 0;
    if (coins >= 1) {
        IActorWorld& world = GetActorWorld();
        // 2 seals draw 110 to 200 coins, limited to the money at hand. Spending 150 adds 30
        // points, which the scaling below then multiplies as well.
        const int spend = std::min(world.GetMoney(), Random().NextInt(50 * coins + 10, 50 * coins + 100));
        world.SpendMoney(spend);
        x += static_cast<float>(spend / 5);
    }
    if (x >= 1.5f) {
        float m = CalcAttackerFactor(attacker, *target) * (method != nullptr ? method->power : 1.0f);
        if (LongRangeHit(method) && Has(*target, SlotShield, O::AntiLongAttack)) {
            m *= 0.75f;
        }
        const int bonus =
            CalcPermilleBonus(attacker, *target) + 250 * Seals(attacker, SlotAll, O::ShootingBooster);
        x = static_cast<float>(bonus) * 0.001f * m * x;
    }
    if (method != nullptr) {
        bool critical = false;
        const int seals = Seals(attacker, SlotAmulet, O::Critical);
        if (attacker.GetStatus().category == 1 && method->GetKind() == 0 && seals >= 1) {
            critical = RollPercent(5 * seals);
        }
        // The method's own chance is rolled only if the seals gave no critical, so the two never
        // stack. Without a method context.critical stays as it was.
        critical = critical || (method->criticalPercent > 0 && RollPercent(method->criticalPercent));
        context.critical = critical ? 1 : 0;
        if (critical) {
            x *= 2.0f;
        }
    }
    return FinishDamage(x);
}

int CalcSkillDamageRoll(const CAttackMethod& method, IGameObj* target, int low, int high) {
    const CActor* actor = AsActor(target);
    int base = 0;
    if (actor != nullptr && !actor->HasCondition(C::Invincible) && !actor->HasCondition(C::Sheltered)) {
        // The context is local, so the caller does not learn whether this hit was critical.
        DamageContext context{method.GetUser(), target, &method};
        base = CalcSkillDamage(context);
    }
    return base + Random().NextInt(low, high);
}

int CalcStrikeDamage(DamageContext& context, float x) {
    const CActor* target = AsActor(context.target);
    if (target == nullptr || IsUntouchable(*target)) {
        return 0;
    }
    if (x >= 1.5f) {
        // The order matters because the reduction's points are subtracted between the factors. A
        // power of 100 on a Boss becomes 50, a reduction of 0.8 and 5 points leaves 35,
        // AntiLongAttack makes it 26.25, and a friendly hit halves that to 13.125, which rounds to
        // 13.
        x *= RaceDamping(*target);
        const GuardReduction reduction = CalcGuardReduction(context.attacker, *target);
        x = reduction.factor * x - reduction.points;
        if (LongRangeHit(context.method) && Has(*target, SlotShield, O::AntiLongAttack)) {
            x *= 0.75f;
        }
        // The attacker may be missing, and the hit then counts as unfriendly.
        if (context.attacker != nullptr && IsFriendlyHit(*context.attacker, *target)) {
            x *= 0.5f;
            x *= FriendlyFireFactor(*target);
        }
    }
    return FinishDamage(x);
}
