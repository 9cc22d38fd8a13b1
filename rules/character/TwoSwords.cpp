/*
 * Adds a second blade to an ordinary strike. Prepare lets the base class resolve the first blade,
 * then goes over its target records and tries, in each pass, an instant-death attempt, a cure or
 * another cut, in that order. These helpers write into the shared records and timeline, so the
 * totals are rebuilt last. Setup must run first to fill the two flashes that PushImpactEffect
 * swaps in.
 */
#include "rules/character/TwoSwords.h"

#include <algorithm>
#include <string>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"

namespace {

// The cure list's names, in its order.
constexpr std::array<const char*, 5> kCureNames = {"憂鬱", "混乱", "幻覚", "モシェル", "狂化"};

bool IsPartySide(const CActor& actor) {
    const int category = actor.GetStatus().category;
    return category == eActorCategory::Player || category == eActorCategory::Friend;
}

bool IsDeathInvitation(const DamageResult& result) {
    return result.info.damageKind == DamageInstantDeath;
}

}  // namespace

std::string CureLine(const IGameObj& target, const DamageResult& result) {
    if ((result.flags & DamageResult::RemoveCondition) == 0) {
        return std::string();
    }
    const auto* cured = std::find(TwoSwords::kCureList.begin(), TwoSwords::kCureList.end(), result.condition);
    if (cured == TwoSwords::kCureList.end()) {
        return std::string();
    }
    // The names are matched to kCureList by position, so both must change together: condition 6
    // sits at index 2 and takes the third name.
    return Format("%sは%s状態が解除された！", NameOf(target),
                  kCureNames[cured - TwoSwords::kCureList.begin()]);
}

void TwoSwords::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    strikes = 1;
    CStrikeAttack::Setup(user, target, commands);
    bladeA_ = normalImpact;
    bladeA_.effect = eEffectType::hit_Zangeki_v2_1;
    bladeA_.sound = eSEType::SE0142;
    bladeA_.scale = 1;
    bladeB_ = bladeA_;
    bladeB_.effect = eEffectType::hit_Zangeki_v2_2;
}

bool TwoSwords::Prepare() {
    // The flag covers the base strike alone; it is cleared before the second blades are rolled, so
    // those meet the target's defence. The counter restarts so that the first flash is bladeA_.
    flags = MethodIgnoresDefence;
    bladeCounter_ = 0;
    const bool prepared = CStrikeAttack::Prepare();
    flags = 0;
    CActor* user = GetUser();
    // An empty timeline must leave here, because back() below needs an element.
    if (!prepared || user == nullptr || MutableTimeline().empty()) {
        return prepared;
    }
    StrikeHit& timing = MutableTimeline().back();
    const int passes = strikes;  // landed blades raise the count, not the passes already begun
    for (int pass = 0; pass < passes; ++pass) {
        for (StrikeTarget& record : MutableTargets()) {
            AddSecondBlade(*user, record, timing);
        }
    }
    // CutAgain adds to record.damage after the base strike has run, so the sum is made afresh: a
    // first blade of 8 and a second of 5 give 13.
    int total = 0;
    for (const StrikeTarget& record : GetTargets()) {
        total += record.damage;
    }
    SetTotals(static_cast<int>(GetTargets().size()), total);
    return true;
}

void TwoSwords::AddSecondBlade(CActor& user, StrikeTarget& record, StrikeHit& timing) {
    CActor* target = AsActor(record.target);
    if (target == nullptr) {
        return;
    }
    // Follows this target's latest result by kStrikeGap, or the timeline's end if it has no result
    // yet.
    const float time = (record.results.empty() ? timing.end : record.results.back().time) + kStrikeGap;
    if (!TryDeathInvitation(user, *target, record, timing, time) && !TryCure(user, *target, record, time)) {
        CutAgain(user, *target, record, timing, time);
    }
}

bool TwoSwords::TryDeathInvitation(CActor& user, CActor& target, StrikeTarget& record, StrikeHit& timing,
                                   float time) {
    // An earlier invitation in this record, even a missed one, rules out another. With two passes,
    // an eligible spirit gets the invitation in the first and a cure or a cut in the second.
    const bool invited = std::any_of(record.results.begin(), record.results.end(), IsDeathInvitation);
    if (!IsPartySide(user) || !target.GetStatus().HasRace(eActorRace::Spirit) ||
        target.GetStatus().category == eActorCategory::Boss || invited) {
        return false;
    }
    DamageContext context{&user, &target, this};
    AttackInfo info;
    info.attacker = &user;
    info.target = &target;
    info.hitKind = hitKind;
    info.damageKind = DamageInstantDeath;
    info.effectKind = EffectHitPoints;
    info.damage = target.GetStatus().hitPoints;
    DamageResult result;
    result.landed = CalcHitChance(context, hitKind) ? 1 : 0;
    result.time = time;
    result.attackId = static_cast<std::int16_t>(GetKind());
    target.ResolveAttack(info, result);
    // A miss is stored too and still returns true, so this pass goes on to neither cure nor cut.
    record.results.push_back(result);
    if (result.landed != 0) {
        NoteLanded(record, timing, time);
    }
    return true;
}

bool TwoSwords::TryCure(CActor& user, CActor& target, StrikeTarget& record, float time) {
    bool disturbed = false;
    for (const int condition : kCureList) {
        if (!target.HasCondition(condition)) {
            continue;
        }
        disturbed = true;
        AttackInfo info;
        info.attacker = &user;
        info.target = &target;
        info.hitKind = hitKind;
        info.damageKind = DamageEffectOnly;
        info.effectKind = EffectCondition;
        info.condition = condition;
        info.flags = AttackInfo::RemoveCondition;
        DamageResult result;
        // No hit roll is made here; ResolveAttack receives the result by reference, so landed is
        // checked again before the result is kept.
        result.landed = 1;
        result.time = time;
        result.attackId = static_cast<std::int16_t>(GetKind());
        target.ResolveAttack(info, result);
        if (result.landed != 0) {
            record.results.push_back(result);
        }
    }
    // True once a listed condition was found, even if no removal landed, so the cut is skipped.
    // Conditions 25 and 6 together are tried as two removals with the same time.
    return disturbed;
}

void TwoSwords::CutAgain(CActor&, CActor& target, StrikeTarget& record, StrikeHit& timing, float time) {
    const DamageResult result = RollOnActor(target, true, time, false);
    record.results.push_back(result);
    if (result.landed == 0) {
        return;
    }
    record.damage += result.hitPointsLost;
    ++record.landedHits;
    ++strikes;
    NoteLanded(record, timing, time);
}

void TwoSwords::NoteLanded(StrikeTarget& record, StrikeHit& timing, float time) {
    // A negative value means nothing has landed yet; a time already set is kept.
    if (record.firstLanded < 0) {
        record.firstLanded = time;
    }
    timing.anyLanded = true;
    timing.end = std::max(timing.end, time);
}

void TwoSwords::PushImpactEffect(IGameObj* target, bool critical, float at, int mode) {
    const StrikeEffect strikeImpact = normalImpact;
    // The base call gets the blade's flash through normalImpact, which is restored afterwards.
    // Counts 0, 1, 2 choose bladeA_, bladeB_, bladeA_.
    normalImpact = bladeCounter_++ % 2 == 0 ? bladeA_ : bladeB_;
    CStrikeAttack::PushImpactEffect(target, critical, at, mode);
    normalImpact = strikeImpact;
}

void TwoSwords::LogHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly) {
    CStrikeAttack::LogHitMessage(user, target, result, backlogOnly);
    if (const std::string line = target != nullptr ? CureLine(*target, result) : ""; !line.empty()) {
        PostMessage(line, backlogOnly);
    }
}

void TwoSwords::PushHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly,
                               float at) {
    CStrikeAttack::PushHitMessage(user, target, result, backlogOnly, at);
    // A null target or a result without a listed removal gives an empty line, and nothing is
    // added.
    if (const std::string line = target != nullptr ? CureLine(*target, result) : ""; !line.empty()) {
        PushLogMessage(line, backlogOnly, at);
    }
}
