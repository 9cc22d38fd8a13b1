#pragma once
// The ice boss's ray: a beam along the line toward its target, ten cells through walls, that strikes
// every living actor on it (of either side, floating ones for double damage) and then knocks them all
// back five cells, the dead as well.

#include <vector>

#include "actor/battle/AttackMethod.h"
#include "map/DirectionType.h"

class FrozenRay final : public CAttackMethod {
public:
    static constexpr int kKind = 17;
    static constexpr int kKnockBackCells = 5;

    int GetKind() const override { return kKind; }
    // False when no living actor stands on the line.
    bool Prepare() override;
    void Execute() override;

    const std::vector<DamageResult>& GetResults() const { return results_; }
    eDirectionType::Value GetDirection() const { return direction_; }

private:
    void CollectRayTargets(const CDungeonMap& map);
    void PushBeam(float at);
    void PushTargetImpact(IGameObj* target, const DamageResult& result, float at);
    void PushKnockBack();

    eDirectionType::Value direction_ = eDirectionType::North;
    std::vector<DamageResult> results_;
};
