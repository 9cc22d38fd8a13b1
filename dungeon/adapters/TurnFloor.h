#pragma once
// What the turn manager asks of a visit's floor: the terrain feature of a cell from the map, the
// player's steps onto items and cell events through the floor's alterations, the
// reinforcements of the floor population at a round's end, and the floor script's goal test.
//
// Game thread only.

#include <functional>

#include "dungeon/population/FloorAlterations.h"
#include "dungeon/turn/TurnFloor.h"

class CFloorPopulation;

class VisitTurnFloor final : public ITurnFloor {
public:
    // Calls a global function of the floor script on the floor's coroutine (a missing one is skipped).
    using FloorScriptCall = std::function<void(const char* name)>;

    // The services' map and the population outlive this.
    VisitTurnFloor(const ShopServices& services, CFloorPopulation& population, FloorScriptCall callScript);

    CLandform* LandformAt(TaPoint cell) const override;
    bool HandleStepOnItem(CActor& player) override;
    bool TriggerCellEvent(CActor& player) override;
    void OnRoundEnd(int turnCount) override;
    // "isAchievedGoal" of the floor script, when the map lists goal events.
    void TestGoal() override;

    CFloorAlterations& Alterations() { return alterations_; }

private:
    ShopServices services_;
    CFloorPopulation& population_;
    CFloorAlterations alterations_;
    FloorScriptCall callScript_;
};
