#pragma once
// What a card asks of the running floor and run beyond the map and the actor world: the wall
// removal that makes the floor one room, the floor's trap list and the shop's voices. The dungeon
// run installs its own; until then the floor keeps its walls and no trap is made.

class IItemImpl;

class ICardWorld {
public:
    virtual ~ICardWorld() = default;
    // Every cell but the hard-wall frame becomes floor of one room (a Shop or Monster house when the
    // floor had one).
    virtual void MergeIntoOneRoom() {}
    // A new trap item picked by weight from the floor's trap list; null when the list is empty.
    virtual IItemImpl* MakeFloorTrap() { return nullptr; }
    // Stops the playing voice `id` and takes it out of the audio system's list of voices.
    virtual void StopVoice(int /*id*/) {}
};

// The installed services; the do-nothing set before one is installed (null restores it).
ICardWorld& GetCardWorld();
void SetCardWorld(ICardWorld* world);
