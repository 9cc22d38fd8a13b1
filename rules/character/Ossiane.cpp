/*
 * Sets terrain and attack flags, then overrides how the actor picks attacks, steps and foes.
 * ClassifyAsEnemy puts a Lirabel at flag 0 and group 0, and MoveStep acts on the chosen candidate.
 * Being impaired switches off the Lirabel rule in both.
 */
#include "rules/character/Ossiane.h"

#include <cstdlib>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/Movement.h"
#include "rules/character/Voracity.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kWallTerrain = 2;
constexpr int kWaterTerrain = 5;
constexpr std::uint32_t kCornerFlag = 0x80000000U;
constexpr int kDriftPercent = 30;
constexpr int kWanderPercent = 50;

bool Percent(int percent) {
    return static_cast<int>(GetActorWorld().GetRandom().Next() % 100) < percent;
}

}  // namespace

void Ossiane::SetupAttackMethods() {
    owner_.SetAttributeWord(kWallTerrain, kCornerFlag | 1);
    // The water flag is read before its word is overwritten, because the corner bit depends on it.
    const std::uint32_t waterCorner = owner_.HasAttributeFlag(kWaterTerrain) ? kCornerFlag : 0;
    owner_.SetAttributeWord(kWaterTerrain, waterCorner | 1);
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<Voracity>());
    // Runs after both methods are added and assigns the flags outright, replacing earlier values;
    // a method added later would miss it.
    for (const auto& method : GetMethods()) {
        method->flags = MethodIgnoresCorners;
    }
}

int Ossiane::DecideAttack() {
    // Draws of 0 to 29 out of 0 to 99 return 0.
    return Percent(kDriftPercent) ? 0 : -1;
}

bool Ossiane::MoveStep() {
    const TargetCandidate* chosen = GetChosenCandidate();
    const CActor* target = chosen != nullptr ? chosen->actor : nullptr;
    CCell* step = nullptr;
    if (target != nullptr && target->GetStatus().type == eActorType::Lirabel && !IsImpaired()) {
        step = StepToward(owner_, target->GetCellPosition());
    } else {
        const TaPoint at = owner_.GetCellPosition();
        // Beside includes diagonals and the same cell. The test below draws no percentage when
        // there is no target or it is beside.
        const bool beside = target != nullptr && std::abs(target->GetCellPosition().x - at.x) <= 1 &&
                            std::abs(target->GetCellPosition().y - at.y) <= 1;
        step = target == nullptr || beside || Percent(kWanderPercent)
                   ? StepRandom(owner_)
                   : StepToward(owner_, target->GetCellPosition());
    }
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return step != nullptr && actions != nullptr && actions->PushMove(owner_, *step);
}

bool Ossiane::ClassifyAsEnemy(TargetClass& out, const CActor& other) const {
    if (!IsImpaired() && other.GetStatus().type == eActorType::Lirabel) {
        out.flag = 0;
        out.group = 0;
        return true;
    }
    return IActorImpl::ClassifyAsEnemy(out, other);
}
