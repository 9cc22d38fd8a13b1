/*
 * Arms its character with a strike and three skills, and from rank index 2 on replaces her
 * movement with a walk through walls. MoveStep asks WallWalkGoal for a cell, queues the move and,
 * for a wall on a Normal floor, queues the digging behind it. TryReviveJiangShi stands apart from
 * the turn steps and answers for one dying actor. Both reach their skills by index, so they depend
 * on the order set up in SetupAttackMethods.
 */
#include "rules/character/Morvanne.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/AttackAction.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/Movement.h"
#include "rules/character/JiangShiSkills.h"
#include "rules/character/SheetClips.h"
#include "rules/character/WalkClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"

namespace {

constexpr int kCastingClip = 25;
constexpr int kCastingRate = 15;
constexpr std::uint8_t kWalkRate = 10;
constexpr int kWallTerrain = 2;
constexpr std::uint32_t kCornerFlag = 0x80000000U;
constexpr int kAheadPercent = 90;
constexpr int kRevivePercent = 50;
constexpr int kNoRevivalConditions[] = {eConditionType::Sleep,       eConditionType::Freeze,
                                        eConditionType::Dozing,      eConditionType::Slumber,
                                        eConditionType::Hibernation, eConditionType::Sheltered};

std::uint32_t Draw() {
    return GetActorWorld().GetRandom().Next();
}

}  // namespace

void Morvanne::SetupAttackMethods() {
    SetWalkClipRate(owner_, kWalkRate);
    owner_.SetClip(kCastingClip, SouthPoseClip(kCastingRate));
    ClearAttackMethods();
    // The order is fixed: kRevive (2) and kCaving (3) index this list.
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<SummonJiangShi>());
    AddMethod(std::make_unique<ReviveJiangShi>());
    AddMethod(std::make_unique<Caving>());
    if (owner_.GetStatus().rank < kWallWalkingRank) {
        return;
    }
    // Keeps a corner flag that is already set, since the next line overwrites the whole word.
    const std::uint32_t corner = owner_.HasAttributeFlag(kWallTerrain) ? kCornerFlag : 0;
    owner_.SetAttributeWord(kWallTerrain, corner | 1);
    // Has to follow the AddMethod calls, because it marks just the methods already in the list.
    for (const auto& method : methods_) {
        method->flags |= MethodIgnoresCorners;
    }
}

std::optional<TaPoint> Morvanne::WallWalkGoal() {
    if (destination_ != nullptr) {
        return GetDestination();
    }
    if (map_ == nullptr) {
        return std::nullopt;
    }
    const TaPoint at = owner_.GetCellPosition();
    const int facing = owner_.GetStatus().facing;
    const auto enterable = [&](int direction) -> std::optional<TaPoint> {
        // Wraps a turn in either direction into 0 to 7: facing 0 with turn −2 gives 6, facing 6
        // with turn 4 gives 2.
        const int d = ((direction % 8) + 8) % 8;
        const TaPoint cell{at.x + kDirectionDx[d], at.y + kDirectionDy[d]};
        const CCell* to = map_->GetCell(cell.x, cell.y);
        if (to == nullptr || !CCell::CanEnterFrom(false, owner_, *map_, to, at)) {
            return std::nullopt;
        }
        return cell;
    };
    std::vector<TaPoint> candidates;
    if (const auto ahead = enterable(facing)) {
        // In the remaining 10 of 100 draws the cell ahead still competes with the side cells. With
        // all three of those open it is taken in 90 + 10 / 4 = 92.5 percent of cases.
        if (static_cast<int>(Draw() % 100) < kAheadPercent) {
            return ahead;
        }
        candidates.push_back(*ahead);
    }
    for (const int turn : {-2, -1, 1}) {
        if (const auto cell = enterable(facing + turn)) {
            candidates.push_back(*cell);
        }
    }
    // Turning back is considered only when neither the cell ahead nor one of the side turns is
    // open, which keeps her from pacing to and fro.
    if (candidates.empty()) {
        for (const int turn : {3, 4}) {
            if (const auto cell = enterable(facing + turn)) {
                candidates.push_back(*cell);
            }
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    return candidates[Draw() % candidates.size()];
}

bool Morvanne::MoveStep() {
    if (owner_.GetStatus().rank < kWallWalkingRank) {
        return IActorImpl::MoveStep();
    }
    CCell* step = StepToward(owner_, WallWalkGoal());
    IBehaviorActions* actions = GetBehaviorServices().actions;
    // A missing step or a refused move returns before the digging, so no wall is opened for a step
    // she does not take.
    if (step == nullptr || actions == nullptr || !actions->PushMove(owner_, *step)) {
        return false;
    }
    if (map_ != nullptr && map_->GetFloorType() == eFloorType::Normal && step->GetKind() == eCellType::Wall) {
        // Queued after the move and aimed at herself. Its result is ignored, because the move
        // already makes the turn's step a success.
        actions->PushAttack(owner_, &owner_, *methods_[kCaving]);
    }
    return true;
}

bool Morvanne::TryReviveJiangShi(CActor& dying) {
    if (owner_.GetStatus().hitPoints == 0 || dying.GetStatus().type != eActorType::Corlis || IsImpaired()) {
        return false;
    }
    for (const int condition : kNoRevivalConditions) {
        if (owner_.HasCondition(condition)) {
            return false;
        }
    }
    // Unhinged skips the draw and always goes on; otherwise draws 0 to 49 refuse.
    if (!owner_.HasCondition(eConditionType::Unhinged) && static_cast<int>(Draw() % 100) < kRevivePercent) {
        return false;
    }
    const TaPoint a = owner_.GetCellPosition();
    const TaPoint b = dying.GetCellPosition();
    // Diagonal neighbours count as beside her. The size test guards the index used below.
    if (std::abs(a.x - b.x) > 1 || std::abs(a.y - b.y) > 1 || methods_.size() <= kRevive) {
        return false;
    }
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return actions != nullptr && actions->PushAttack(owner_, &dying, *methods_[kRevive]);
}
