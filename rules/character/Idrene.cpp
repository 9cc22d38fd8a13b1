/*
 * Gives the mind reader her two attacks and lets her turn a landed physical hit into a miss by
 * rewriting the result record handed to OnAttacked.
 */
#include "rules/character/Idrene.h"

#include <memory>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/DamageRecords.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/character/MindReading.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kCastingClip = 25;
constexpr int kCastingRate = 15;
constexpr int kDodgePercentPerRank = 10;

}  // namespace

void Idrene::SetupAttackMethods() {
    owner_.SetClip(kCastingClip, SouthPoseClip(kCastingRate));
    // Emptied first, so a repeated setup does not add the attacks twice.
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<MindReading>());
}

void Idrene::OnAttacked(const AttackInfo& attack, DamageResult& result) {
    if (owner_.HasCondition(eConditionType::Silence) || owner_.HasCondition(eConditionType::Mochel) ||
        result.landed == 0 || attack.attacker == nullptr || attack.damageKind != DamagePhysical) {
        return;
    }
    // At rank 3 the chance is 30, so draws 0 to 29 dodge; at rank 0 none do.
    const int percent = kDodgePercentPerRank * owner_.GetStatus().rank;
    if (static_cast<int>(GetActorWorld().GetRandom().Next() % 100) >= percent) {
        return;
    }
    // Both fields are cleared so that the record reads as a miss without damage.
    result.landed = 0;
    result.hitPointsLost = 0;
    PostMessage(std::string(owner_.GetDisplayName()) + "はこころの目で攻撃を回避した", false);
}
