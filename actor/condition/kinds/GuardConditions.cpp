// The conditions that stand between an actor and harm: Invincible, Armor and Revival.

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorActions.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/DamageRecords.h"
#include "actor/condition/ConditionController.h"
#include "actor/condition/kinds/ConditionKinds.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kPartyArmor = 50;

// The guard value of an armoured enemy by its rank.
int RankArmor(int rank) {
    if (rank <= 1) {
        return 10;
    }
    return rank == 2 ? 30 : 50;
}

}  // namespace

bool InvincibleCondition::OnDamaged(const DamageResult& result, AttackInfo& attack) {
    if (result.landed != 0) {
        attack.damage = 0;
    }
    return false;
}

void ArmorCondition::OnTakeHold(bool fresh) {
    if (fresh) {
        slot_.value =
            static_cast<std::int16_t>(IsPlayerSide() ? kPartyArmor : RankArmor(owner_.GetStatus().rank));
    }
}

bool ArmorCondition::OnDamaged(const DamageResult& result, AttackInfo& attack) {
    if (result.landed == 0 || attack.damage <= 0 || attack.effectKind != EffectHitPoints) {
        return false;
    }
    // The player's plain blow with a Nyudo-sealed weapon breaks the armour outright.
    const CActor* attacker = AsActor(attack.attacker);
    if (result.attackId == 0 && attacker != nullptr &&
        attacker->GetStatus().category == eActorCategory::Player &&
        attacker->HasOrb(SlotWeapon, eOrbType::Nyudo)) {
        slot_.value = 0;
        return true;
    }
    slot_.value = static_cast<std::int16_t>(std::max(0, slot_.value - attack.damage));
    attack.damage = 0;
    // A blow of several swings breaks the armour only with its last.
    return attack.finalStrike != 0 && slot_.value <= 0;
}

bool RevivalCondition::OnDeath(const DeadInfo&) {
    controller_.turnFlags |= ConditionController::RevivedNow;
    ITurnOrder* turns = CurrentTurnOrder();
    if (owner_.GetStatus().category == eActorCategory::Player && turns != nullptr) {
        turns->ClearSpeedPoints();
    }
    GetActorActions().PushRevive(owner_, 0, false);
    return true;
}
