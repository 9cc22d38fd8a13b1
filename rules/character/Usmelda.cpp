/*
 * Builds the archer's arrows from her rank and category, and cancels blast damage at Rank05.
 */
#include "rules/character/Usmelda.h"

#include <memory>

#include "actor/Actor.h"
#include "rules/attacks/PenetrationArrow.h"
#include "script/enums/ActorEnums.h"

void Usmelda::SetupAttackMethods() {
    ClearAttackMethods();
    const int rank = owner_.GetStatus().rank;
    if (rank > eActorRank::Rank03) {
        AddMethod(std::make_unique<PenetrationArrow>(rank));
    } else {
        AddMethod(std::make_unique<ArrowAttack>(rank));
    }
    const int category = owner_.GetStatus().category;
    const bool partner = category == eActorCategory::Player || category == eActorCategory::Friend;
    const bool boss = category == eActorCategory::Boss;
    // Partners gather drugs as they rise, while others swap them: at Rank04 a partner has poison
    // and sleep, an enemy sleep alone. A boss has all three at any rank.
    if (boss || (partner && rank >= eActorRank::Rank03) || (!partner && rank == eActorRank::Rank03)) {
        AddMethod(std::make_unique<PoisonDrinkArrow>(rank));
    }
    if (boss || (partner && rank >= eActorRank::Rank04) || (!partner && rank == eActorRank::Rank04)) {
        AddMethod(std::make_unique<SleepDrinkArrow>(rank));
    }
    if (boss || rank == eActorRank::Rank05) {
        AddMethod(std::make_unique<DetonatingDrinkArrow>(rank));
    }
}

void Usmelda::OnAttacked(const AttackInfo& info, DamageResult& result) {
    if (owner_.GetStatus().rank == eActorRank::Rank05 && info.damageKind == DamageBlast) {
        result.hitPointsLost = 0;
        // The race bit is added to those already set, so her other races stay and a second blast
        // changes nothing more.
        owner_.GetStatus().race |= 1U << eActorRace::Skimmer;
    }
}
