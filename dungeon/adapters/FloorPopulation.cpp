#include "dungeon/adapters/FloorPopulation.h"

#include "dungeon/adapters/PopulationRun.h"
#include "dungeon/population/FloorPopulation.h"
#include "script/ScriptManager.h"

bool VisitFloorPopulation::PlacePlayerAndParty() {
    run_.ResetFloor();
    // The population answers whether it found a player; the floor begin asks whether one was made.
    return !population_.PlacePlayerAndParty();
}

void VisitFloorPopulation::PopulateFreshFloor() {
    population_.PopulateFreshFloor();
}

void VisitFloorPopulation::StockShop() {
    population_.StockShop(scripts_.GetState());
}

void VisitFloorPopulation::SetupResumedRooms() {
    population_.PopulateResumedFloor();
}

void VisitFloorPopulation::DismissParty() {
    population_.GetParty().ClearParty();
}
