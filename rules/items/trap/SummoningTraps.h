#pragma once
// The traps that bring actors onto the floor: the invocation trap calls the floor's enemies around
// the player side and the party around anybody else, the stair trap (a fake magic circle, seen from
// the start) calls enemies around the player side, and the taboo trap, after a long silence, lets
// four of its own kind descend on the floor for the player alone.

#include <vector>

#include "rules/items/trap/TrapImpl.h"
#include "talos/Primitive/Point.h"

class CDungeonMap;

// What the enemy-calling traps share: the cells around the victim and the enemy call.
class CSummoningTrap : public CTrapImpl {
public:
    // One firing calls at most this many actors.
    static constexpr int kSummonLimit = 4;
    // The object flag a called actor carries while it is hidden.
    static constexpr int kHiddenArrivalFlag = 0x02;

    // The eight cells around the cell that are on the map and no walls, shuffled.
    static std::vector<TaPoint> CandidateCells(CDungeonMap& map, TaPoint centre);
    // Enemies of the floor's table (never the eradicated type) made on the cells in order, until
    // the floor holds its cap or the limit is reached.
    static std::vector<CActor*> CallEnemies(const std::vector<TaPoint>& cells);

protected:
    static bool IsPlayerSide(const CActor& actor);
};

class CInvocationTrap final : public CSummoningTrap {
public:
    bool Fire(CCommandController& commands, CActor& victim) override;
    // The called party member is put down on the cell and acts on what lies there.
    void MoveSummoned(CActor* member, TaPoint cell);

private:
    float PresentSummoner(CCommandController& commands, CActor& victim);
    int CallParty(CCommandController& commands, std::vector<TaPoint> cells, float delay);
    // A shot falls onto the cell, and the hidden actor appears in its smoke.
    static void PushArrival(CCommandController& commands, IGameObj& object, TaPoint cell, float time);
};

class CStairTrap final : public CSummoningTrap {
public:
    bool InitFromCatalogue() override;
    bool Fire(CCommandController& commands, CActor& victim) override;
    bool ActsAtOnceUnseen() const override { return true; }

private:
    bool RefuseOther(CCommandController& commands, CActor& victim);
};

class CTabooTrap final : public CTrapImpl {
public:
    static constexpr int kDescendingType = 9;
    static constexpr int kDescendingCount = 4;
    static constexpr int kMusic = 33;
    // The floor's state bit that a partner candidate was offered on this floor.
    static constexpr int kCandidateOfferedBit = 0x04;

    bool Fire(CCommandController& commands, CActor& victim) override;
    // After the silence: four descend, their kind joins the floor's enemies, the music changes and
    // once a floor a fifth may wait as a partner candidate.
    void Descend();
    // The descending kind joins the floor's enemies as about half of the new ones; a floor resumed
    // after the taboo fired (its candidate bit set) gets the row again.
    static void AddDescendingRow();

private:
    static void OfferPartnerCandidate();
};
