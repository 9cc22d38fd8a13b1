/*
 * Gives the archer her faster walk and her single ranged method, whose numbers are fixed from her
 * rank when it is built. For each use, Setup decides whether the shot is a lightning arrow,
 * Prepare then adds a condition result after the arrows' results, and the execute methods announce
 * it before the ordinary shooting runs. Setup must come before Prepare, because lightning_ carries
 * the decision between them.
 */
#include "rules/character/Wrenna.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"

namespace {

constexpr int kRange = 10;
constexpr int kWalkRate = 17;
// By rank index; the table stops at Rank05, whose row Rank06 takes.
constexpr std::array<int, 6> kArrows = {1, 1, 2, 3, 4, 4};
constexpr std::array<int, 6> kLightningPercent = {0, 0, 10, 10, 10, 10};
// −1 stands for no condition; its rows are the ones whose lightning chance is 0.
constexpr std::array<int, 6> kConditions = {
    -1, -1, eConditionType::Slow, eConditionType::Bind, eConditionType::Freeze, eConditionType::Freeze};

// The clamp keeps the index inside all three six-row tables.
std::size_t Row(int rank) {
    return static_cast<std::size_t>(std::clamp(rank, 0, 5));
}

}  // namespace

LightningArrow::LightningArrow(int rank) : rank_(rank), condition_(kConditions[Row(rank)]) {
    hitKind = AttackRanged;
    damageKind = DamageSkill;
    rangeType = RangeLine;
    range = kRange;
    reach = std::max(rank, 1);
    hits = kArrows[Row(rank)];
    // Splitting the shot raises its total slightly: one arrow has 1.1, four have 0.35 each, 1.4
    // together.
    power = 1.0f / static_cast<float>(hits) + 0.1f;
    projectileEffect = eEffectType::thunderarrow;
}

void LightningArrow::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CShootAttack::Setup(user, target, commands);
    // Set after the base set-up, so these values stand over anything it put there.
    normalImpact.effect = eEffectType::Hit_thunderarrow_14;
    normalImpact.sound = eSEType::SE0339;
    const int chance = kLightningPercent[Row(rank_)];
    // Unhinged makes the lightning certain, but not for ranks whose chance is 0.
    lightning_ = chance > 0 && user != nullptr && user->HasCondition(eConditionType::Unhinged);
    if (!lightning_) {
        // A chance of 10 succeeds on rolls 1 to 10; a chance of 0 is below every roll.
        lightning_ = chance >= GetActorWorld().GetRandom().NextInt(1, 100);
    }
}

bool LightningArrow::Prepare() {
    CShootAttack::Prepare();
    if (!lightning_ || condition_ < 0) {
        return true;
    }
    for (StrikeTarget& record : MutableTargets()) {
        // Targets that are not actors, or that received no arrow result, get no condition; the
        // check also guards the back() below.
        if (AsActor(record.target) == nullptr || record.results.empty()) {
            continue;
        }
        AttackInfo info;
        info.attacker = GetUser();
        info.target = record.target;
        info.hitKind = AttackFixed;
        info.damageKind = DamageEffectOnly;
        info.effectKind = EffectCondition;
        info.condition = condition_;
        DamageResult result;
        result.attackId = kKind;
        // Marked as landed beforehand, without looking at whether the arrows hit.
        result.landed = 1;
        // Shares the last arrow's time, so the condition does not show before the shots are over.
        result.time = record.results.back().time;
        result.visible = record.visible ? 1 : 0;
        record.target->ResolveAttack(info, result);
        record.results.push_back(result);
    }
    return true;
}

void LightningArrow::ExecuteShown() {
    if (lightning_ && GetCommands() != nullptr) {
        PushActorHitEffect(*GetCommands(), GetUser(), eEffectType::hatsudoR, 0);
        PushLogMessage(Format("%sは雷の矢をはなった！", NameOf(*GetUser())), false, 0);
    }
    CShootAttack::ExecuteShown();
}

void LightningArrow::ExecuteHidden() {
    if (lightning_) {
        PostMessage(Format("%sは雷の矢をはなった！", NameOf(*GetUser())), false);
    }
    CShootAttack::ExecuteHidden();
}

// Tells a condition result from an arrow's by its effect kind. A condition result that holds no
// condition falls through to the ordinary line, and a missing actor gives an empty string, which
// both callers drop.
std::string LightningArrow::ResultLine(CActor* user, IGameObj* target, const DamageResult& result) const {
    if (result.info.effectKind == EffectCondition && result.condition >= 0 && target != nullptr) {
        return ConditionAppliedLine(result.condition, *target);
    }
    return user != nullptr && target != nullptr
               ? HitResultLine(*user, *target, result.info.damageKind, result.info.effectKind,
                               result.hitPointsLost, result.hitPointsGained)
               : std::string();
}

void LightningArrow::LogHitMessage(CActor* user, IGameObj* target, const DamageResult& result,
                                   bool backlogOnly) {
    if (const std::string line = ResultLine(user, target, result); !line.empty()) {
        PostMessage(line, backlogOnly);
    }
}

void LightningArrow::PushHitMessage(CActor* user, IGameObj* target, const DamageResult& result,
                                    bool backlogOnly, float at) {
    if (const std::string line = ResultLine(user, target, result); !line.empty()) {
        PushLogMessage(line, backlogOnly, at);
    }
}

void Wrenna::SetupAttackMethods() {
    for (int clip = 0; clip < 8; ++clip) {
        if (const ClipRecord* walk = owner_.GetClip(clip)) {
            // Works on a copy, so that just the frame rate differs when the record is set back.
            ClipRecord faster = *walk;
            faster.fps = kWalkRate;
            owner_.SetClip(clip, faster);
        }
    }
    // Clearing first keeps a repeated set-up from stacking methods. The arrow keeps the rank it is
    // given here, so a later rank change needs this method again.
    ClearAttackMethods();
    AddMethod(std::make_unique<LightningArrow>(owner_.GetStatus().rank));
}
