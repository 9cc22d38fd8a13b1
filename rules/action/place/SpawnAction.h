#pragma once
// A new actor appears (type 26): a summons, a gap container's or a trap's creature, a boss. The
// actor exists from Execute on; a seen one shows up under a burst of smoke 0.2 s in.

#include <functional>

#include "rules/action/Action.h"

class CActor;
class CDungeonMap;

// How enemies and bosses are made: the floor population's spawn (the enemy's level and drops set
// by the floor). Without one they are made like every other actor, by the map.
using EnemySpawner = std::function<IGameObj*(int type, int rank, int level, TaPoint position)>;
void SetEnemySpawner(EnemySpawner spawner);

class CSpawnAction final : public CPresentedAction {
public:
    static constexpr float kAppearTime = 0.2f;
    // The tactics of a summoned actor that keeps them.
    static constexpr int kSummonedTactics = 2;

    // (−1, −1) lets the map choose the cell.
    CSpawnAction(int type, int category, int level, TaPoint position, bool keepTactics);

    int GetType() const override { return ActionSpawn; }
    // Makes the actor; false when none was made (a type or category outside the tables, no cell) or
    // its cell is unseen.
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    CActor* GetSpawned() const { return spawned_; }

private:
    IGameObj* Create(CDungeonMap& map) const;

    int type_;
    int category_;
    int level_;
    TaPoint position_;
    bool keepTactics_;
    CActor* spawned_ = nullptr;
};
