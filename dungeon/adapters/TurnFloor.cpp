/*
 * Connects the turn manager to one floor by passing its requests to the alterations, the
 * population and the floor script. The alterations live inside this object and are shared with
 * other adapters through Alterations(), so those must not use them after it is gone.
 */
#include "dungeon/adapters/TurnFloor.h"

#include <utility>

#include "actor/Actor.h"
#include "dungeon/population/FloorPopulation.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"

// The alterations are built on the population's shop, so the population has to exist first.
VisitTurnFloor::VisitTurnFloor(const ShopServices& services, CFloorPopulation& population,
                               FloorScriptCall callScript)
    : services_(services),
      population_(population),
      alterations_(services, population.GetShop()),
      callScript_(std::move(callScript)) {}

CLandform* VisitTurnFloor::LandformAt(TaPoint cell) const {
    const CCell* found = services_.map->GetCell(cell.x, cell.y);
    // Null for a cell outside the map and for one without a landform alike.
    return found != nullptr ? AsLandform(found->GetOccupant(eGameObjType::Landform)) : nullptr;
}

bool VisitTurnFloor::HandleStepOnItem(CActor& player) {
    return alterations_.HandleStepOnItem(player);
}

bool VisitTurnFloor::TriggerCellEvent(CActor& player) {
    return alterations_.TriggerCellEvent(player);
}

void VisitTurnFloor::OnRoundEnd(int turnCount) {
    population_.SpawnReinforcements(turnCount);
}

void VisitTurnFloor::TestGoal() {
    if (services_.map->HasGoalEvents()) {
        callScript_("isAchievedGoal");
    }
}
