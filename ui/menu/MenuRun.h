#pragma once
// What the dungeon-flow menus reach of the run and its player: the run's figures and the requests
// that end a floor, the departure by a one-use staircase, what the player suffers and stands on,
// whether a partner still stands, whether the party shares one tactic, the floor's minimap and the
// partners' face strip.

#include <cstdint>
#include <vector>

#include "ui/hud/FacecutStrip.h"

class CActor;
class CMiniMap;

// The figures of the run shown by the cross menu.
struct RunFigures {
    std::uint64_t playSeconds = 0;
    std::uint32_t playerKills = 0;
    std::uint32_t partnerKills = 0;
    std::uint32_t turnsBeforeFloor = 0;  // turns elapsed up to the previous floor
};

// The item on the player's cell, as the menus look at it.
struct UnderfootItem {
    bool present = false;
    int category = -1;  // eItemCategory
    int kind = 0;
};

class IMenuRun {
public:
    virtual ~IMenuRun() = default;

    virtual RunFigures GetFigures() const = 0;
    // 0 the home base.
    virtual int GetDungeonIndex() const = 0;
    // Whether one tactic is given to the whole party (the partners' own tactic icons are not shown).
    virtual bool SharesTactics() const = 0;
    // Raises request bits of the run (eGameFlags) that the floor play acts on.
    virtual void RequestFlags(std::uint32_t flags) = 0;
    // The player's departure by a one-use staircase pushed onto the run's action queue at once (the
    // smoke, its sound, the staircase underfoot taken off the map); nothing while the run has no
    // queue.
    virtual void DepartByOneUseStaircase(CActor& player) = 0;
    virtual bool PlayerHasCondition(const CActor* player, int condition) const = 0;
    // Whether a member of the party list has hit points left.
    virtual bool AnyPartyMemberStanding() const = 0;
    virtual UnderfootItem GetItemUnderfoot(const CActor* player) const = 0;
    // Null while the floor has none.
    virtual CMiniMap* GetMiniMap() = 0;
    virtual FacecutStrip& GetFaceStrip() = 0;
    // The party as the face strip draws it, in joining order.
    virtual std::vector<FaceMember> GetPartyFaces() const = 0;
};
