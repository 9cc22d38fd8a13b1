// Thrown items, blasts and the hit roll.

#include <cmath>

#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleRolls.h"
#include "actor/battle/DamageFormulas.h"
#include "item/equipment/OtherItems.h"
#include "map/DirectionType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

using namespace battle;

namespace {

using C = eConditionType;
using O = eOrbType;
using I = eItemCategory;

// Works out the damage of thrown items and blasts and decides whether an attack hits. A thrown
// item is first sorted by category: some have a fixed damage and leave at once, while equipment
// supplies a strength that goes through the attacker's roll, the target's guard and then the
// situational multipliers. A blast is measured against the target's current hit points instead.
// The hit roll builds a percentage from the attack kind and the seals and conditions of both
// sides, and rolls it once at the end. The steps share one random source, so their order decides
// which draw goes where.
constexpr int kHitTable[4][2] = {{95, 85}, {95, 85}, {90, 90}, {95, 95}};

// Thrown money and the other "other" items: a fixed amount.
int OtherItemDamage(const IItemImpl& item, const CActor& target, const CActor* attacker) {
    // Checked before the amount is read, so a cursed purse or an ExtraBoss target gives 1 whatever
    // the sum.
    if (item.HasFlag(ItemFlag::Cursed) || target.GetStatus().HasRace(eActorRace::ExtraBoss)) {
        return 1;
    }
    const auto* money = dynamic_cast<const Money*>(&item);
    const int amount = money != nullptr ? money->Amount() : 0;
    // An amount of 1234 gives 123 as Money and 12 as EndowedMoney. Small sums end up at 0 and are
    // raised to 1 below.
    int damage = item.Kind() == eOtherType::Money          ? amount / 10
                 : item.Kind() == eOtherType::EndowedMoney ? amount / 100
                                                           : 1;
    if (damage <= 0) {
        damage = 1;
    }
    if (target.GetStatus().HasRace(eActorRace::Boss)) {
        // The wider type keeps the product from overflowing. A damage of 123 becomes 861 / 10 =
        // 86.
        damage = static_cast<int>(static_cast<long long>(damage) * 7 / 10);
    }
    // Relief is read from the shield slot, so it is asked for only when the target is category 0.
    const float relief = target.GetStatus().category == 0 ? CalcReliefFactor(target, attacker) : 1.0f;
    if (relief < 1.0f) {
        damage = RoundToInt(relief * static_cast<float>(damage));
    }
    return damage < 1 ? 1 : damage;
}

// The item's own strength a, or the final damage when its category decides it outright.
struct ItemStrength {
    float value = 0;
    // A value of 0 or more is the finished damage; -1 means the full formula has to run with
    // value.
    int final = -1;
};

ItemStrength ThrownStrength(const IItemImpl& item, const CActor& target, const CActor* attacker) {
    switch (item.Category()) {
        case I::Weapon:
        case I::Shield: {
            const auto* piece = dynamic_cast<const CEquipmentImpl*>(&item);
            // Half the correction counts: base 10 with correction 4 gives 12. Equipment that fails
            // the cast goes on through the formula with strength 0.
            return piece == nullptr ? ItemStrength{}
                                    : ItemStrength{static_cast<float>(piece->Correction()) * 0.5f +
                                                   static_cast<float>(piece->Base())};
        }
        case I::Amulet:
            return {static_cast<float>(Random().NextInt(1, 5))};
        case I::Drug:
        case I::Tag:
        case I::Trap:
        case I::Power:
            // These do no damage by themselves, and 0 is a finished result here, not a missing
            // one.
            return {0, item.HasFlag(ItemFlag::Cursed) ? 1 : 0};
        case I::Other:
            return {0, OtherItemDamage(item, target, attacker)};
        default:
            return {0, 1};
    }
}

int TableChance(const CActor& attacker, int kind) {
    return kHitTable[kind][attacker.IsPlayerSide() ? 0 : 1];
}

// Kinds 0 and 1: the attacker's chance and the target's evasion.
int StrikeChance(const CActor& attacker, const CActor& target, int kind) {
    int p = 0;
    const bool drunk = attacker.HasCondition(C::Drunk);
    switch (attacker.GetStatus().category) {
        case 0:
            // The order sets the priority: the Hit seal beats being drunk, and being drunk beats
            // Whiff, which would otherwise give the better 75.
            p = Has(attacker, SlotWeapon, O::Hit)     ? 100
                : drunk                               ? 20
                : Has(attacker, SlotAmulet, O::Whiff) ? 75
                                                      : TableChance(attacker, kind);
            break;
        case 1:
            if (Has(attacker, SlotAmulet, O::UnavoidableAttack)) {
                p = 100;
            } else if (drunk) {
                // DedicatedDrinker restores the normal table chance; it does not raise it.
                p = Has(attacker, SlotAmulet, O::DedicatedDrinker) ? TableChance(attacker, kind) : 20;
            } else {
                p = TableChance(attacker, kind);
            }
            break;
        default:
            p = drunk ? 20 : TableChance(attacker, kind);
    }
    if (target.GetStatus().category == 0) {
        p -= TruncToInt(target.GetOrbFactor(O::Avoid, 10, 5, SlotShield));
        const int light = Seals(target, SlotShield, O::Light);
        // The fewer items carried, the better the evasion: one Light seal and four items give 30 -
        // 4 * 5 = 10, three seals give 30 - 4 * 3 = 18. With one seal and six items nothing is
        // left.
        const int b = 30 - static_cast<int>(target.Inventory().Items().size()) * (6 - light);
        if (light > 0 && b > 0) {
            p -= b;
        }
    } else if (target.GetStatus().category == 1) {
        if (kind == 1) {
            p -= TruncToInt(target.GetOrbFactor(O::AvoidArrow, 40, 20, SlotAmulet));
        }
        if (target.HasCondition(C::Float)) {
            p -= TruncToInt(target.GetOrbFactor(O::Flying, 20, 10, SlotAmulet));
        }
        if (attacker.IsPlayerSide() && Has(target, SlotAmulet, O::Premonition)) {
            p -= 25;
        }
    }
    // The sum is not clamped here, so stacked evasion can take it below 0.
    return p;
}

int ThrowChance(const CActor& attacker, const CActor& target) {
    const int distance = GetDistance(attacker.GetCellPosition(), target.GetCellPosition());
    if (distance <= 2) {
        return 95;
    }
    // Each cell beyond the second keeps 97 percent of the chance: at distance 5 it is 0.97 cubed
    // times 95, about 86.7 before rounding.
    const float falloff =
        static_cast<float>(std::pow(static_cast<double>(0.97f), static_cast<double>(distance - 2)));
    return RoundToInt(falloff * 95.0f);
}

}  // namespace

int CalcThrownItemDamage(DamageContext& context) {
    const CActor* target = AsActor(context.target);
    if (context.item == nullptr || target == nullptr) {
        return 1;
    }
    const IItemImpl& item = *context.item;
    const ItemStrength strength = ThrownStrength(item, *target, context.attacker);
    // Has to come before the attacker check, so that items with a fixed damage also work when
    // nobody threw them.
    if (strength.final >= 0) {
        return strength.final;
    }
    if (context.attacker == nullptr) {
        return 1;
    }
    const CActor& attacker = *context.attacker;
    const ActorStatus& status = attacker.GetStatus();
    float c = 0;
    if (status.category >= 2) {
        const float roll = Random().NextFloat(0.10546875f, 0.146484375f);
        // Here the item adds to the attack value before power multiplies it; for the other
        // categories it adds to the strength roll and is scaled by level.
        c = roll * ((strength.value + static_cast<float>(status.attack)) * static_cast<float>(status.power));
        if (attacker.HasCondition(C::Strong)) {
            c *= 1.5f;
        }
    } else {
        c = (strength.value + RollStrength(attacker)) * GetLevelFactor(attacker) * 0.03125f;
    }
    // A throw of strength 1 or less gets no additional points, and in that case nothing is drawn
    // for them.
    const float e = c > 1 ? static_cast<float>(RollAdditionalAttack(attacker)) : 0.0f;
    float x = e + c;
    if (target->GetStatus().HasRace(eActorRace::ExtraBoss)) {
        x *= 0.3f;
    } else if (target->GetStatus().HasRace(eActorRace::Boss)) {
        x *= 0.5f;
    }
    const GuardReduction reduction = CalcGuardReduction(&attacker, *target);
    // The points come off after the factor, so the result can fall below 0.
    x = reduction.factor * x - reduction.points;
    // Weak throws skip all situational multipliers, and with them the random bonus for
    // ThrowingWeapons.
    if (x >= 1.5f) {
        float m = CalcAttackerFactor(attacker, *target);
        int bonus = CalcPermilleBonus(attacker, *target);
        const int category = item.Category();
        // The seal count is compared with the item's category, not the actor's: the more seals,
        // the more item categories count as throwing weapons. A match adds 2000 to 3000
        // thousandths and avoids the reduction in the other branch.
        if (status.category == 0 && Seals(attacker, SlotAll, O::ThrowingWeapons) > category) {
            bonus += Random().NextInt(2000, 3000);
        } else {
            m *= category == I::Weapon ? 0.75f : category == I::Shield ? 0.5f : 0.25f;
        }
        if (item.HasFlag(ItemFlag::Cursed)) {
            m *= 0.5f;
        }
        // With bonus 1250, m = 0.75 and x = 20 the damage is 1.25 * 0.75 * 20 = 18.75.
        x = static_cast<float>(bonus) * 0.001f * m * x;
    }
    return FinishDamage(x);
}

// Takes all hit points from categories from 2 up and nothing from an ExtraBoss or a target that is
// not an actor. Categories 0 and 1 keep 1 hit point, or more with the right seal.
int CalcBlastDamage(DamageContext& context) {
    const CActor* target = AsActor(context.target);
    if (target == nullptr || target->GetStatus().HasRace(eActorRace::ExtraBoss)) {
        return 0;
    }
    const int hp = target->GetStatus().hitPoints;
    const int category = target->GetStatus().category;
    if (category >= 2) {
        return hp;
    }
    const int slot = category == 1 ? SlotAmulet : SlotShield;
    const int orb = category == 1 ? O::SelfDestruction : O::Explosion;
    if (!Has(*target, slot, orb)) {
        return hp - 1;
    }
    const float factor = category == 1 ? target->GetOrbFactor(orb, 0.5f, 0.25f, slot)
                                       : target->GetOrbFactor(orb, 0.3f, 0.2f, slot);
    // The factor is the share kept, not the share lost: 50 hit points at 0.3 keep 15, so the
    // damage is 35. If the share truncates to 0 the target still keeps 1.
    const int kept = TruncToInt(static_cast<float>(hp) * factor);
    return kept <= 0 ? hp - 1 : hp - kept;
}

bool CalcHitChance(DamageContext& context, int kind) {
    if (context.attacker == nullptr || context.target == nullptr || !GetActorWorld().IsMissEnabled()) {
        return false;
    }
    const CActor* target = AsActor(context.target);
    if (target == nullptr || kind > 5 || kind < 0) {
        return true;
    }
    const CActor& attacker = *context.attacker;
    const CAttackMethod* method = context.method;
    int p = 0;
    switch (kind) {
        case AttackMelee:
        case AttackRanged:
            p = StrikeChance(attacker, *target, kind);
            break;
        case AttackSkill:
            // Only a hit percentage below 100 replaces the table, so a method with 100 still uses
            // the table chance.
            p = method != nullptr && method->hitPercent < 100 ? method->hitPercent
                                                              : TableChance(attacker, kind);
            if (target->GetStatus().category == 1 && attacker.IsPlayerSide() &&
                Has(*target, SlotAmulet, O::Premonition)) {
                p -= 25;
            }
            break;
        case AttackThrow:
            if (attacker.GetStatus().category == 0 &&
                (Has(attacker, SlotAll, O::LongCast) || Has(attacker, SlotAll, O::ThrowingWeapons))) {
                // Either seal makes the throw certain at any distance, without a draw.
                return true;
            }
            p = ThrowChance(attacker, *target);
            break;
        default:
            // The remaining kinds take their chance from the method alone, so without one there is
            // nothing to roll.
            if (method == nullptr) {
                return false;
            }
            p = method->hitPercent;
            if (kind == AttackArrow) {
                p -= TruncToInt(target->GetOrbFactor(O::AvoidArrow, 50, 20, SlotAmulet));
            }
    }
    return RollPercent(p);
}
