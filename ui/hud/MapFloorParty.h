#pragma once
// The floor party as the floor map keeps it: the map's player object and its party list, read as
// actors (an object of another kind counts as none).

#include "ui/hud/FloorParty.h"

class CDungeonMap;

class MapFloorParty final : public IFloorParty {
public:
    // The map outlives the party view.
    explicit MapFloorParty(const CDungeonMap& map) : map_(map) {}

    CActor* GetPlayer() const override;
    std::vector<CActor*> GetPartners() const override;

private:
    const CDungeonMap& map_;
};
