#pragma once
// What the turn manager asks of a visit's floor: the terrain feature of a cell from the map, the
// player's steps onto items and cell events through the floor's alterations, and the
// reinforcements of the floor population at a round's end.
//
// Game thread only.

#include "dungeon/population/FloorAlterations.h"
#include "dungeon/turn/TurnFloor.h"

class CFloorPopulation;

class VisitTurnFloor final : public ITurnFloor {
public:
    // The services' map and the population outlive this.
    VisitTurnFloor(const ShopServices& services, CFloorPopulation& population);

    CLandform* LandformAt(TaPoint cell) const override;
    bool HandleStepOnItem(CActor& player) override;
    bool TriggerCellEvent(CActor& player) override;
    void OnRoundEnd(int turnCount) override;

    CFloorAlterations& Alterations() { return alterations_; }

private:
    ShopServices services_;
    CFloorPopulation& population_;
    CFloorAlterations alterations_;
};
