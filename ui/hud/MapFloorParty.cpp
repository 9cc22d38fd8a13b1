/*
 * Reads the map afresh on each call and stores nothing itself, so partners come in the map's party
 * order as it stands.
 */
#include "ui/hud/MapFloorParty.h"

#include "actor/Actor.h"
#include "map/DungeonMap.h"

CActor* MapFloorParty::GetPlayer() const {
    return dynamic_cast<CActor*>(map_.GetPlayer());
}

std::vector<CActor*> MapFloorParty::GetPartners() const {
    std::vector<CActor*> partners;
    for (IGameObj* member : map_.GetParty()) {
        if (auto* partner = dynamic_cast<CActor*>(member)) {
            partners.push_back(partner);
        }
    }
    return partners;
}
