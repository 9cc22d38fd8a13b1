/*
 * Brings delayed knives down on a target found by its id. DropKnives either pushes a
 * DownKnifeAction, whose Execute queues the effect, sound and damage, or applies the damage
 * directly. Both routes use the same fixed hit, attack id and power, so the outcome does not hang
 * on who is watching.
 */
#include "rules/character/KnifeDrop.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/behavior/BehaviorServices.h"
#include "world/DelayedMessageQueue.h"
#include "world/InstantMessage.h"

namespace {

constexpr int kFixedHit = 4;
constexpr int kKnifeEffect = 41;
constexpr int kKnifeSound = 53;

// The living object of the id on the floor's lists, if it is an actor, or none.
CActor* LivingActor(std::int32_t id) {
    const CGameObjManager* objects = GetBehaviorServices().objects;
    CActor* actor = objects != nullptr ? AsActor(objects->FindObject(id)) : nullptr;
    return actor != nullptr && actor->GetStatus().hitPoints > 0 ? actor : nullptr;
}

}  // namespace

void DropKnives(std::int32_t targetId, std::int32_t throwerId, int power) {
    CActor* target = LivingActor(targetId);
    if (target == nullptr) {
        return;
    }
    // A seen target still takes the direct route below when there is no action service to push to.
    if (IsSeen(*target)) {
        if (IBehaviorActions* actions = GetBehaviorServices().actions) {
            actions->PushAction(new DownKnifeAction(target, throwerId, power));
            return;
        }
    }
    ApplyStrikeDamageAndLog(LivingActor(throwerId), target, kFixedHit, DownKnifeAction::kAttackId, power);
}

bool DownKnifeAction::Execute() {
    ClearCommands();
    CActor* target = AsActor(GetActor());
    if (target == nullptr) {
        return false;
    }
    // Any target on the player's side interrupts the player, not only the player himself.
    if (target->IsPlayerSide() && GetActorWorld().GetMap() != nullptr) {
        SendMessageNow(GetActorWorld().GetMap()->GetPlayer(), MessageInterrupt);
    }
    if (IGameObj* knife = CreateEffectOn(*target, kKnifeEffect, 1, 50, -40)) {
        Append(new CCmdPlayOneShotEffect(knife, 0));
    }
    // The thrower is looked up here and not when the action was pushed, so one who has lost all
    // hit points in between counts as no attacker.
    Append(new CCmdPlaySE(kKnifeSound, 0));
    // The hit brings the target's hurt pose, voice and recovery with it.
    ApplyStrikeDamageWithCommands(Commands(), LivingActor(throwerId_), target, kFixedHit, kAttackId, power_,
                                  0);
    return true;
}
