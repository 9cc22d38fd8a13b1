#pragma once
// What the deaths change of the visit and the progress record: the run's kill counts and defeated
// guards, the current player's defeats, revivals and kills, the partner registry's kill counts, and
// the game-over request with the cause its result names, and the rare defeats in the progress
// record's head flags.
//
// Game thread only.

#include "rules/action/death/DeathRun.h"

class CDungeon;
class IGameServices;

class VisitDeathRun final : public IDeathRun {
public:
    // The game and the visit outlive this.
    VisitDeathRun(IGameServices& game, CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}

    // The current route's rule (false without a route).
    bool IsPartnerDeadEnd() const override;
    void CountPlayerDefeat() override;
    void RequestGameOver(int hitKind, int attackId, const std::string& killer) override;
    void CountRevival() override;
    void CountPlayerKill() override;
    // The partner registry's entry of the type, when it has one, counts the kill too.
    void CountPartnerKill(int partnerType) override;
    void CountGuardDefeat() override;
    // Only the bits of GameData::kRareDefeatsMask are taken.
    void MarkRareDefeat(int bits) override;
    // Through the floor population's party roster (nothing without a population).
    void ErasePartner(IGameObj& partner) override;

private:
    IGameServices& game_;
    CDungeon& dungeon_;
};
