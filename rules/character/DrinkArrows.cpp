// The archer's drug arrows: the flight of the plain arrow, and a hit that inflicts the drug.

#include <optional>

#include "actor/Actor.h"
#include "actor/ActorActions.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/Usmelda.h"
#include "rules/items/drug/Detonation.h"
#include "rules/items/drug/DrugImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kHurtVoice = 1;
constexpr int kStruckSound = 5;
constexpr float kStruckIdle = 0.4f;
constexpr int kBlastRadius = 1;

bool IsCursedBack(const DamageResult& result) {
    return (result.flags & DamageResult::CursedBack) != 0;
}

}  // namespace

// The use rate is set after the base constructor has run, so it replaces any value set there.
DrinkArrow::DrinkArrow(int userRank, int rate) : ArrowAttack(userRank) {
    useRate = rate;
}

// Puts the caller's hit roll into the result and lets the target resolve an effect-only attack
// carrying the condition. Nothing is applied yet: the callers do that with PushDamageCall or
// ApplyResultToTarget. The resolution also has to fill in result.target, which the callers use in
// place of the target they aimed at.
DamageResult DrinkArrow::ResolveDrug(CActor& target, int condition, bool landed, float at) {
    AttackInfo info;
    info.attacker = GetUser();
    info.target = &target;
    info.hitKind = AttackFixed;
    info.damageKind = DamageEffectOnly;
    info.effectKind = EffectCondition;
    info.condition = condition;
    info.conditionParameter = -1;
    DamageResult result;
    result.landed = landed ? 1 : 0;
    result.attackId = static_cast<std::int16_t>(GetKind());
    result.time = at;
    target.ResolveAttack(info, result);
    return result;
}

// Needs a struck object, so callers test result.target first. Clip, voice, sound and picture share
// one time and the idle clip follows 0.4 later: a hit at 1.0 goes idle at 1.4.
void DrinkArrow::PushStruck(const DamageResult& result, int effect, float at) {
    IGameObj* struck = result.target;
    if (!IsSeen(*struck)) {
        return;
    }
    Append(new CCmdDamageAnim(struck, false, at));
    Append(new CCmdSystemVoice(struck, kHurtVoice, at, false, false));
    Append(new CCmdPlaySE(kStruckSound, at));
    Append(new CCmdIdleAnim(struck, at + kStruckIdle, true));
    if (IGameObj* picture = CreateEffectOn(*struck, effect, 2, 50, -10)) {
        Append(new CCmdPlayEffect(picture, nullptr, false, at, CCmdPlayEffect::kUntilClipEnds));
    }
}

// A negative condition means none was inflicted, so no line is written. The reflection line goes
// before the one naming who was affected. LogConditionLines posts the same lines at once for a
// hidden hit.
void DrinkArrow::PushConditionLines(const DamageResult& result, bool volley, float at) {
    if (result.condition < 0) {
        return;
    }
    if (IsCursedBack(result)) {
        PushLogMessage(CurseReflectedLine(), volley, at);
    }
    PushLogMessage(ConditionAppliedLine(result.condition, *result.target), volley, at);
}

void DrinkArrow::LogConditionLines(const DamageResult& result, bool volley) {
    if (result.condition < 0) {
        return;
    }
    if (IsCursedBack(result)) {
        PostMessage(CurseReflectedLine(), volley);
    }
    PostMessage(ConditionAppliedLine(result.condition, *result.target), volley);
}

// Acts on results marked Converted. The picture depends on sight, the damage line does not.
void DrinkArrow::PushHitPointEffect(const DamageResult& result, float at) {
    if ((result.flags & DamageResult::Converted) == 0) {
        return;
    }
    if (IsSeen(*result.target)) {
        if (IGameObj* picture = CreateEffectOn(*result.target, eEffectType::hit_strike, 1.5f, 50, 30)) {
            Append(new CCmdPlayEffect(picture, nullptr, false, at, CCmdPlayEffect::kUntilClipEnds));
        }
    }
    PushLogMessage(DamageDealtLine(*GetUser(), *result.target, result.hitPointsLost), false, at);
}

// --- the poison ---

void PoisonDrinkArrow::ResetActionPoints(CActor* actor) {
    actor->SetActionPoints(0);
    actor->SetActionPoints(actor->GetActionSpeed());
}

// True means the arrow is used up: a poison creature that was hit gains a level and drops to 0
// action points instead of being slowed. After a failed roll it is resolved as a miss like other
// targets.
bool PoisonDrinkArrow::Strengthens(CActor& target, bool rolled) const {
    if (!rolled || !IsPoisonCreature(target)) {
        return false;
    }
    GetActorActions().PushLevelChange(target, 1);
    target.SetActionPoints(0);
    return true;
}

bool PoisonDrinkArrow::LosesPower(const DamageResult& result) const {
    const CActor* struck = AsActor(result.target);
    return struck != nullptr && CanLosePower(*struck);
}

// Makes at most one hit roll. An ExtraBoss is spared before it, and a poison creature may be
// strengthened after it; both give an empty optional, on which the callers return 0 and apply
// nothing. Otherwise the resolved slow comes back, a miss included.
std::optional<DamageResult> PoisonDrinkArrow::Poison(CActor& target, float at) {
    if (target.GetStatus().HasRace(eActorRace::ExtraBoss)) {
        return std::nullopt;
    }
    DamageContext context{GetUser(), &target, this};
    const bool rolled = CalcHitChance(context, AttackRanged);
    if (Strengthens(target, rolled)) {
        return std::nullopt;
    }
    return ResolveDrug(target, eConditionType::Slow, rolled, at);
}

int PoisonDrinkArrow::HitShown(CActor* target, float at, bool volley) {
    const std::optional<DamageResult> poisoned = Poison(*target, at);
    if (!poisoned) {
        return 0;
    }
    const DamageResult& result = *poisoned;
    CActor* struck = AsActor(result.target);
    const bool newlySlowed = struck != nullptr && !struck->HasCondition(eConditionType::Slow);
    // Pushed before the landed test, so a miss goes through the damage call too.
    PushDamageCall(result.target, result, at);
    if (result.landed == 0 || struck == nullptr) {
        return 0;
    }
    PushStruck(result, eEffectType::Dokuyaku, at);
    if (result.condition >= 0 && newlySlowed) {
        Append(new CCmdCallFunction(RunnableFunctoin<CActor*>::Create(&ResetActionPoints, struck), at));
    }
    PushConditionLines(result, volley, at);
    PushHitPointEffect(result, at);
    if (LosesPower(result)) {
        Append(new CCmdCallFunction(RunnableFunctoin<CActor*>::Create(&LosePower, struck), 0));
        PushLogMessage(Format(kPowerLostLine, NameOf(*struck), 1), volley, at);
    }
    return result.hitPointsLost;
}

int PoisonDrinkArrow::HitHidden(CActor* target, bool volley) {
    const std::optional<DamageResult> poisoned = Poison(*target, 0);
    if (!poisoned) {
        return 0;
    }
    const DamageResult& result = *poisoned;
    CActor* struck = AsActor(result.target);
    // Has to be read before ApplyResultToTarget, which acts at once; afterwards a freshly slowed
    // actor would look as if it had been slow already and keep its action points.
    const bool newlySlowed = struck != nullptr && !struck->HasCondition(eConditionType::Slow);
    ApplyResultToTarget(result.target, result);
    if (result.landed == 0 || struck == nullptr) {
        return 0;
    }
    if (result.condition >= 0 && newlySlowed) {
        ResetActionPoints(struck);
    }
    LogConditionLines(result, volley);
    if ((result.flags & DamageResult::Converted) != 0) {
        PostMessage(DamageDealtLine(*GetUser(), *struck, result.hitPointsLost), volley);
    }
    if (LosesPower(result)) {
        LosePower(struck);
        PostMessage(Format(kPowerLostLine, NameOf(*struck), 1), volley);
    }
    return result.hitPointsLost;
}

// --- the sleeping drug ---

int SleepDrinkArrow::HitShown(CActor* target, float at, bool volley) {
    DamageContext context{GetUser(), target, this};
    const bool rolled = CalcHitChance(context, AttackRanged);
    const DamageResult result = ResolveDrug(*target, eConditionType::Sleep, rolled, at);
    // A landed drug and a failed roll both push the damage call. A successful roll that the
    // resolution turned into landed 0 pushes none, yet still goes on to the struck clips, since
    // the test below looks at the roll.
    if (result.landed != 0 || !rolled) {
        PushDamageCall(result.target, result, at);
    }
    if (!rolled || AsActor(result.target) == nullptr) {
        return 0;
    }
    PushStruck(result, eEffectType::Sleeping_Drug, at);
    PushConditionLines(result, volley, at);
    PushHitPointEffect(result, at);
    return result.hitPointsLost;
}

int SleepDrinkArrow::HitHidden(CActor* target, bool volley) {
    DamageContext context{GetUser(), target, this};
    const bool rolled = CalcHitChance(context, AttackRanged);
    const DamageResult result = ResolveDrug(*target, eConditionType::Sleep, rolled, 0);
    // Applied even when the drug did not land; the messages below need a landing on an actor.
    ApplyResultToTarget(result.target, result);
    if (result.landed == 0 || AsActor(result.target) == nullptr) {
        return 0;
    }
    LogConditionLines(result, volley);
    if ((result.flags & DamageResult::Converted) != 0) {
        PostMessage(DamageDealtLine(*GetUser(), *result.target, result.hitPointsLost), volley);
    }
    return result.hitPointsLost;
}

// --- the explosive ---

int DetonatingDrinkArrow::HitHidden(CActor* target, bool) {
    // The target just supplies the centre, and the detonation covers radius 1 around its cell. The
    // 0 returned means that losses from the blast are not reported to the caller.
    PushDetonation(*GetUser(), target->GetCellPosition(), kBlastRadius, kKind);
    return 0;
}
