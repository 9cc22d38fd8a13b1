#pragma once
// Changes of a floor during play, and what a step onto a cell sets off: walls broken around a cell or
// beside a line, the whole floor made one room, the cell's event, and the item lying on the cell
// (stairs lead to their event, other items are picked up or announced).

#include "dungeon/population/Shop.h"
#include "talos/Primitive/Point.h"

class CCell;

class CFloorAlterations {
public:
    // The event kind of a stairs record, whose event opens the stair menu with the stair kind.
    static constexpr int kStairEvent = 1;
    static constexpr int kPickUpSound = 17;
    static constexpr int kMoneySound = 32;
    static constexpr int kMaxBag = 20;

    CFloorAlterations(const ShopServices& services, CShop& shop) : services_(services), shop_(shop) {}

    // Every cell of the square of the radius around the cell goes through the wall-breaking rule.
    void BreakWalls(TaPoint cell, int radius);
    // The cell, and `count` cells on each side of it across the direction.
    void BreakWallsBeside(int direction, TaPoint cell, int count);
    // Every cell but the HardWall frame becomes floor of one lit room.
    void MergeIntoOneRoom();
    // The cell's own event, queued for the object standing on it; false when none was queued.
    bool TriggerCellEvent(IGameObj& object);
    // The player stepped onto its cell: true when the stairs event was queued.
    bool HandleStepOnItem(IGameObj& actor);
    // The actor picks up the floor item object.
    void PickUp(IGameObj& item, IGameObj& actor);

private:
    // A Wall becomes Floor in a room, Entrance beside one, else Corridor; other cells never change.
    void BreakWall(int x, int y);
    void RebuildTile(const CCell& cell);

    ShopServices services_;
    CShop& shop_;
};
