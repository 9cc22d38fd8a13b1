#pragma once
// The floor begin's population steps, answered by the floor population of the visit; the shop's
// wares come from the floor script's state.
//
// Game thread only.

#include "dungeon/run/FloorSeams.h"

class CFloorPopulation;
class ScriptManager;
class VisitPopulationRun;

class VisitFloorPopulation final : public IFloorPopulation {
public:
    // All three outlive this.
    VisitFloorPopulation(CFloorPopulation& population, VisitPopulationRun& run, const ScriptManager& scripts)
        : population_(population), run_(run), scripts_(scripts) {}

    // A new floor: the run's theft and debt of the floor before forgotten.
    bool PlacePlayerAndParty() override;
    void PopulateFreshFloor() override;
    void StockShop() override;
    void SetupResumedRooms() override;
    void DismissParty() override;

private:
    CFloorPopulation& population_;
    VisitPopulationRun& run_;
    const ScriptManager& scripts_;
};
