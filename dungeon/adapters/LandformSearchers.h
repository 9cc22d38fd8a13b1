#pragma once
// What digging a terrain feature asks of the actors of a visit: whether the searcher is the player
// and which of its worn pieces carry a seal that the search uses up.
//
// Game thread only.

#include "landform/Landform.h"

class VisitLandformSearchers final : public ILandformSearchers {
public:
    bool IsPlayer(const IGameObj& searcher) const override;
    // The worn pieces with the seal attached (a seal that comes with the piece is never used up).
    std::vector<IItemImpl*> EquipmentWithSeal(const IGameObj& searcher, int seal) const override;
};
