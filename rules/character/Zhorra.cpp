/*
 * Keeps the owner inside rooms and cancels skill damage while she is unimpaired. Both the move and
 * the attack step first test her cell and warp her if it lies outside a room; otherwise she closes
 * in on a chosen target, wanders, or attacks as the base class does.
 */
#include "rules/character/Zhorra.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/action/place/WarpAction.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/Movement.h"
#include "rules/character/CriticalStrike.h"

namespace {

// The critical strike's rate by rank, Rank06 taking Rank05's.
constexpr std::array<int, 5> kCriticalRates = {25, 25, 25, 30, 35};

}  // namespace

void Zhorra::SetupAttackMethods() {
    // Ranks past the table use its last entry: rank index 5 is clamped to 4 and gives 35.
    const std::size_t rank = std::min<std::size_t>(owner_.GetStatus().rank, kCriticalRates.size() - 1);
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<CriticalStrike>(kCriticalRates[rank]));
}

bool Zhorra::InRoom(TaPoint cell) const {
    return GetActorWorld().RoomIndexAt(cell) >= 0;
}

bool Zhorra::Warp() {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    // The null test comes first, so no action is allocated when there is nobody to take it.
    return actions != nullptr && actions->PushAction(new CWarpAction(&owner_));
}

CCell* Zhorra::WanderStep() const {
    if (map_ == nullptr) {
        return nullptr;
    }
    const TaPoint at = owner_.GetCellPosition();
    std::vector<CCell*> steps;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            CCell* cell = map_->GetCell(at.x + dx, at.y + dy);
            if ((dx != 0 || dy != 0) && cell != nullptr && InRoom({at.x + dx, at.y + dy}) &&
                CCell::CanEnterFrom(false, owner_, *map_, cell, at)) {
                steps.push_back(cell);
            }
        }
    }
    // The empty test also guards the modulo against a zero size.
    return steps.empty() ? nullptr : steps[GetActorWorld().GetRandom().Next() % steps.size()];
}

bool Zhorra::MoveStep() {
    if (!InRoom(owner_.GetCellPosition())) {
        return Warp();
    }
    CCell* step = nullptr;
    if (GetChosenCandidate() != nullptr) {
        step = StepToward(owner_, GetDestination());
        // A path that leads out of the room is dropped without trying another cell, so she stays
        // put and the step reports false.
        if (step != nullptr && !InRoom({step->GetX(), step->GetY()})) {
            step = nullptr;
        }
    } else {
        step = WanderStep();
    }
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return step != nullptr && actions != nullptr && actions->PushMove(owner_, *step);
}

bool Zhorra::AttackStep() {
    return InRoom(owner_.GetCellPosition()) ? IActorImpl::AttackStep() : Warp();
}

void Zhorra::OnAttacked(const AttackInfo& attack, DamageResult& result) {
    // While impaired she takes the full loss, and other damage kinds pass unchanged at any time.
    if (IsImpaired() || attack.damageKind != DamageSkill) {
        return;
    }
    result.hitPointsLost = 0;
    PostMessage(Format("%sは全身に気を張り巡らせて弾幕攻撃に備えている！", NameOf(owner_)), false);
}
