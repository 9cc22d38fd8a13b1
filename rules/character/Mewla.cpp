/*
 * Sets up an attack split into several weaker strikes and ties speed to the ground underfoot.
 * CheckTerrain reports a death on water; elsewhere it picks the Normal base speed on or beside
 * damp ground and the Quick one on dry ground.
 */
#include "rules/character/Mewla.h"

#include <algorithm>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/character/WalkClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

constexpr std::uint32_t kCornerFlag = 0x80000000U;
constexpr std::int32_t kDrowned = 15;

bool IsWater(const CDungeonMap& map, TaPoint cell) {
    const CCell* place = map.GetCell(cell.x, cell.y);
    return place != nullptr && place->GetKind() == eCellType::Water;
}

bool IsPuddle(TaPoint cell) {
    return GetActorWorld().LandformKindAt(cell) == eLandformType::Puddle;
}

// A puddle counts underfoot or on a neighbouring cell, water only on a neighbour, since
// CheckTerrain deals with water underfoot first.
bool IsDamp(const CDungeonMap& map, TaPoint at) {
    if (IsPuddle(at)) {
        return true;
    }
    for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
        const TaPoint step{kDirectionDx[direction], kDirectionDy[direction]};
        const TaPoint cell{at.x + step.x, at.y + step.y};
        if (IsWater(map, cell) || IsPuddle(cell)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Total power grows by 0.1 per strike: rank 3 gives 6 strikes of about 0.267, 1.6 together. Rank 0
// still gets one strike, which also avoids dividing by zero.
QuickAttack::QuickAttack(int rank) {
    strikes = std::max(1, 2 * rank);
    power = 1.0f / static_cast<float>(strikes) + 0.1f;
}

void Mewla::SetupAttackMethods() {
    // The flag has to be read before SetAttributeWord replaces the word, so that a repeated setup
    // can carry it over.
    const std::uint32_t corner = owner_.HasAttributeFlag(kDampTerrainClass) ? kCornerFlag : 0;
    owner_.SetAttributeWord(kDampTerrainClass, corner | kDampStepCost);
    SetWalkClipRate(owner_, kWalkRate);
    ClearAttackMethods();
    AddMethod(std::make_unique<QuickAttack>(owner_.GetStatus().rank));
}

void Mewla::CheckTerrain() {
    const CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return;
    }
    const TaPoint cell = owner_.GetCellPosition();
    if (IsWater(*map, cell)) {
        if (ITurnOrder* turns = CurrentTurnOrder()) {
            DeadInfo death;
            death.victim = &owner_;
            death.visible = map->IsVisible(owner_, cell) ? 1 : 0;
            death.attackKind = kDrowned;
            death.flags = 1;
            turns->AddDeadInfo(death);
        }
        return;
    }
    // Under Slow or Silence the base speed stays as it was, whatever the ground.
    if (owner_.HasCondition(eConditionType::Slow) || owner_.HasCondition(eConditionType::Silence)) {
        return;
    }
    owner_.GetStatus().baseSpeed = IsDamp(*map, cell) ? eSpeedType::Normal : eSpeedType::Quick;
    owner_.RecalcSpeed();
}
