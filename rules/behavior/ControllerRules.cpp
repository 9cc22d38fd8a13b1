/*
 * Turns conditions into attack answers and steps by rolling the shared generator, and pushes the
 * resulting moves and attacks. The number of draws depends on the path taken, so reordering checks
 * and rolls changes later random results.
 */
#include "rules/behavior/ControllerRules.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/Movement.h"
#include "script/enums/ActorEnums.h"

namespace {

bool IsConfused(const CActor& actor) {
    return actor.HasCondition(eConditionType::Confusion) || actor.HasCondition(eConditionType::Scapegoat);
}

}  // namespace

bool RollPercent(int chance) {
    return static_cast<int>(GetActorWorld().GetRandom().Next() % 100) < chance;
}

std::optional<int> ConfusedAttackAnswer(const CActor& actor, int willAttack) {
    if (!IsConfused(actor)) {
        return std::nullopt;
    }
    // A refusal is returned before the roll, so it uses up no draw.
    if (willAttack == 0) {
        return 0;
    }
    // Remainders 75 to 99 attack, 25 of 100; any nonzero answer comes out as 1.
    return GetActorWorld().GetRandom().Next() % 100 >= 75 ? 1 : 0;
}

CCell* StepToDestination(CActor& actor) {
    return StepToward(actor, ActorImplOf(actor)->GetDestination());
}

CCell* ConfusedStep(CActor& actor) {
    // The roll comes first and is spent even when no step is found.
    return RollPercent(70) ? StepRandom(actor) : StepToDestination(actor);
}

bool PushStep(CActor& actor, CCell* cell) {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return cell != nullptr && actions != nullptr && actions->PushMove(actor, *cell);
}

bool ChooseAndPushAttack(IActorImpl& impl) {
    impl.ChooseAttack(false);
    return impl.AttackStep();
}
