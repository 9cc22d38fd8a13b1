/*
 * Burns one actor for a share of its current hit points, in two stages. Execute works out the loss
 * into result_ and queues the flame, the sound and a delayed call; Burn, at kBurnTime, applies
 * that stored result to the actor. What follows depends on the hit points left: a survivor's
 * belongings are put to the fire, a dead actor is registered for the death check.
 */
#include "rules/action/fire/BurnoutAction.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/action/ActorNotices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/fire/Scorching.h"
#include "script/enums/EffectType.h"
#include "talos/System/Delegator.h"
#include "world/DeadInfo.h"
#include "world/DelayedMessageQueue.h"

namespace {

constexpr int kFireHit = 16;
constexpr int kBurnoutAttackId = 54;
constexpr int kFlameEffect = 73;
constexpr int kFlameSound = 23;

}  // namespace

CBurnoutAction::CBurnoutAction(CActor* actor) : CPresentedAction(actor), actor_(actor) {}

bool CBurnoutAction::Execute() {
    ClearCommands();
    if (actor_ == nullptr) {
        return false;
    }
    AttackInfo attack;
    attack.target = actor_;
    attack.hitKind = kFireHit;
    attack.damageKind = DamageStrike;
    attack.finalStrike = 1;
    attack.effectKind = EffectHitPoints;
    // Integer division rounds down and the floor of 1 keeps the loss from vanishing: 57 hit points
    // lose 5, 9 lose 1. An actor with a single hit point can therefore die of it.
    attack.damage = std::max(1, actor_->GetStatus().hitPoints / 10);
    result_ = DamageResult();
    result_.landed = 1;
    result_.attackId = -1;
    // Only fills result_; the hit points stay as they are until Burn applies it.
    actor_->ResolveAttack(attack, result_);

    Append(new CCmdDamageAnim(actor_, false, 0));
    if (IGameObj* flame = CreateEffectOn(*actor_, kFlameEffect, 2, 50, 10)) {
        Append(new CCmdPlayOneShotEffect(flame, 0));
    }
    Append(new CCmdPlaySE(kFlameSound, 0));
    Append(
        new CCmdCallFunction(RunnableMethod<CBurnoutAction>::Create(this, &CBurnoutAction::Burn), kBurnTime));
    NotifyNow(*actor_);
    return true;
}

void CBurnoutAction::Burn() {
    if (CDungeonMap* map = GetActorWorld().GetMap()) {
        const TaPoint cell = actor_->GetCellPosition();
        const CCell* standing = map->GetCell(cell.x, cell.y);
        if (IGameObj* item = standing != nullptr ? standing->GetOccupant(eGameObjType::Item) : nullptr) {
            map->DestroyItemObject(*item);
        }
    }
    actor_->ApplyResult(result_);
    // Tested after ApplyResult, so it sees the reduced hit points. Belongings burn only if the
    // actor lives; otherwise they are left as they are and the death is registered.
    if (actor_->GetStatus().hitPoints > 0) {
        actor_->ChangeMotion(actor_->GetStatus().facing);
        BurnBelongings(*actor_);
        return;
    }
    DeadInfo death;
    death.victim = actor_;
    death.visible = 1;
    death.attackKind = kFireHit;
    death.attackId = kBurnoutAttackId;
    death.flags = 1;
    RegisterDeath(death);
}
