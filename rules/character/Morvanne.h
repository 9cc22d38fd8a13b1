#pragma once
// The hermit of the jiang shi: she calls Corlis around her and brings a dying one beside her back
// (JiangShiSkills.h). From Rank03 on she walks through walls, wandering mostly straight ahead, and
// opens every wall cell she steps into on a Normal floor.

#include "rules/behavior/ActorImpl.h"

class Morvanne final : public IActorImpl {
public:
    static constexpr std::size_t kRevive = 2;
    static constexpr std::size_t kCaving = 3;
    static constexpr int kWallWalkingRank = 2;

    using IActorImpl::IActorImpl;

    void SetupAttackMethods() override;
    bool MoveStep() override;
    // Queues the revival of the dying Corlis beside her; false when she cannot or the chance fails.
    bool TryReviveJiangShi(CActor& dying);

private:
    // Where she heads: the remembered destination, else a wander step mostly ahead.
    std::optional<TaPoint> WallWalkGoal();
};
