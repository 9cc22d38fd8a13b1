// The hit-point hits: a hit of fixed strike power, a hit with an attack method's kinds and numbers,
// and a fixed heal, each in its command and its immediate form.

#include "rules/action/damage/DamageBuilders.h"

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/SoundCommands.h"
#include "rules/action/damage/DamageBuilderParts.h"

using namespace damage_parts;

namespace {

// Leaves the damage and the heal at their defaults; each caller fills in the one it needs before
// resolving.
AttackInfo HitpointHit(CActor* attacker, IGameObj* target, int hitKind, int damageKind) {
    AttackInfo info;
    info.attacker = attacker;
    info.target = target;
    info.hitKind = hitKind;
    info.damageKind = damageKind;
    info.effectKind = EffectHitPoints;
    return info;
}

DamageResult ResolveStrikeHit(CActor* attacker, IGameObj* target, int hitKind, int attackId, int power,
                              float delay) {
    AttackInfo info = HitpointHit(attacker, target, hitKind, DamageStrike);
    DamageContext context;
    // The context names the two sides but no method, since the power comes from the caller.
    context.attacker = attacker;
    context.target = target;
    info.damage = CalcStrikeDamage(context, static_cast<float>(power));
    // No hit chance is rolled: ResolveHit presets the hit as landed, and only the target can still
    // refuse it.
    return ResolveHit(target, info, attackId, delay);
}

}  // namespace

bool ApplyStrikeDamageWithCommands(CCommandController& commands, CActor* attacker, IGameObj* target,
                                   int hitKind, int attackId, int power, float delay, DamageResult* outcome) {
    if (target == nullptr) {
        return false;
    }
    const DamageResult result = ResolveStrikeHit(attacker, target, hitKind, attackId, power, delay);
    // Copied before the landed test, so the caller gets the record of a refused hit too. With a
    // null target the outcome is left untouched.
    if (outcome != nullptr) {
        *outcome = result;
    }
    // Appended even for a hit that did not land, unlike a condition hit, which returns before it
    // appends anything.
    AppendApply(commands, target, result, delay);
    if (result.landed == 0) {
        return false;
    }
    AppendLine(commands, DamageLine(result), delay, false);
    // An unseen target is spared the animation, voice and sound, but its damage line and death
    // report are still appended.
    if (IsSeen(*target)) {
        commands.Append(new CCmdDamageAnim(target, false, delay));
        commands.Append(new CCmdSystemVoice(target, kHurtVoice, delay, false, false));
        commands.Append(new CCmdPlaySE(kImpactSound, delay));
        // Current points are those before the hit: 30 points against a loss of 12 bring the idle
        // animation 0.2 after the delay, while a loss of 30 leaves it out.
        if (HitpointsOf(target) > result.hitPointsLost) {
            commands.Append(new CCmdIdleAnim(target, delay + 0.2f, true));
        }
    }
    AppendReportDeath(commands, target, attacker, hitKind, static_cast<short>(attackId), delay);
    return true;
}

bool ApplyStrikeDamageAndLog(CActor* attacker, IGameObj* target, int hitKind, int attackId, int power,
                             DamageResult* outcome) {
    if (target == nullptr) {
        return false;
    }
    const DamageResult result = ResolveStrikeHit(attacker, target, hitKind, attackId, power, 0);
    if (outcome != nullptr) {
        *outcome = result;
    }
    // The order matters: the report below looks at the hit points, so the loss has to be in place
    // first.
    CAttackMethod::ApplyResultToTarget(target, result);
    LogDamageMessage(result, false);
    // Also reached when the hit did not land; the report's own test of the hit points passes over
    // a living target.
    ReportDeath(target, attacker, hitKind, static_cast<short>(attackId));
    return result.landed != 0;
}

namespace {

DamageResult ResolveMethodHit(CAttackMethod& method, CActor* attacker, IGameObj* target, float delay) {
    AttackInfo info = HitpointHit(attacker, target, method.hitKind, method.damageKind);
    DamageContext context;
    context.attacker = attacker;
    context.target = target;
    context.method = &method;
    info.damage = CalcDamage(context, method.damageKind);
    // A strike skips the roll entirely, as the left side of the test is already true; other damage
    // kinds land by the method's hit chance.
    const bool landed = method.damageKind == DamageStrike || CalcHitChance(context, method.hitKind);
    DamageResult result;
    result.attackId = static_cast<std::int16_t>(method.GetKind());
    result.time = delay;
    // Read from the context only after the damage and hit calculations have worked with it.
    result.critical = context.critical;
    result.landed = landed ? 1 : 0;
    // Resolved directly and not through ResolveHit, which would mark every hit as landed. The
    // target is thus asked about a missed hit as well and receives landed as 0.
    target->ResolveAttack(info, result);
    return result;
}

}  // namespace

int ApplyMethodDamageWithCommands(CAttackMethod& method, CCommandController& commands, CActor* attacker,
                                  IGameObj* target, float delay, bool backlogOnly) {
    if (target == nullptr) {
        return -1;
    }
    const DamageResult result = ResolveMethodHit(method, attacker, target, delay);
    AppendApply(commands, target, result, delay);
    if (result.landed == 0) {
        // −1 is kept apart from 0, which stands for a hit that landed without costing hit points,
        // so a caller must not test for a positive number to learn whether it landed.
        return -1;
    }
    AppendLine(commands, DamageLine(result), delay, backlogOnly);
    AppendReportDeath(commands, target, attacker, method.hitKind, static_cast<short>(method.GetKind()),
                      delay);
    return result.hitPointsLost;
}

int ApplyMethodDamageAndLog(CAttackMethod& method, CActor* attacker, IGameObj* target, bool backlogOnly) {
    if (target == nullptr) {
        return -1;
    }
    const DamageResult result = ResolveMethodHit(method, attacker, target, 0);
    // Comes before the landed test, so the result of a miss is handed to the target too; the line
    // and the death report are left out for it.
    CAttackMethod::ApplyResultToTarget(target, result);
    if (result.landed == 0) {
        return -1;
    }
    LogDamageMessage(result, backlogOnly);
    ReportDeath(target, attacker, method.hitKind, static_cast<short>(method.GetKind()));
    return result.hitPointsLost;
}

namespace {

DamageResult ResolveHeal(IGameObj* target, CActor* attacker, int hitKind, int attackId, int amount,
                         float delay) {
    // A heal travels as a strike record whose damage stays at its default and whose heal carries
    // the amount, so the target resolves it on the same path as a hit.
    AttackInfo info = HitpointHit(attacker, target, hitKind, DamageStrike);
    info.heal = amount;
    return ResolveHit(target, info, attackId, delay);
}

}  // namespace

// Makes no null test, unlike the two heals below: the target is dereferenced while resolving, so
// it must exist.
DamageResult ResolveHealHit(IGameObj* target, CActor* attacker, int hitKind, int attackId, int amount,
                            float delay) {
    return ResolveHeal(target, attacker, hitKind, attackId, amount, delay);
}

bool ApplyFixedHealWithCommands(IGameObj* target, CCommandController& commands, CActor* attacker, int hitKind,
                                int attackId, int amount, float delay, bool backlogOnly) {
    // Returning true here as well means that the answer does not tell whether anything was
    // restored.
    if (amount <= 0 || target == nullptr) {
        return true;
    }
    const DamageResult result = ResolveHeal(target, attacker, hitKind, attackId, amount, delay);
    AppendApply(commands, target, result, delay);
    if (result.hitPointsGained >= 1) {
        // Names the gain the target reported, not the amount asked for; with no gain there is no
        // line.
        AppendLine(commands, HealedLine(*target, result.hitPointsGained), delay, backlogOnly);
    }
    AppendReportDeath(commands, target, attacker, hitKind, static_cast<short>(attackId), delay);
    return true;
}

bool ApplyFixedHealAndLog(IGameObj* target, CActor* attacker, int hitKind, int attackId, int amount) {
    if (amount <= 0 || target == nullptr) {
        return true;
    }
    const DamageResult result = ResolveHeal(target, attacker, hitKind, attackId, amount, 0);
    // Applied before the report, which would otherwise judge the target by its hit points before
    // the heal.
    CAttackMethod::ApplyResultToTarget(target, result);
    if (result.hitPointsGained >= 1) {
        PostMessage(HealedLine(*target, result.hitPointsGained), false);
    }
    ReportDeath(target, attacker, hitKind, static_cast<short>(attackId));
    return true;
}
