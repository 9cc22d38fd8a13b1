/*
 * Strikes one target, or the user and everyone around it, with fixed damage followed by a
 * condition. Setup empties the result lists, Prepare resolves both attacks for each object hit and
 * records the outcome, and Execute plays or applies those records without rolling again. damaged_
 * and conditioned_ carry the results between the steps, and totalDamage_ feeds the average line.
 * Deaths are filed last, from the same records.
 */
#include "rules/character/Thunderbolt.h"

#include <array>

#include "actor/Actor.h"
#include "actor/battle/BattleRolls.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "actor/condition/ConditionTable.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObj.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/EffectType.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kSkillVoice = 3;
// The bolt's thunderclap (SE0130 of the sound bank).
constexpr int kThunderSound = 35;
// The timeline of the shown bolt: opening effect, pose, targets turning, impact, targets back to
// idle, then the closing with the messages.
constexpr float kOpening = 0.25f;
constexpr float kPose = 0.2666667f;
constexpr float kTargetTurns = 0.3f;
constexpr float kImpact = 0.5666667f;
constexpr float kTargetIdle = 0.6f;
constexpr float kClosing = 0.8666667f;

// The part both attacks share; StrikeOne fills in the effect and, for the condition, replaces the
// damage kind.
AttackInfo BoltHit(CActor* user, IGameObj* target) {
    AttackInfo info;
    info.attacker = user;
    info.target = target;
    info.hitKind = AttackFixed;
    info.damageKind = DamageStrike;
    return info;
}

DamageResult Resolve(IGameObj* target, const AttackInfo& info) {
    DamageResult result;
    result.attackId = Thunderbolt::kKind;
    // The result goes in marked as landed, and callers read the mark again after the target has
    // resolved the attack.
    result.landed = 1;
    target->ResolveAttack(info, result);
    return result;
}

}  // namespace

Thunderbolt::Thunderbolt(int strikePower, int condition, bool area) : condition_(condition), area_(area) {
    hitKind = AttackFixed;
    damageKind = DamageStrike;
    fixedPower = strikePower;
    rangeType = area ? RangeSquare : RangeInSight;
    // Without an area the range set by the base class is kept.
    range = area ? 1 : range;
}

// Prepare appends to the result lists without emptying them, so this has to run before each use,
// or old hits would be struck and counted again.
void Thunderbolt::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CSkillAttack::Setup(user, target, commands);
    Affected().clear();
    damaged_.clear();
    conditioned_.clear();
    totalDamage_ = 0;
}

void Thunderbolt::CollectTargets() {
    Affected().clear();
    if (!area_) {
        if (GetTarget() != nullptr) {
            Affected().push_back(GetTarget());
        }
        return;
    }
    CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return;
    }
    // The user stands in the area too and is struck along with its neighbours, up to nine objects
    // in all.
    Affected().push_back(user);
    std::array<IGameObj*, 8> around{};
    map->CollectAround(around, user->GetCellPosition(), static_cast<int>(eGameObjType::Actor));
    for (IGameObj* neighbour : around) {
        if (neighbour != nullptr) {
            Affected().push_back(neighbour);
        }
    }
}

bool Thunderbolt::Prepare() {
    CollectTargets();
    for (IGameObj* object : GetAffected()) {
        // Each object gets its own roll. A miss leaves no record, so Execute neither touches that
        // object nor writes a line for it.
        if (object != nullptr && battle::LandsFixedHit(*object, hitPercent)) {
            StrikeOne(object);
        }
    }
    return true;
}

void Thunderbolt::StrikeOne(IGameObj* object) {
    CActor* user = GetUser();
    const CActor* actor = AsActor(object);
    Struck struck;
    // Kept for FileDeaths, which compares it with the loss; an object that is no actor gets 0.
    struck.hitPointsBefore = actor != nullptr ? actor->GetStatus().hitPoints : 0;
    AttackInfo damage = BoltHit(user, object);
    damage.effectKind = EffectHitPoints;
    DamageContext context;
    context.attacker = user;
    context.target = object;
    context.method = this;
    damage.damage = CalcStrikeDamage(context, static_cast<float>(fixedPower));
    struck.result = Resolve(object, damage);
    const bool damageLanded = struck.result.landed != 0;
    if (damageLanded) {
        damaged_.push_back(struck);
        totalDamage_ += struck.result.hitPointsLost;
    }
    // The condition is a second attack of its own and is tried even when the damage did not land.
    AttackInfo ailment = BoltHit(user, object);
    ailment.damageKind = DamageEffectOnly;
    ailment.effectKind = EffectCondition;
    ailment.condition = condition_;
    const DamageResult taken = Resolve(object, ailment);
    if (taken.landed != 0 && taken.condition >= 0) {
        conditioned_.push_back(taken);
    } else if ((taken.flags & DamageResult::Converted) != 0) {
        // The condition turned into hit-point damage: it counts as this actor's damage.
        if (damageLanded) {
            // The last entry is this actor's, pushed just above. A strike of 30 and a converted 12
            // become one entry of 42, so the average still counts the actor once.
            damaged_.back().result.hitPointsLost += taken.hitPointsLost;
        } else {
            // The strike itself did not land, so the converted damage becomes the entry, with the
            // hit points noted earlier.
            struck.result = taken;
            damaged_.push_back(struck);
        }
        totalDamage_ += taken.hitPointsLost;
    }
}

void Thunderbolt::Execute() {
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown();
    } else {
        ExecuteHidden();
    }
    FileDeaths();
}

void Thunderbolt::FileDeaths() {
    ITurnOrder* turns = CurrentTurnOrder();
    if (turns == nullptr) {
        return;
    }
    for (const Struck& struck : damaged_) {
        // A loss equal to or above the earlier hit points is a death: with 40 before, 40 or 42 is
        // filed and 39 is not. Objects that are no actors are passed over.
        if (AsActor(struck.result.target) == nullptr ||
            struck.result.hitPointsLost < struck.hitPointsBefore) {
            continue;
        }
        DeadInfo death;
        death.victim = struck.result.target;
        death.killer = GetUser();
        death.visible = struck.result.visible;
        death.attackKind = AttackFixed;
        death.attackId = kKind;
        turns->AddDeadInfo(death);
    }
}

void Thunderbolt::ExecuteShown() {
    CActor* user = GetUser();
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoR, kOpening);
    PushLogMessage(Format("%sはふしぎなポーズをとった！", NameOf(*user)), false, kPose);
    Append(new CCmdPlayAnim(user, kPoseClip, false, kPose));
    Append(new CCmdSystemVoice(user, kSkillVoice, kPose, false, false));
    for (const Struck& struck : damaged_) {
        IGameObj* target = struck.result.target;
        PushFaceCall(user, target, kPose);
        PushFaceCall(target, user, kTargetTurns);
        PushDamageAnim(kTargetTurns, AsActor(target));
        PushDamageCall(target, struck.result, kImpact);
        PushStopDashCall(target, kImpact);
        Append(new CCmdIdleAnim(target, kTargetIdle, true));
        // The lightning is drawn only on a target that is seen; the damage call above is queued
        // regardless.
        if (IsSeen(*target)) {
            if (IGameObj* bolt = CreateEffectOn(*target, eEffectType::Lightning, 2, 50, 0)) {
                Append(new CCmdPlayOneShotEffect(bolt, kImpact));
            }
        }
    }
    for (const DamageResult& taken : conditioned_) {
        PushDamageCall(taken.target, taken, kImpact);
        PushStopDashCall(taken.target, kImpact);
    }
    // One thunderclap serves all targets, since they are struck at the same moment.
    Append(new CCmdPlaySE(kThunderSound, kImpact));
    Append(new CCmdIdleAnim(user, kClosing, true));
    WriteLines(false, kClosing);
}

void Thunderbolt::ExecuteHidden() {
    CActor* user = GetUser();
    for (const Struck& struck : damaged_) {
        // The user turns to each target in order and is left facing the last one damaged.
        FaceTarget(user, struck.result.target);
        FaceTarget(struck.result.target, user);
        ApplyResultToTarget(struck.result.target, struck.result);
    }
    for (const DamageResult& taken : conditioned_) {
        FaceTarget(taken.target, user);
        ApplyResultToTarget(taken.target, taken);
    }
    WriteLines(true, 0);
}

// With several targets the single lines go to the backlog only and a summary is shown instead.
void Thunderbolt::WriteLines(bool atOnce, float at) {
    const IGameObj& user = *GetUser();
    const bool severalDamaged = damaged_.size() > 1;
    const bool severalTaken = conditioned_.size() > 1;
    for (const Struck& struck : damaged_) {
        Write(DamageDealtLine(user, *struck.result.target, struck.result.hitPointsLost), severalDamaged,
              atOnce, at);
    }
    for (const DamageResult& taken : conditioned_) {
        // The reflection is written before the condition line it explains.
        if ((taken.flags & DamageResult::CursedBack) != 0) {
            Write(CurseReflectedLine(), false, atOnce, at);
        }
        Write(ConditionAppliedLine(taken.condition, *taken.target), severalTaken, atOnce, at);
    }
    if (severalDamaged) {
        // Whole-number division: losses of 30, 42 and 34 total 106 and give 35.
        Write(AverageDamageLine(totalDamage_ / static_cast<int>(damaged_.size())), false, atOnce, at);
    }
    if (severalTaken) {
        // A condition without a group message adds no summary line.
        if (const char* group = GetConditionGroupMessage(condition_)) {
            Write(group, false, atOnce, at);
        }
    }
}

void Thunderbolt::Write(const std::string& line, bool backlogOnly, bool atOnce, float at) {
    if (line.empty()) {
        return;
    }
    // The time matters only for queued lines; a line posted at once ignores it.
    if (atOnce) {
        PostMessage(line, backlogOnly);
    } else {
        PushLogMessage(line, backlogOnly, at);
    }
}
