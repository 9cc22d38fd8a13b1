#pragma once
// An item falls onto the map in an arc (type 18) and lands on the nearest free cell around a
// centre, or is lost when there is none. Dead actors' belongings, broken containers and the items
// that skills, terrain and traps throw out all fall this way. A power item that lands next to the
// player flies on to it.

#include "rules/action/Action.h"

class CItem;
class IItemImpl;

class CDropItemAction final : public CPresentedAction {
public:
    // Seconds from the start of the flight to the landing.
    static constexpr float kFlightTime = 0.15f;
    static constexpr float kArcHeight = 40.0f;

    // The flight starts at `origin` (the centre when null) `delay` seconds into the presentation.
    CDropItemAction(const TaPoint& centre, IItemImpl* item, float delay, const TaPoint* origin = nullptr);

    int GetType() const override { return ActionDropItem; }
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    // A power item lying at most one cell from the player on both axes flies to the player.
    static void CheckPowerPickup(CItem* object);

private:
    CDungeonMap* Map() const;
    bool NearPlayer(TaPoint cell) const;
    // The item has landed on the found cell: the unpaid-ware rule, the terrain, the line.
    bool Landed(IGameObj& object, TaPoint cell);
    bool Lost(IGameObj& object);
    void PresentFlight(IGameObj& object, TaPoint landing, bool placed);
    // Deferred steps of the presentation.
    void Reveal();
    void Land(bool placed);

    IItemImpl* item_;
    TaPoint centre_;
    TaPoint origin_;
    float delay_;
    IGameObj* object_ = nullptr;
};
