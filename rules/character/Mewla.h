#pragma once
// The cat: no skill, but a quick strike of several blows at reduced power (more blows at higher
// ranks), quick on dry ground, slowed beside water or on a puddle, drowned standing in water; its
// path search steps round the damp floor (terrain class 7) where it can.

#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/ActorImpl.h"

class QuickAttack final : public CStrikeAttack {
public:
    // 2 × rank blows (1 at Rank01), each at power 1 / blows + 0.1.
    explicit QuickAttack(int rank);
};

class Mewla final : public IActorImpl {
public:
    static constexpr int kDampTerrainClass = 7;
    static constexpr int kDampStepCost = 50;
    static constexpr std::uint8_t kWalkRate = 25;

    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    void OnUpkeep() override { CheckTerrain(); }
    void AfterMove() override { CheckTerrain(); }

private:
    // Drowns in water; else, unless slowed or silenced, quick away from water and puddles.
    void CheckTerrain();
};
