/*
 * Gives its owner a strike and a SurpriseRaid, and makes an ordinary enemy treat fellow monsters
 * as targets. Set-up registers the raid's clips and builds the methods; classification settles the
 * monster case itself and leaves the rest to the base class.
 */
#include "rules/character/Tuvelle.h"

#include <memory>

#include "actor/Actor.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/character/SheetClips.h"
#include "rules/character/SurpriseRaid.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kPoseRate = 20;
constexpr int kPosePage = 4;

}  // namespace

void Tuvelle::SetupAttackMethods() {
    owner_.SetClip(SurpriseRaid::kLeapClip,
                   SheetPoseClip({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, kPoseRate, kPosePage));
    owner_.SetClip(SurpriseRaid::kScareClip,
                   SheetPoseClip({10, 11, 10, 11, 10, 11, 10, 11}, kPoseRate, kPosePage));
    // Emptying the list first keeps a repeated set-up from adding both methods twice.
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<SurpriseRaid>(owner_.GetStatus().category));
}

bool Tuvelle::ClassifyAsEnemy(TargetClass& out, const CActor& other) const {
    const int category = other.GetStatus().category;
    // A Boss can be the target of the special rule but not its user: a Boss owner goes to the base
    // rule.
    const bool fellow = category == eActorCategory::Enemy || category == eActorCategory::Boss;
    // A scapegoat falls to the base rule, which ranks it as usual.
    if (owner_.GetStatus().category == eActorCategory::Enemy && !IsImpaired() && fellow &&
        !other.HasCondition(eConditionType::Scapegoat) && !other.HasCondition(eConditionType::Unhinged)) {
        out = {1, 0};
        return true;
    }
    return IActorImpl::ClassifyAsEnemy(out, other);
}
