// The judge's verdict: one hit of the sins' strike power on the player, and the drain of its
// barrage stock; the shown form lays both out on a three-second picture.

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "map/GameObj.h"
#include "rules/action/damage/AttackNames.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/Gorwen.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "talos/System/Delegator.h"
#include "world/TurnOrder.h"

namespace {

// Seconds. kSentence is counted from the start of the attack, and kPowerDownLead from the moment
// the verdict effect appears.
constexpr float kPoseTime = 0.2666667f;
constexpr float kPowerDownLead = 0.9333333f;
constexpr float kSentence = 3.1333332f;
constexpr int kVerdictSound = 112;
constexpr int kPowerDownSound = 65;
// Shown, the verdict drains (rank value − 1) times; hidden, once fewer.
constexpr int kShownDrainsBelowRank = 1;
// At rank value 4 this means three drains when shown and two when hidden.
constexpr int kHiddenDrainsBelowRank = 2;

std::string VerdictLine(const CActor& user) {
    return Format("%sの裁定「ファイナルベルディクト」！", NameOf(user));
}

std::string SummaryLine(const CActor& target) {
    return Format("%sは弾幕の使用回数がさがった！", NameOf(target));
}

// Either condition spares the target the barrage drain; the damage is settled separately in
// result_.
bool IsUntouchableNow(const CActor& target) {
    return target.HasCondition(eConditionType::Invincible) || target.HasCondition(eConditionType::Sheltered);
}

}  // namespace

// Settles the hit before anything is shown: power, damage and landing are worked out here and kept
// in result_, which both execute forms only apply and report. Returns false without a user or
// target.
bool FinalVerdict::Prepare() {
    CSkillAttack::Prepare();
    // Cleared before the early return, so that no result of an earlier use remains.
    result_ = DamageResult{};
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    if (user == nullptr || target == nullptr) {
        return false;
    }
    fixedPower = SinStrikePower(user->GetStatus().rank);
    AttackInfo info;
    info.attacker = user;
    info.target = target;
    info.hitKind = AttackFixed;
    info.damageKind = DamageStrike;
    info.effectKind = EffectHitPoints;
    DamageContext context{user, target, this};
    info.damage = CalcStrikeDamage(context, static_cast<float>(fixedPower));
    result_.landed = CalcHitChance(context, AttackFixed) ? 1 : 0;
    target->ResolveAttack(info, result_);
    return true;
}

// Draws the drains without touching the target. It works on a copy of the stocks, and each entry
// holds the stock left after that drain, so entries must be applied in the order drawn. With a
// stock of 5 and a cost of 2, two drains of one kind give 3 and then 1.
std::vector<FinalVerdict::Drain> FinalVerdict::DrawDrains(const CActor& target, int times) const {
    std::array<int, kBarrageCost.size()> stocks{};
    for (std::size_t k = 0; k < stocks.size(); ++k) {
        stocks[k] = target.BarrageStock(static_cast<int>(k));
    }
    std::vector<Drain> drains;
    for (int n = 0; n < times; ++n) {
        const auto kind = static_cast<std::size_t>(GetActorWorld().GetRandom().NextInt(0, 3));
        // A stock smaller than the cost ends at 0, never below.
        stocks[kind] = std::clamp(stocks[kind] - kBarrageCost[kind], 0, kMaxBarrageStock);
        drains.push_back({static_cast<int>(kind), stocks[kind]});
    }
    return drains;
}

std::string FinalVerdict::DrainLine(const CActor& target, int kind) const {
    // The barrage of level k is the method after the basic attack's k; the index stays in the list.
    std::string name;
    if (const IActorImpl* impl = ActorImplOf(target)) {
        const auto& methods = impl->GetMethods();
        // Capped at the third method from the end: with six methods, kind 1 gives index 2, while
        // kind 3 would give 4 and is held at 3. With fewer than three methods the index is
        // negative and the name stays empty.
        const int index = std::min(kind + 1, static_cast<int>(methods.size()) - 3);
        if (index >= 0 && index < static_cast<int>(methods.size())) {
            name = AttackName(methods[static_cast<std::size_t>(index)]->GetKind());
        }
    }
    return Format("%sは%sの使用回数が<color = 255, 130, 140>%d</color>発分さがった！", NameOf(target),
                  name.c_str(), 1);
}

std::string FinalVerdict::DamageLine() const {
    // The target named in the result comes first; the aimed one serves only when the result names
    // none.
    const IGameObj* target = result_.target != nullptr ? result_.target : GetTarget();
    return DamageDealtLine(*GetUser(), *target, result_.hitPointsLost);
}

// Built from result_, so it is valid only after Prepare has resolved the hit.
DeadInfo FinalVerdict::Death() const {
    DeadInfo death;
    death.victim = GetTarget();
    death.killer = GetUser();
    death.visible = result_.visible;
    death.attackKind = result_.info.hitKind;
    death.attackId = kKind;
    death.flags = 1;
    return death;
}

void FinalVerdict::ExecuteShown() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    const ClipRecord* pose = user->GetClip(kPoseClip);
    // The verdict effect waits for the whole pose: a clip of 1 second puts it at about 1.27 and
    // the power-down at 2.2. Without a clip the length counts as 0.
    const float verdictAt = (pose != nullptr ? pose->Length() : 0) + kPoseTime;
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoR, 0);
    PushLogMessage(VerdictLine(*user), false, kPoseTime);
    Append(new CCmdPlayAnim(user, kPoseClip, false, kPoseTime));
    PushDamageAnim(kPoseTime, target);
    if (IGameObj* verdict = CreateEffectOn(*target, eEffectType::Final_VerdictEffect, 6.25f, 50, 4)) {
        verdict->SetPriority(eGameObjPriority::Top);
        Append(new CCmdPlayOneShotEffect(verdict, verdictAt));
    }
    Append(new CCmdPlaySE(kVerdictSound, verdictAt));
    // The damage is only queued here, so the target's hit points are unchanged for the rest of
    // this method.
    PushDamageCall(target, result_, kSentence);
    PushStopDashCall(target, kSentence);
    // Tested while queuing, so the conditions held now decide about the drain, not those at
    // kSentence.
    if (!IsUntouchableNow(*target)) {
        const float powerDownAt = verdictAt + kPowerDownLead;
        if (IGameObj* down = CreateEffectOn(*target, eEffectType::Pdown_Effects, 1.5f, 50, -25)) {
            Append(new CCmdPlayOneShotEffect(down, powerDownAt));
        }
        Append(new CCmdPlaySE(kPowerDownSound, powerDownAt));
        const int rank = user->GetStatus().rank;
        const bool several = rank > eActorRank::Rank03;
        // The random kinds are drawn now, and each call carries a finished stock value rather than
        // a difference. Two drains of the same kind therefore have to run in this order, so that
        // the lower stock is the one that remains.
        for (const Drain& drain : DrawDrains(*target, rank - kShownDrainsBelowRank)) {
            Append(new CCmdCallFunction(RunnableMethod<CActor, int, int>::Create(
                                            target, &CActor::SetBarrageStock, drain.kind, drain.stock),
                                        kSentence));
            PushLogMessage(DrainLine(*target, drain.kind), several, kSentence);
        }
        if (several) {
            PushLogMessage(SummaryLine(*target), false, kSentence);
        }
    }
    PushLogMessage(DamageLine(), false, kSentence);
    // Because the damage is still pending, the loss is compared with the current hit points: 20
    // left and 20 lost is a death, 21 left is not. Only a survivor is sent back to idle.
    if (target->GetStatus().hitPoints <= result_.hitPointsLost) {
        PushDeadInfoCall(Death(), kSentence);
    } else {
        Append(new CCmdIdleAnim(target, kSentence, true));
    }
    Append(new CCmdIdleAnim(user, kSentence, true));
}

void FinalVerdict::ExecuteHidden() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    if (user == nullptr || target == nullptr) {
        return;
    }
    PostMessage(VerdictLine(*user), false);
    // Applied at once, so the conditions and hit points read below are those after the hit.
    target->ApplyResult(result_);
    if (!IsUntouchableNow(*target)) {
        const int rank = user->GetStatus().rank;
        // One rank higher than in the shown form, matching the one drain fewer made here.
        const bool several = rank > eActorRank::Rank04;
        for (const Drain& drain : DrawDrains(*target, rank - kHiddenDrainsBelowRank)) {
            target->SetBarrageStock(drain.kind, drain.stock);
            PostMessage(DrainLine(*target, drain.kind), several);
        }
        if (several) {
            PostMessage(SummaryLine(*target), false);
        }
    }
    PostMessage(DamageLine(), false);
    ITurnOrder* turns = CurrentTurnOrder();
    // Here the loss has already been taken off, so the test is for 0 or less instead of a
    // comparison with the loss.
    if (target->GetStatus().hitPoints <= 0 && turns != nullptr) {
        turns->AddDeadInfo(Death());
    }
}
