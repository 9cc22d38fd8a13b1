// The condition hits: a condition resolved on its target, with the line of the condition taken (or
// of the curse turned back), Slow's new speed, and the hit-point damage a condition turned into.

#include "rules/action/damage/DamageBuilders.h"

#include <string>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "rules/action/damage/DamageBuilderParts.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"

using namespace damage_parts;

namespace {

// Bit 0 of an attack's flags: the condition lasts indefinitely.
constexpr std::uint16_t kIndefiniteCondition = 0x1;

// The object that really took the hit: the result's target, else the one attacked.
IGameObj* TakerOf(const DamageResult& result, IGameObj* attacked) {
    // Resolving can name another object as the one hit, so what follows has to work on this one
    // and not on the object first attacked.
    return result.target != nullptr ? result.target : attacked;
}

// Once Slow holds, the actor's points of the round follow its new, slower speed.
void RefreshSlowedPoints(IGameObj* target) {
    CActor* actor = AsActor(target);
    // Tested when the call runs, not when it was appended: if the condition is not there by then,
    // the points stay as they are.
    if (actor != nullptr && actor->HasCondition(eConditionType::Slow)) {
        actor->SetActionPoints(actor->GetActionSpeed());
    }
}

bool HasSlow(const IGameObj* target) {
    const CActor* actor = AsActor(target);
    return actor != nullptr && actor->HasCondition(eConditionType::Slow);
}

// Describes a hit with no damage number of its own. Hit points lost to it come back in the result,
// when the target converts the condition.
AttackInfo ConditionHit(CActor* attacker, IGameObj* target, int hitKind, int condition, int parameter) {
    AttackInfo info;
    info.attacker = attacker;
    info.target = target;
    info.hitKind = hitKind;
    info.damageKind = DamageEffectOnly;
    info.effectKind = EffectCondition;
    info.condition = condition;
    // Stored in 16 bits, so a parameter has to lie within −32768 … 32767 to arrive unchanged.
    info.conditionParameter = static_cast<std::int16_t>(parameter);
    return info;
}

// The presentation of a condition hit that was turned into hit-point damage.
void AppendConvertedHit(CCommandController& commands, CActor* attacker, IGameObj* taker,
                        const DamageResult& result, int hitKind, int attackId, float delay) {
    // Visibility decides only about the strike effect; the animation, voice and sound below are
    // appended for an unseen taker too. On cell (3, 4) the offsets 50 and 30 put the effect at
    // pixel (350, 430).
    if (IsSeen(*taker)) {
        if (IGameObj* effect = CreateEffectOn(*taker, eEffectType::hit_strike, 1.5f, 50, 30)) {
            commands.Append(
                new CCmdPlayEffect(effect, nullptr, false, delay, CCmdPlayEffect::kUntilClipEnds));
        }
    }
    commands.Append(new CCmdDamageAnim(taker, false, delay));
    commands.Append(new CCmdSystemVoice(taker, kHurtVoice, delay, false, false));
    commands.Append(new CCmdPlaySE(kImpactSound, delay));
    // The loss is not yet applied while the commands are built, so the current points are still
    // those before the hit. With 21 points and a loss of 20 the taker returns to idle; with 20 it
    // stays in the hurt animation for the death report.
    if (HitpointsOf(taker) > result.hitPointsLost) {
        commands.Append(new CCmdIdleAnim(taker, delay + 0.4f, true));
    }
    if (result.hitPointsLost >= 1) {
        AppendLine(commands, DamageLine(result), delay, false);
    }
    // The report reads the hit points when it runs, so it has to follow the call that applies the
    // result; for a survivor it does nothing.
    AppendReportDeath(commands, taker, attacker, hitKind, static_cast<short>(attackId), delay);
}

}  // namespace

bool ApplyDamageWithCommands(CCommandController& commands, CActor* attacker, IGameObj* target, int hitKind,
                             int attackId, int condition, int conditionParameter, float delay,
                             bool indefinite, bool backlogOnly) {
    if (target == nullptr) {
        return false;
    }
    AttackInfo info = ConditionHit(attacker, target, hitKind, condition, conditionParameter);
    if (indefinite) {
        // The flag must be in the record before the hit is resolved, since the target is handed
        // the record as it stands.
        info.flags |= kIndefiniteCondition;
    }
    const DamageResult result = ResolveHit(target, info, attackId, delay);
    // Resolving starts with the hit marked as landed, so 0 here means that the target itself
    // refused it. Nothing has been appended yet.
    if (result.landed == 0) {
        return false;
    }
    IGameObj* taker = TakerOf(result, target);
    // Remembered before the result is applied, so that a taker who is slowed already does not get
    // its points set again.
    const bool hadSlow = HasSlow(taker);
    // Goes in ahead of the other commands of the same delay, because the refresh of the points and
    // the death report depend on the applied result.
    AppendApply(commands, taker, result, delay);
    if (result.condition >= 0) {
        if ((result.flags & DamageResult::CursedBack) != 0) {
            AppendLine(commands, CurseReflectedLine(), delay, backlogOnly);
        }
        commands.Append(new CCmdDamageAnim(taker, false, delay));
        commands.Append(new CCmdIdleAnim(taker, delay, true));
        if (result.condition == eConditionType::Slow && !hadSlow) {
            // Deferred like the result itself: called now, it would find no Slow on the taker and
            // change nothing.
            commands.Append(new CCmdCallFunction(
                RunnableFunctoin<IGameObj*>::Create(&RefreshSlowedPoints, taker), delay));
        }
        AppendLine(commands, ConditionAppliedLine(result.condition, *taker), delay, backlogOnly);
    }
    // Tested apart from the condition above, as a converted hit may come back with no condition at
    // all.
    if ((result.flags & DamageResult::Converted) != 0) {
        AppendConvertedHit(commands, attacker, taker, result, hitKind, attackId, delay);
    }
    return true;
}

bool ApplyDamageAndLog(CActor* attacker, IGameObj* target, int hitKind, int attackId, int condition,
                       int conditionParameter, bool backlogOnly) {
    if (target == nullptr) {
        return false;
    }
    const AttackInfo info = ConditionHit(attacker, target, hitKind, condition, conditionParameter);
    const DamageResult result = ResolveHit(target, info, attackId, 0);
    if (result.landed == 0) {
        return false;
    }
    IGameObj* taker = TakerOf(result, target);
    // Has to be read before the next line, which may put Slow on the taker; read afterwards, a new
    // Slow would pass for an old one and the points would keep the former speed.
    const bool hadSlow = HasSlow(taker);
    CAttackMethod::ApplyResultToTarget(taker, result);
    if (result.condition >= 0) {
        if ((result.flags & DamageResult::CursedBack) != 0) {
            PostMessage(CurseReflectedLine(), backlogOnly);
        }
        if (result.condition == eConditionType::Slow && !hadSlow) {
            RefreshSlowedPoints(taker);
        }
        const std::string line = ConditionAppliedLine(result.condition, *taker);
        // AppendLine drops empty lines for the command form; here the message is posted directly,
        // so the test is made on the spot.
        if (!line.empty()) {
            PostMessage(line, backlogOnly);
        }
    }
    if ((result.flags & DamageResult::Converted) != 0) {
        if (result.hitPointsLost >= 1) {
            LogDamageMessage(result, false);
        }
        // The loss was applied above, so the report already sees the reduced hit points.
        ReportDeath(taker, attacker, hitKind, static_cast<short>(attackId));
    }
    return true;
}
