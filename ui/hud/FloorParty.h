#pragma once
// The floor's player and party as the interface reads them. The run answers once it has placed
// them on the floor; before that there is no player and the party is empty.

#include <vector>

class CActor;

class IFloorParty {
public:
    virtual ~IFloorParty() = default;
    // The player actor of the floor; null while none stands on it.
    virtual CActor* GetPlayer() const = 0;
    // The partners in joining order, without the player.
    virtual std::vector<CActor*> GetPartners() const = 0;
};
