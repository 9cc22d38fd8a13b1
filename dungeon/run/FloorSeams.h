#pragma once
// The parts of a floor that other parts of the game fill in, as the run controller calls them: the
// floor's population (the player, the party, creatures, items, terrain features and the shop) and
// its turns (the visit's turn manager, dungeon/run/RunTurns.h). A visit without a population plays
// its floors without one.

#include <cstdint>

class IFloorPopulation {
public:
    virtual ~IFloorPopulation() = default;
    // Places the player and the party on the new floor; true when the player had to be made.
    virtual bool PlacePlayerAndParty() = 0;
    // Shop and special rooms, enemies, items, the extra item groups and terrain features.
    virtual void PopulateFreshFloor() = 0;
    // The shop's wares.
    virtual void StockShop() = 0;
    // The rooms of a floor read from the suspend save.
    virtual void SetupResumedRooms() = 0;
    // Every partner leaves the floor with its accessory put back in storage (the run goes where
    // partners may not follow).
    virtual void DismissParty() = 0;
};

class IFloorTurns {
public:
    virtual ~IFloorTurns() = default;
    // Per floor: a fresh floor from turn 0, a resumed one in the player's phase with the saved count.
    virtual void Init(bool resumed, int savedTurns) = 0;
    // One frame with the scaled time: −1 while the floor goes on, else the bit of the game flag
    // that ends it.
    virtual int Step(float dt) = 0;
    // Turns played on this floor.
    virtual int GetTurnCount() const = 0;
};
