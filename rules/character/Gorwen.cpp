/*
 * Gives the judge two attacks and picks between them: AttackStep pushes the chosen one, with the
 * basic blow in place of the verdict against a target that is not the player. Judgement::Prepare
 * settles the damage kind and power first, lets CStrikeAttack::Prepare run the strike, and only
 * then has CondemnThieves append results to the target records. Both message overrides know such
 * an appended result by its instant-death kind and give it a line of its own.
 */
#include "rules/character/Gorwen.h"

#include <algorithm>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "map/DungeonMap.h"
#include "rules/attacks/StrikeAttackParts.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kJudgementPoseFrames = 16;
constexpr int kJudgementPoseRate = 30;
constexpr int kPosePage = 4;
constexpr int kBonusPerFallen = 5;
// Indexed by the rank itself: rank 1 gives 0, rank 2 gives 20. The FinalVerdict constructor takes
// the last entry for a rank outside the table.
constexpr std::array<int, 5> kVerdictRates = {0, 0, 20, 20, 20};

bool IsHostileSide(const CActor& user) {
    const int category = user.GetStatus().category;
    return category == eActorCategory::Enemy || category == eActorCategory::Boss;
}

std::string CondemnLine(const CActor* user, const IGameObj* target) {
    return Format("%sは%sに冥府の裁きをあたえた", user != nullptr ? NameOf(*user) : "", NameOf(*target));
}

}  // namespace

// The division drops the remainder: 100 kills give 3 by 32 or 6 by 16, and a draw of 2 adds 10,
// for 13 or 16. Without a run the kills count as 0 and the draw alone makes the power.
int SinStrikePower(int rank) {
    const IPlayerRun* run = GetBehaviorServices().run;
    const std::uint32_t kills = run != nullptr ? run->GetSideKillCount() : 0;
    const std::uint32_t divisor = rank > eActorRank::Rank03 ? 16 : 32;
    return static_cast<int>(kills / divisor) + kBonusPerFallen * GetActorWorld().GetRandom().NextInt(1, rank);
}

// --- Judgement ---

int Judgement::PartnerPower(CActor& user) const {
    DamageContext context{&user, GetTarget(), this};
    const int base = CalcDamage(context, DamagePhysical);
    const CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return base;
    }
    const std::vector<IGameObj*>& party = map->GetParty();
    const int members = static_cast<int>(party.size());
    // A party member that is no actor is not counted as alive, so it weighs like a fallen one
    // below.
    const int alive = static_cast<int>(std::count_if(party.begin(), party.end(), [](const IGameObj* member) {
        const CActor* actor = AsActor(member);
        return actor != nullptr && actor->GetStatus().hitPoints > 0;
    }));
    // Multiplies before dividing to keep the fraction as long as possible: rank 3 with one of four
    // fallen adds 3 * 1 * 5 / 3 = 5. With nobody alive the base stands, which also avoids a
    // division by zero.
    return alive > 0 ? base + user.GetStatus().rank * (members - alive) * kBonusPerFallen / alive : base;
}

bool Judgement::Prepare() {
    CActor* user = GetUser();
    const IActorImpl* impl = user != nullptr ? ActorImplOf(*user) : nullptr;
    if (user == nullptr || (impl != nullptr && impl->IsImpaired())) {
        // The kind is written in both branches, so a strike kind left by an earlier use does not
        // outlast the impairment.
        damageKind = DamagePhysical;
    } else {
        damageKind = DamageStrike;
        fixedPower = IsHostileSide(*user) ? SinStrikePower(user->GetStatus().rank) : PartnerPower(*user);
    }
    if (!CStrikeAttack::Prepare()) {
        return false;
    }
    if (user != nullptr && user->GetStatus().category == eActorCategory::Friend) {
        CondemnThieves(*user);
    }
    return true;
}

void Judgement::CondemnThieves(CActor& user) {
    for (StrikeTarget& record : MutableTargets()) {
        CActor* thief = AsActor(record.target);
        // The test for empty results also guards the back() call further down.
        if (thief == nullptr || record.landedHits == 0 || record.results.empty() ||
            !thief->GetStatus().HasRace(eActorRace::Steal)) {
            continue;
        }
        AttackInfo info;
        info.attacker = &user;
        info.target = thief;
        info.hitKind = hitKind;
        info.damageKind = DamageInstantDeath;
        info.effectKind = EffectHitPoints;
        info.damage = thief->GetStatus().hitPoints;
        DamageResult condemnation;
        condemnation.landed = 1;
        condemnation.attackId = 0;
        // Takes the time of the last hit, so the condemnation shares its moment. It is read before
        // the push_back, while back() is still that hit.
        condemnation.time = record.results.back().time;
        thief->ResolveAttack(info, condemnation);
        record.results.push_back(condemnation);
    }
}

void Judgement::LogHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly) {
    if (result.info.damageKind == DamageInstantDeath) {
        PostMessage(CondemnLine(user, target), backlogOnly);
        return;
    }
    CStrikeAttack::LogHitMessage(user, target, result, backlogOnly);
}

void Judgement::PushHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly,
                               float at) {
    if (result.info.damageKind == DamageInstantDeath) {
        PushLogMessage(CondemnLine(user, target), backlogOnly, at);
        return;
    }
    CStrikeAttack::PushHitMessage(user, target, result, backlogOnly, at);
}

// --- Gorwen ---

void Gorwen::SetupAttackMethods() {
    owner_.SetClip(FinalVerdict::kPoseClip,
                   SheetPoseClip(FrameRun(kJudgementPoseFrames), kJudgementPoseRate, kPosePage));
    ClearAttackMethods();
    // Judgement has to come first, because AttackStep takes methods_.front() as the basic attack.
    AddMethod(std::make_unique<Judgement>());
    AddMethod(std::make_unique<FinalVerdict>(owner_.GetStatus().rank));
}

bool Gorwen::AttackStep() {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    CAttackMethod* method = GetChosenMethod();
    const TargetCandidate* candidate = GetChosenCandidate();
    // Range is tested with the method as chosen, before any swap; the basic attack put in its
    // place is not tested again.
    if (actions == nullptr || method == nullptr || candidate == nullptr || candidate->actor == nullptr ||
        !method->IsInRange(candidate->actor, &owner_)) {
        return false;
    }
    if (method->GetKind() == FinalVerdict::kKind &&
        candidate->actor->GetStatus().category != eActorCategory::Player) {
        method = methods_.front().get();
    }
    return actions->PushAttack(owner_, candidate->actor, *method);
}

// --- FinalVerdict's rates ---

FinalVerdict::FinalVerdict(int rank) {
    useRate = rank >= 0 && rank < static_cast<int>(kVerdictRates.size())
                  ? kVerdictRates[static_cast<std::size_t>(rank)]
                  : kVerdictRates.back();
    hitKind = AttackFixed;
    damageKind = DamageStrike;
    rangeType = RangeAdjacent;
    range = 1;
}
