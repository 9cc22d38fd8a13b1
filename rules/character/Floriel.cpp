/*
 * Gives the character its attack methods by category and rank, and bends movement and target
 * choice around the healing skill. SetupAttackMethods fills the method list in a fixed order;
 * MayBless then asks the method in slot kBlessing whether an actor may be healed, and both
 * classify functions use that answer. MoveStep reads the chosen candidate and holds its place
 * beside it.
 */
#include "rules/character/Floriel.h"

#include <cstdlib>
#include <memory>

#include "actor/Actor.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/attacks/barrage/BarrageAttack.h"
#include "rules/attacks/spell/SpellAttacks.h"
#include "rules/character/FlorielSkills.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kCastingRate = 15;
constexpr int kBossRate = 2;
constexpr int kAuraRanks = 2;

// The barrage family as the character receives it: a boss uses them rarely.
template <class Kind>
std::unique_ptr<CAttackMethod> Barrage(CActor& user, bool boss) {
    auto barrage = std::make_unique<Kind>(&user);
    if (boss) {
        barrage->useRate = kBossRate;
    }
    return barrage;
}

}  // namespace

void Floriel::SetupAttackMethods() {
    CActor& user = owner_;
    const int category = user.GetStatus().category;
    const int rank = user.GetStatus().rank;
    const bool boss = category == eActorCategory::Boss;
    // Cleared first, so that a repeated setup does not add the methods twice.
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    if (category == eActorCategory::Player) {
        AddMethod(Barrage<CBarrageAttack>(user, false));
        AddMethod(Barrage<CSpreadBarrageAttack>(user, false));
        AddMethod(Barrage<CBurstBarrageAttack>(user, false));
        AddMethod(Barrage<CTransmitBarrageAttack>(user, false));
        return;
    }
    // Both skills play this clip, so it is set for the categories that receive them.
    user.SetClip(GrainBlessing::kCastingClip, SouthPoseClip(kCastingRate));
    // Must come straight after the strike, because slot 1 is kBlessing. An enemy of rank 1 ends up
    // with strike, blessing and CBarrageAttack; a friend needs rank 2 for that barrage and never
    // gets the spread one.
    AddMethod(std::make_unique<GrainBlessing>(category, rank));
    if (boss || rank >= 2) {
        AddMethod(std::make_unique<WonderBerry>(category, rank));
    }
    const bool partner = category == eActorCategory::Friend;
    if (boss || rank >= (partner ? 2 : 1)) {
        AddMethod(Barrage<CBarrageAttack>(user, boss));
    }
    if (boss || (!partner && rank >= 2)) {
        AddMethod(Barrage<CSpreadBarrageAttack>(user, boss));
    }
    if (boss || rank >= 3) {
        AddMethod(Barrage<CBurstBarrageAttack>(user, boss));
    }
    if (boss || rank >= 4) {
        AddMethod(Barrage<CTransmitBarrageAttack>(user, boss));
    }
    if (boss) {
        AddMethod(std::make_unique<CNoonCometMethod>());
        if (rank < kAuraRanks) {
            auras_.Wear();
        }
    }
}

bool Floriel::MayBless(const CActor& other) const {
    return methods_.size() > kBlessing &&
           methods_[kBlessing]->CanTarget(&owner_, const_cast<CActor*>(&other));
}

bool Floriel::MoveStep() {
    const TargetCandidate* chosen = GetChosenCandidate();
    if (chosen != nullptr && chosen->flag != 0 && chosen->actor != nullptr) {
        const TaPoint me = owner_.GetCellPosition();
        const TaPoint at = chosen->actor->GetCellPosition();
        // Neighbouring includes diagonals: from (5, 5) she stays for an ally at (6, 6) but walks
        // on for one at (7, 5).
        if (std::abs(me.x - at.x) <= 1 && std::abs(me.y - at.y) <= 1) {
            return false;
        }
    }
    return IActorImpl::MoveStep();
}

bool Floriel::ClassifyAsAlly(TargetClass& out, const CActor& other) const {
    // For the player slot 1 holds a barrage and not the blessing, so that category is left to the
    // base rule.
    if (owner_.GetStatus().category != eActorCategory::Player && !IsImpaired() && MayBless(other)) {
        out = {1, 2};
        return true;
    }
    return IActorImpl::ClassifyAsAlly(out, other);
}

bool Floriel::ClassifyAsEnemy(TargetClass& out, const CActor& other) const {
    if (!IsImpaired() && MayBless(other)) {
        out = {1, 2};
        return true;
    }
    return IActorImpl::ClassifyAsEnemy(out, other);
}
