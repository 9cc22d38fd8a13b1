#pragma once
// What the deaths change of the visit: the run's kill counts, and the game-over request with the
// cause its result names. The progress record's play statistics and partner registry are not kept
// by deaths yet.
//
// Game thread only.

#include "action/death/DeathRun.h"

class CDungeon;

class VisitDeathRun final : public IDeathRun {
public:
    // The visit outlives this.
    explicit VisitDeathRun(CDungeon& dungeon) : dungeon_(dungeon) {}

    void RequestGameOver(int hitKind, int attackId, const std::string& killer) override;
    void CountPlayerKill() override;
    void CountPartnerKill(int partnerType) override;

private:
    CDungeon& dungeon_;
};
