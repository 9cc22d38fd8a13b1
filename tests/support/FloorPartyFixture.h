#pragma once
// A player and partners made from the game's actor database, handed to the interface through the
// floor-party seam: the player stands on a cell of the floor, the partners are off the map. A
// staircase can be laid under the player.

#include <memory>
#include <vector>

#include "actor/Actor.h"
#include "item/model/FloorItem.h"
#include "ui/hud/FloorParty.h"

class CDungeonMap;

class TestFloorParty : public IFloorParty {
public:
    // The player of the type and level on the cell, and partners of the types.
    TestFloorParty(CDungeonMap& map, int playerType, int level, TaPoint at,
                   const std::vector<int>& partnerTypes);
    // Takes the player and the staircase off the map.
    ~TestFloorParty() override;

    CActor* GetPlayer() const override { return player_.get(); }
    std::vector<CActor*> GetPartners() const override;
    CActor& Partner(std::size_t i) { return *partners_[i]; }
    // A staircase of the kind (0 down, 1 down or home, 2 up, 3 one use) under the player.
    void LayStairsUnderfoot(int kind);

private:
    CDungeonMap& map_;
    std::unique_ptr<CActor> player_;
    std::vector<std::unique_ptr<CActor>> partners_;
    std::unique_ptr<CItem> stairs_;
};
