#pragma once
// The tags that act on cells: BurnOut sets cells on fire (up to five ahead when used, a diamond
// around the hit actor when thrown) and Sanctuary raises a barrier. Neither has an effect on one
// actor, so a floor sheet of either that an actor steps on through the plain floor tag stays.

#include "rules/items/tag/TagImpl.h"

class CCell;

class CBurnOutTag final : public CTagImpl {
public:
    void Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) override;
    void OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) override;
    bool TagEffect(CCommandController&, CActor*, CActor&, int, float) override { return false; }

    // The burning of one cell from the delay on; false for no cell or one that cannot burn.
    static bool PushBurnCell(CTagImpl& tag, CCommandController& commands, CActor* user, TaPoint cell,
                             int strength, float delay);
    // A fire on the cell lit by the user (none when the cell already holds a feature); what lies or
    // stands there meets it.
    static void BurnCell(CActor* user, TaPoint cell, int strength);
};

class CSanctuaryTag final : public CTagImpl {
public:
    void Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) override;
    void OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) override;
    bool TagEffect(CCommandController&, CActor*, CActor&, int, float) override { return false; }

    // A sanctuary on the cell: wide bars the eight cells around, narrow the cell itself.
    static void PlaceBarrier(TaPoint cell, CActor* actor, bool wide);
};

// Whether fire can burn on the cell and a barrier can stand there: floor, corridor, entrance, door.
bool IsOpenGround(const CCell* cell);
// Whether the item lying on the cell is a trap or the stairs, which no fire covers.
bool LiesTrapOrStairs(const CCell& cell);
