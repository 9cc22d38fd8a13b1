#pragma once
// What the death and revival actions change of the run and the progress record: the play
// statistics (defeats, revivals, kills), the run's kill counts, the game-over request with its
// cause in the run result, the partner registry, the party a partner is erased from and the progress
// flags of rare defeats. The dungeon run installs its own; until then nothing is counted and no route
// ends with a partner.

#include <string>

class IGameObj;

class IDeathRun {
public:
    virtual ~IDeathRun() = default;
    // The current route's "partner_deadend": a fallen partner ends the run.
    virtual bool IsPartnerDeadEnd() const { return false; }
    // The player fell: its defeat count grows.
    virtual void CountPlayerDefeat() {}
    // The game flag GameOver is requested and the run result gets the cause: the killing hit's kind
    // and attack id and the killer's database name with its level suffix (empty without a killer).
    virtual void RequestGameOver(int /*hitKind*/, int /*attackId*/, const std::string& /*killer*/) {}
    // The player came back from a fall.
    virtual void CountRevival() {}
    // An enemy beaten by the player, or by a partner of the actor type (which the partner registry
    // credits).
    virtual void CountPlayerKill() {}
    virtual void CountPartnerKill(int /*partnerType*/) {}
    // A guard of the floor was beaten.
    virtual void CountGuardDefeat() {}
    // Sets bits of the progress record's flag byte of rare defeats.
    virtual void MarkRareDefeat(int /*bits*/) {}
    // The partner leaves the party for good, with no death: out of the party list and the game's list
    // of party types, its accessory back to storage.
    virtual void ErasePartner(IGameObj& /*partner*/) {}
};

// The installed run; the do-nothing run before one is installed (null restores it).
IDeathRun& GetDeathRun();
void SetDeathRun(IDeathRun* run);
