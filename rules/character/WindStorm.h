#pragma once
// The fan's gust: a wind along one of the eight lines from the user toward its target that blows
// every actor on the line to the far end, farthest first, the others piling up in front of it or of
// an actor too heavy to move. An actor that lands against a wall or another actor takes 10 points,
// and the gust may shake the blown actors' carried items loose onto the end cell.

#include <vector>

#include "actor/battle/AttackMethod.h"
#include "map/DirectionType.h"
#include "rules/attacks/SkillAttack.h"

class IItemImpl;

class WindStorm final : public CSkillAttack {
public:
    static constexpr int kKind = 8;
    static constexpr int kRange = 5;
    static constexpr int kCollisionDamage = 10;
    // The trace's cells, the user's own included, up to Rank03; unlimited from Rank04.
    static constexpr int kShortTrace = 12;

    struct Blown {
        CActor* actor = nullptr;
        TaPoint landing;
    };

    // The skill's use rate at the rank.
    static int RateFor(int rank);

    int GetKind() const override { return kKind; }
    bool CanTarget(CActor* user, IGameObj* target) const override;
    bool Prepare() override;
    void Execute() override;

    TaPoint GetEndCell() const { return end_; }
    const std::vector<Blown>& GetBlown() const { return blown_; }

private:
    void ExecuteShown() override;
    void ExecuteHidden() override;
    void TraceWind(const CDungeonMap& map);
    void CollectBlown(const CDungeonMap& map);
    // Pushes the wind's picture along the line.
    void PushWindEffect(float at);
    // The blown actor's flight, its steps over the cells and its line; the flight's end time.
    float PushFlight(const Blown& record);

    void StepActor(CActor* actor, TaPoint cell);
    void LandActors();
    void ApplyCollision(const Blown& record);
    void ScatterItems(float delay, bool atOnce);
    void ScatterFrom(CActor& actor, float delay, bool atOnce);
    void DropAtEnd(CActor* owner, IItemImpl* item);
    void BreakItem(CActor* owner, IItemImpl* item);

    int distance_ = 0;
    eDirectionType::Value direction_ = eDirectionType::North;
    TaPoint end_;
    std::vector<Blown> blown_;
};
