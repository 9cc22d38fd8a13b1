// How a hit reaches an actor: who really receives it, what its conditions and seals change on the
// way, which reactions it provokes, and how the result is applied when its presentation comes.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "actor/Actor.h"
#include "actor/ActorActions.h"
#include "actor/ActorWorld.h"
#include "actor/battle/DamageFormulas.h"
#include "actor/condition/ConditionTable.h"
#include "actor/condition/CounterHolders.h"
#include "script/enums/OrbType.h"
#include "world/TurnOrder.h"

namespace {

using C = eConditionType;
using O = eOrbType;

// The chance (in 10000) of a search seal breaking when the player is hurt or afflicted.
constexpr int kHurtBreakage = 2500;
// How long a hurt or afflicted partner's face shows in the party's face strip.
constexpr float kFaceSeconds = 2.1f;

// Null for a null object or one that is not an actor; the downcast is made only once the type has
// been checked.
CActor* AsActor(IGameObj* object) {
    return object != nullptr && object->GetObjType() == static_cast<int>(eGameObjType::Actor)
               ? static_cast<CActor*>(object)
               : nullptr;
}

// Without a current turn order the reaction is dropped. The value carries the power for kinds 0
// and 1; the other kinds are queued with 0.
void QueueReaction(CActor& actor, CActor* other, int kind, int value) {
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        turns->QueueReaction({&actor, other, kind, value, false});
    }
}

bool IsConditionHit(const AttackInfo& attack) {
    return attack.effectKind == EffectCondition && attack.damageKind == DamageEffectOnly;
}

}  // namespace

// Works out what the hit does to this actor and writes it into the result; the hit points
// themselves change later, in ApplyResult. The caller must set landed beforehand, since it is read
// here to tell a hit from a miss, and must pass meaningful flags, because they are only added to.
void CActor::ResolveAttack(const AttackInfo& attack, DamageResult& result) {
    result.info = attack;
    result.attacker = attack.attacker;
    result.target = attack.target;
    result.visible = GetActorWorld().IsInSight(GetCellPosition()) ? 1 : 0;
    // A ghost leaves before any redirection, reaction or event, with only the info, both actors
    // and the visibility filled in.
    if (status_.HasStable(eStableState::Ghost)) {
        result.landed = 0;
        result.hitPointsLost = 0;
        return;
    }
    AttackInfo hit = attack;
    if (result.landed != 0) {
        // Conditions and blasts aimed at the player strike the CounterCurse holder instead.
        CActor* curse = GetCounterCurseHolder();
        const bool cursable =
            (IsConditionHit(hit) && (GetConditionAttributes(hit.condition) & ConditionCursable) != 0) ||
            hit.damageKind == DamageBlast || hit.damageKind == DamageInstantDeath;
        // The holder resolves the hit as its own target, so the result's target, info and
        // visibility become the holder's, and so do the reactions and the event. The test against
        // this keeps a holder from redirecting to itself without end.
        if (status_.category == 0 && curse != nullptr && curse != this && cursable) {
            AttackInfo redirected = hit;
            redirected.target = curse;
            curse->ResolveAttack(redirected, result);
            result.flags |= DamageResult::CursedBack;
            return;
        }
        if (IsConditionHit(hit)) {
            int type = hit.condition;
            if ((hit.flags & AttackInfo::RemoveCondition) != 0) {
                result.landed = HasCondition(type) ? 1 : 0;
            } else {
                const bool allowed = conditions_.IsImmune(type);
                result.landed = allowed ? 1 : 0;
                // A condition already held does not land again unless it is repeatable; the -1
                // makes the result name no condition.
                if (allowed && HasCondition(type) &&
                    (GetConditionAttributes(type) & ConditionRepeatable) == 0) {
                    result.landed = 0;
                    type = -1;
                }
            }
            hit.condition = type;
            const float convert = GetOrbFactor(O::Convert, 0.1f, 0.1f, SlotShield);
            int again = type;
            if (result.landed != 0 && convert > 0 && type >= 0 && conditions_.IsImmune(again) &&
                (GetConditionAttributes(again) & ConditionConvertible) != 0) {
                // The second call replaces result.info with the strike, so ApplyResult will take
                // the hit point path instead of setting the condition. A strike is no condition
                // hit and cannot be converted again.
                AttackInfo strike = hit;
                strike.damageKind = DamageStrike;
                strike.effectKind = EffectHitPoints;
                strike.condition = -1;
                DamageContext context;
                context.attacker = AsActor(hit.attacker);
                context.target = this;
                // The power is a share of the current hit points that shrinks as the factor grows:
                // 52 hit points and a factor of 0.2 give ceil(20.8) = 21.
                const float power = std::ceil(static_cast<float>(status_.hitPoints) * (0.6f - convert));
                strike.damage = CalcStrikeDamage(context, power);
                result.landed = 1;
                ResolveAttack(strike, result);
                result.flags |= DamageResult::Converted;
                return;
            }
        }
    }
    // Misses reach this call too, as the landed test comes after it.
    conditions_.OnDamaged(result, hit);
    result.hitPointsLost = hit.damage;
    result.hitPointsGained = hit.heal;
    result.condition = hit.condition;
    result.flags = static_cast<std::uint16_t>(result.flags | (hit.flags & AttackInfo::RemoveCondition));
    result.conditionParameter = hit.conditionParameter;
    if (result.landed == 0) {
        return;
    }
    if (behavior_ != nullptr) {
        // The numbers are already in the result, so a loss the character changes here counts in
        // the wound test and the reactions below.
        behavior_->OnAttacked(hit, result);
    }
    CActor* attacker = AsActor(hit.attacker);
    const bool wound = hit.effectKind == EffectHitPoints && result.hitPointsLost > 0;
    // Hits marked as counters provoke none of these reactions; otherwise two actors could answer
    // each other without end.
    if (wound && hit.counter == 0 && attacker != nullptr && attacker != this) {
        auto& random = GetActorWorld().GetRandom();
        if (status_.category == 1) {
            const int counters = CountOrb(SlotAll, O::CounterAttack);
            // One seal gives 50 in 100, two give 75, three or more are certain. Without a seal no
            // random number is drawn.
            if (counters >= 1 && static_cast<int>(random.Next() % 100) < (counters + 1) * 25) {
                QueueReaction(*this, attacker, 2, 0);
            }
        } else if (status_.category == 0) {
            const float reflect = GetOrbFactor(O::Counter, 0.2f, 0.1f, SlotShield);
            if (reflect > 0) {
                const float share = std::round(reflect * static_cast<float>(result.hitPointsLost));
                // At least 1 is reflected: with a factor of 0.2, 12 lost reflect 2, and 1 lost,
                // which rounds to 0, still reflects 1.
                QueueReaction(*this, attacker, 0, std::max(1, TruncToInt(share)));
            }
            const int counters = CountOrb(SlotShield, O::CAttack);
            // 25 in 100 for each seal. The player's three reactions are tested separately, so one
            // wound may queue them all.
            if (counters >= 1 && static_cast<int>(random.Next() % 100) < 25 * counters) {
                QueueReaction(*this, attacker, 2, 0);
            }
            if (HasOrb(SlotShield, O::Endowment) &&
                GetOrbFactor(O::Endowment, 15, 10, SlotShield) > static_cast<float>(random.Next() % 100)) {
                QueueReaction(*this, attacker, 3, 0);
            }
        }
    }
    CActor* grudge = GetCounterGrudgeHolder();
    // The grudge strikes its holder, whoever dealt the wound. A positive held value is a
    // percentage of the loss: 50 with 30 lost gives a power of 15.
    if (status_.category == 0 && wound && grudge != nullptr) {
        const int held = grudge->GetConditions().GetSlot(C::CounterGrudge).value;
        const int share = held > 0 ? held : (result.hitPointsLost + 3) / 4;
        QueueReaction(*this, grudge, 1, result.hitPointsLost * share / 100);
    }
    if (status_.category == 1 && hit.effectKind == EffectHitPoints && HasOrb(SlotAmulet, O::VitalityUp)) {
        // Whole numbers only, rounded down: a gain of 15 becomes 22.
        result.hitPointsGained = result.hitPointsGained * 3 / 2;
    }
    GetActorActions().PushEvent(*this);
}

void CActor::ApplyResult(const DamageResult& result) {
    if (result.landed == 0) {
        AddPopup(PopupMiss, 0, 0);
        return;
    }
    // Blasts and instant deaths change the hit points without popups or the regeneration's log
    // line.
    const bool show = result.info.damageKind != DamageBlast && result.info.damageKind != DamageInstantDeath;
    switch (result.info.effectKind) {
        case EffectCondition:
            if (result.info.damageKind == DamageEffectOnly && result.condition >= 0) {
                if ((result.flags & DamageResult::RemoveCondition) != 0) {
                    conditions_.RemoveCondition(result.condition);
                } else {
                    conditions_.SetCondition(result.condition, result.conditionParameter);
                    if ((result.flags & DamageResult::Indefinite) != 0 && HasCondition(result.condition)) {
                        conditions_.GetSlot(result.condition).flags |= ConditionSlot::Indefinite;
                    }
                    if (IsAilment(result.condition)) {
                        RollSealBreakage(kHurtBreakage);
                    }
                    if (status_.category == 1) {
                        GetActorWorld().ShowPartnerFace(*this, kFaceSeconds, 0);
                    }
                }
                RecalcStats();
            }
            break;
        case EffectHitPoints:
            // A loss takes precedence: when both numbers are set, the gain is ignored.
            if (result.hitPointsLost <= 0) {
                if (result.hitPointsGained >= 1) {
                    if (show) {
                        AddPopup(PopupHeal, result.hitPointsGained, 0);
                    }
                    SetHitpoint(status_.hitPoints + result.hitPointsGained);
                }
            } else {
                ApplyHitpointLoss(result, show, 0);
                if (status_.category == 1) {
                    GetActorWorld().ShowPartnerFace(*this, kFaceSeconds, result.hitPointsLost);
                }
                // Both sides may learn from the wound, but not when the actor hurt itself or no
                // actor dealt it.
                if (CActor* attacker = AsActor(result.attacker); attacker != nullptr && attacker != this) {
                    attacker->LearnKillerSeal(*this);
                    LearnGuardSeal(*attacker);
                }
                RollSealBreakage(kHurtBreakage);
            }
            break;
        case EffectPower:
            SetPower(result.hitPointsLost > 0 ? status_.basePower - result.hitPointsLost
                                              : status_.basePower + result.hitPointsGained);
            RecalcPower();
            break;
        case EffectMaxPower:
            SetBasePower(result.hitPointsLost > 0 ? status_.baseMaxPower - result.hitPointsLost
                                                  : status_.baseMaxPower + result.hitPointsGained);
            RecalcPower();
            break;
        default:
            break;
    }
    if (behavior_ != nullptr) {
        behavior_->OnResultApplied(result);
    }
}

void CActor::ApplyHitpointLoss(const DamageResult& result, bool show, float delay) {
    int regeneration = CountOrb(SlotShield, O::Masochist);
    if (HasOrb(SlotShield, O::CartridgeHeal)) {
        // Drawn whether or not the hit is shown, so show affects the presentation only.
        regeneration += GetActorWorld().GetRandom().NextInt(3, 5);
    }
    if (show) {
        AddPopup(PopupDamage, result.hitPointsLost, delay);
        if (regeneration > 0) {
            AddPopup(PopupHeal, regeneration, delay + 0.2f);
            char line[256];
            std::snprintf(line, sizeof line, "%sはＨＰが<color = 136, 254, 219>%d</color>回復した！",
                          GetDisplayName(), regeneration);
            GetActorWorld().WriteLog(line);
        }
    }
    // Loss and regeneration go into one sum: with 5 hit points, 8 lost and 4 regained, the actor
    // is left with 1 instead of falling. The signed type lets the sum drop below 0 before the
    // clamp; stored directly in the unsigned field, it would wrap to a large number.
    const long long hp = static_cast<long long>(status_.hitPoints) + regeneration - result.hitPointsLost;
    status_.hitPoints = static_cast<std::uint16_t>(std::clamp<long long>(hp, 0, status_.maxHitPoints));
}
