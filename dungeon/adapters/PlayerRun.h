#pragma once
// What the player's controller reads of the dungeon run, answered by the visit's route and record.
//
// Game thread only.

#include "rules/behavior/BehaviorServices.h"

class CDungeon;

class VisitPlayerRun final : public IPlayerRun {
public:
    // The visit outlives this.
    explicit VisitPlayerRun(CDungeon& dungeon) : dungeon_(dungeon) {}

    int GetTimeLimitMinutes() const override;
    std::uint64_t GetPlayTimeSeconds() const override;
    float GetHealingRatio() const override;
    // Requests the next floor; the run's transit-time mark counts it.
    void ThrowToNextFloor() override;
    void RequestNextFloor() override;
    bool IsOnLastFloor() const override;
    std::uint32_t GetSideKillCount() const override;

private:
    CDungeon& dungeon_;
};
