#pragma once
// The war cry: every fallen partner is called back to life on a free cell near the user, a spirit
// dropping from above the screen onto that cell first.

#include "rules/items/card/CardImpl.h"
#include "talos/Primitive/Point.h"

class CDungeonMap;

class WarCryOfBoarLord final : public CCardImpl {
public:
    // The member stands up on the cell with full hit points, no conditions and no action points,
    // drawn black until the presentation brings its colours back.
    static void Revive(CActor* member, TaPoint cell);

protected:
    void Declare(CCommandController& commands, CActor& user, IItemImpl* chosen, float t) override;

private:
    // A free cell within 4 of the user, else one in any room; false when neither exists.
    static bool FindRevivalCell(CDungeonMap& map, CActor& member, const CActor& user, TaPoint& cell);
    static void AppendSpirit(CCommandController& commands, CActor& member, TaPoint cell, float t);
};
