/*
 * Lets an actor remove the body of an enemy that has just died in her reach. ForgetTarget looks
 * through the pending deaths, pushes the carrying skill for the first fitting body and strikes
 * that death off the list; the skill then takes the body off the map and queues a warp for its
 * user. While impaired she falls back on the base class for attacking and for telling enemies
 * apart.
 */
#include "rules/character/Kessie.h"

#include <algorithm>
#include <memory>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/LungeCommands.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/place/WarpAction.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "world/DeadInfo.h"

namespace {

using C = eConditionType;

constexpr int kAttackClips = 8;
constexpr float kRush = 0.26666668f;
constexpr float kContact = 0.4666667f;
constexpr float kDone = 0.6666667f;

}  // namespace

CorpseCarrier::CorpseCarrier() {
    rangeType = RangeAdjacent;
}

void CorpseCarrier::Execute() {
    CActor* user = GetUser();
    IGameObj* body = GetTarget();
    if (user == nullptr || body == nullptr) {
        return;
    }
    FaceTarget(user, body);
    // The line is built first because it needs the body's name, and the hidden route removes the
    // body straight after posting it.
    const std::string line = Format("%sが%sを運んでいった！", NameOf(*user), NameOf(*body));
    if (IsShownFlag() && GetCommands() != nullptr) {
        PushLogMessage(line, false, 0);
        PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
        Append(new CCmdRushMove(user, kRush));
        Append(new CCmdAttackAnim(user, false, kRush, kAttackClips));
        Append(new CCmdIdleAnim(user, kDone, true));
        PushTargetEffect(*GetCommands(), body, kContact, false);
        // Removal waits for the contact at 0.467 s, so the body stays on the map during the rush
        // that ends at 0.267 s.
        Append(new CCmdCallFunction(RunnableMethod<CorpseCarrier>::Create(this, &CorpseCarrier::CarryOff),
                                    kContact));
    } else {
        PostMessage(line, false);
        CarryOff();
    }
    QueueBehaviorAction(new CWarpAction(user));
}

void CorpseCarrier::CarryOff() {
    if (CDungeonMap* map = GetMap(); map != nullptr && GetTarget() != nullptr) {
        map->RemoveObject(*GetTarget());
    }
}

void Kessie::SetupAttackMethods() {
    ClearAttackMethods();
    // The order matters: kCorpseCarrier is 1, the index of the second method added.
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<CorpseCarrier>());
}

bool Kessie::AttackStep() {
    return IsImpaired() && IActorImpl::AttackStep();
}

bool Kessie::CannotCarry() const {
    for (const int condition :
         {C::Confusion, C::Freeze, C::Mochel, C::Scapegoat, C::Berserk, C::Silence, C::Sheltered}) {
        if (owner_.HasCondition(condition)) {
            return true;
        }
    }
    return owner_.IsAsleep();
}

bool Kessie::IsCarriedBody(const DeadInfo& death) const {
    const CActor* body = AsActor(death.victim);
    // The size test guards the index in case the attack methods have not been set up.
    return body != nullptr && body->GetStatus().category == eActorCategory::Enemy &&
           body->GetStatus().type != eActorType::Kessie && methods_.size() > kCorpseCarrier &&
           methods_[kCorpseCarrier]->IsInRange(body, &owner_);
}

void Kessie::ForgetTarget(std::vector<DeadInfo>& deaths) {
    IActorImpl::ForgetTarget(deaths);
    IBehaviorActions* actions = GetBehaviorServices().actions;
    if (CannotCarry() || actions == nullptr) {
        return;
    }
    const auto body = std::find_if(deaths.begin(), deaths.end(),
                                   [this](const DeadInfo& death) { return IsCarriedBody(death); });
    // The death is erased only if the attack was accepted; otherwise it stays in the list like the
    // rest. At most one body is taken per call.
    if (body != deaths.end() &&
        actions->PushAttack(owner_, AsActor(body->victim), *methods_[kCorpseCarrier])) {
        deaths.erase(body);
    }
}

bool Kessie::ClassifyAsEnemy(TargetClass& out, const CActor& other) const {
    if (IsImpaired()) {
        return IActorImpl::ClassifyAsEnemy(out, other);
    }
    if (other.GetStatus().category != eActorCategory::Enemy || other.GetStatus().type == eActorType::Kessie) {
        return false;
    }
    out = {0, 2};
    return true;
}
