// What a thrown item does to the actors it meets: a deflection, the hit roll against the Catch
// seals, the damage of an ordinary hit and its picture, or the item's own effect.

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/ItemLines.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/action/item/ThrownItemRules.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/OrbType.h"

namespace {

constexpr int kThrownHit = 3;
constexpr int kImpactSound = 5;
constexpr int kHurtVoice = 1;
constexpr float kHurtPose = 0.4f;

// An object that is no actor reads as 0, so HitTarget finds no hit points left after the damage
// and queues no idle pose for it.
int HitpointsOf(const IGameObj& target) {
    const CActor* actor = AsActor(&target);
    return actor != nullptr ? actor->GetStatus().hitPoints : 0;
}

}  // namespace

bool CThrowAction::OfferDeflection(IGameObj& target, int rangeLeft, float time) {
    return DeflectsThrownItem(Commands(), target, *item_, rangeLeft, time);
}

// Settles whether the item lands, then queues the outcome for `time`. False means that it missed
// or was caught. Only an ordinary hit counts towards `damageTotal`, which is added to and not
// reset, so a caller can sum several targets.
bool CThrowAction::HitTarget(IGameObj& target, float time, bool several, int& damageTotal) {
    AttackInfo info;
    info.attacker = thrower_;
    info.target = &target;
    info.hitKind = kThrownHit;
    info.damageKind = DamageThrown;
    info.effectKind = EffectHitPoints;
    DamageResult result;
    result.attacker = thrower_;
    result.target = &target;
    result.time = time;
    CDungeonMap& map = *GetActorWorld().GetMap();
    result.visible = map.IsVisible(target, target.GetCellPosition()) ? 1 : 0;
    bool ordinary = true;
    // An item with an enemy inside skips the throw formulas: it counts as landed with damage 1 and
    // stays an ordinary hit, though the catch roll below can still undo it.
    if (item_->HasHiddenEnemy()) {
        result.landed = 1;
        info.damage = 1;
        RevealHiddenEnemy(Commands(), *item_, target.GetCellPosition(), time);
        // Out once: the item cannot let the enemy out again where it lands.
        item_->SetHiddenEnemy(-1, -1);
    } else {
        ThrownItemRules rules(thrower_, target);
        ThrownHit hit;
        // The rules object answers the hit chance as 100 or 0, so the test below only asks whether
        // it is above 0. A false return marks an item whose own effect replaces the damage.
        ordinary = item_->ResolveThrowHit(hit, rules);
        result.landed = hit.hitPercent > 0 ? 1 : 0;
        info.damage = hit.damage;
        if (!ordinary) {
            info.effectKind = EffectCondition;
        }
    }
    // The draw gives 0 to 99, so a chance of 25 catches on 0 to 24 and a chance of 100 on every
    // number. A number is drawn even when the chance is 0.
    if (const int chance = CatchChance(target);
        chance > static_cast<int>(GetActorWorld().GetRandom().Next() % 100)) {
        result.landed = 0;
    }
    // Comes after the catch roll so that it is given the final `landed`.
    target.ResolveAttack(info, result);
    if (result.landed == 0) {
        Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*, DamageResult>::Create(
                                        &CAttackMethod::ApplyResultToTarget, &target, result),
                                    time));
        return false;
    }
    if (!ordinary) {
        ControllerItemCommands effect(Commands());
        item_->OnThrownHit(effect, thrower_, &target, time);
        return true;
    }
    const int damage = result.hitPointsLost;
    damageTotal += damage;
    // The result is applied by a queued call, so the status still holds the hit points from before
    // the hit: 12 with damage 5 leaves 7, while 5 with damage 5 leaves 0 and the target does not
    // return to idle.
    const int left = HitpointsOf(target) - damage;
    Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*, DamageResult>::Create(
                                    &CAttackMethod::ApplyResultToTarget, &target, result),
                                time));
    if (result.visible != 0) {
        if (IGameObj* effect = CreateEffectOn(target, eEffectType::hit_strike, 1.5f, 50, 30)) {
            Append(new CCmdPlayEffect(effect, nullptr, false, time, CCmdPlayEffect::kUntilClipEnds));
        }
        Append(new CCmdDamageAnim(&target, false, time));
        Append(new CCmdSystemVoice(&target, kHurtVoice, time, false, false));
        Append(new CCmdPlaySE(kImpactSound, time));
        if (left > 0) {
            Append(new CCmdIdleAnim(&target, time + kHurtPose, true));
        }
    }
    if (damage > 0) {
        const std::string line =
            FormatLine("%sは%sで\n%sに<color = 255, 130, 140>%d</color>のダメージをあたえた",
                       thrower_ != nullptr ? thrower_->GetDisplayName() : "",
                       item_->BuildDisplayName().c_str(), target.GetDisplayName(), damage);
        Append(new CCmdLogMessage(line, time, several));
        // Queued behind the call that applies the result, for the same time, so that the death
        // check comes after the loss of hit points.
        Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*, IGameObj*, long, short>::Create(
                                        &ReportDeath, &target, thrower_, kThrownHit, 0),
                                    time));
    }
    return true;
}
