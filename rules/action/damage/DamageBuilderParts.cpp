// The hit resolving and the commands the parts of the damage builders share.

#include "rules/action/damage/DamageBuilderParts.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "rules/action/damage/DamageBuilders.h"

namespace damage_parts {

CDungeonMap* Map() {
    return GetActorWorld().GetMap();
}

int HitpointsOf(const IGameObj* object) {
    const CActor* actor = AsActor(object);
    // The 0 also keeps an object that is no actor from getting an idle animation after a hit,
    // because 0 is never above the points lost.
    return actor != nullptr ? actor->GetStatus().hitPoints : 0;
}

std::string DamageLine(const DamageResult& result) {
    if (result.target == nullptr) {
        return std::string();
    }
    // A loss takes precedence over a gain: a result with 5 lost and 3 gained yields just the
    // damage line. An unknown attacker selects the wording that names the target alone.
    if (result.hitPointsLost >= 1) {
        return result.attacker != nullptr
                   ? DamageDealtLine(*result.attacker, *result.target, result.hitPointsLost)
                   : DamageTakenLine(*result.target, result.hitPointsLost);
    }
    return result.hitPointsGained >= 1 ? HealedLine(*result.target, result.hitPointsGained) : std::string();
}

void Resolve(IGameObj* target, const AttackInfo& info, DamageResult& result) {
    // Set before the target is asked, so that the target can take it back; set afterwards, it
    // would overwrite a refusal.
    result.landed = 1;
    target->ResolveAttack(info, result);
}

DamageResult ResolveHit(IGameObj* target, const AttackInfo& info, int attackId, float delay) {
    DamageResult result;
    // Narrowed to 16 bits, which the attack ids up to 386 fit easily.
    result.attackId = static_cast<std::int16_t>(attackId);
    result.time = delay;
    Resolve(target, info, result);
    return result;
}

void AppendApply(CCommandController& commands, IGameObj* target, const DamageResult& result, float delay) {
    // The target is left unchanged until this call runs. Builders rely on that when they compare
    // its current hit points with the loss.
    commands.Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*, DamageResult>::Create(
                                             &CAttackMethod::ApplyResultToTarget, target, result),
                                         delay));
}

void AppendReportDeath(CCommandController& commands, IGameObj* victim, IGameObj* killer, long hitKind,
                       short attackId, float delay) {
    // The template arguments repeat the parameter types of ReportDeath, hence the long kind and
    // the short id in this signature.
    commands.Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*, IGameObj*, long, short>::Create(
                                             &ReportDeath, victim, killer, hitKind, attackId),
                                         delay));
}

void AppendLine(CCommandController& commands, const std::string& line, float delay, bool backlogOnly) {
    // Lets callers pass on the text of DamageLine without testing it first.
    if (!line.empty()) {
        commands.Append(new CCmdLogMessage(line, delay, backlogOnly));
    }
}

}  // namespace damage_parts
