#pragma once
// The traps that move the victim away: the blast blows it into another room, the blow trap knocks it
// straight backward and the pitfall drops it to the next floor.

#include <optional>

#include "item/kinds/trap/TrapImpl.h"
#include "talos/Primitive/Point.h"

class CDungeonMap;

class CBlastTrap : public CTrapImpl {
public:
    bool Trigger(CCommandController& commands, IGameObj* victim) override;
    // Puts the victim on the landing cell facing down, with its room, sight and seen cells renewed.
    void LandAt(CActor* victim, TaPoint start, TaPoint landing);
    // The room the victim is blown to: never its own room, never room 0 from a corridor; −1 on a
    // floor without rooms.
    static int PickDestinationRoom(CDungeonMap& map, TaPoint from);
    // A cell of the destination room the victim can enter; another room's, or none, when that room
    // is full.
    static std::optional<TaPoint> PickLandingCell(CDungeonMap& map, const CActor& victim);

private:
    void PresentSpin(CCommandController& commands, CActor& victim, TaPoint landing);
};

class CBlowTrap final : public CTrapImpl {
public:
    bool Trigger(CCommandController& commands, IGameObj* victim) override;
};

class CPitfallTrap final : public CTrapImpl {
public:
    bool Trigger(CCommandController& commands, IGameObj* victim) override;
};
