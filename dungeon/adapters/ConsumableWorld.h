#pragma once
// What the tags and gap containers ask of the running floor, answered by the visit: its action queue
// (blow-outs, warps, explosions, throws and the tags' own actions), the floor's enemy rows, the run's
// eradicated type and the shop's keepers; drops go beside the running action through the item
// actions' parallel queue, which the visit installs. Whether a shop guard holds its post keeps the plain
// answer (nobody) until the guards' behaviour exists.
//
// Game thread only.

#include "rules/items/effects/ConsumableWorld.h"

class CDungeon;
class CFloorPopulation;

class VisitConsumableWorld final : public IConsumableWorld {
public:
    // The visit outlives this.
    explicit VisitConsumableWorld(CDungeon& dungeon) : dungeon_(dungeon) {}
    // The visit's floor population, once it exists (null: no keeper leaves the shop).
    void Attach(CFloorPopulation* population) { population_ = population; }

    void Push(CAction* action) override;
    // The flight reaches `distance` cells and hits with `power`; a heavy target stands firm.
    void BlowOut(CActor* user, CActor& target, int direction, int distance, int power) override;
    void Warp(CActor& actor) override;
    // Nothing for a cell off the map.
    void Detonate(CActor* user, TaPoint cell, int radius, int attackId, IItemImpl& item) override;
    // From the actor's cell over the default range, without a throwing pose.
    void Throw(CActor& actor, IItemImpl& item, int direction) override;
    bool IsOnGuardDuty(const CActor& actor) const override;
    void RemoveShopKeeper(const IGameObj& keeper) override;
    std::vector<FloorEnemyRow> FloorEnemies() const override;
    int BarredEnemyType() const override;

private:
    CDungeon& dungeon_;
    CFloorPopulation* population_ = nullptr;
};
