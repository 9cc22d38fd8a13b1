#pragma once
// A floor for the tag suites: the consumables' two rooms, the player at (2, 1), a recording tag world,
// and helpers that make a tag with its sheets, use it, throw it or let an actor step on its sheet,
// playing the presentation to its end.

#include <vector>

#include "rules/items/ConsumableFixture.h"
#include "rules/items/effects/ConsumableWorld.h"
#include "rules/items/tag/TagImpl.h"

class RecordingConsumableWorld : public IConsumableWorld {
public:
    struct BlowOutCall {
        CActor* target;
        int direction;
        int distance;
        int power;
    };
    void Push(CAction* action) override;
    bool IsOnGuardDuty(const CActor& actor) const override { return &actor == guard; }
    void BlowOut(CActor*, CActor& target, int direction, int distance, int power) override {
        blown.push_back({&target, direction, distance, power});
    }
    void Warp(CActor& actor) override { warped.push_back(&actor); }
    void Detonate(CActor*, TaPoint cell, int radius, int, IItemImpl&) override {
        explosions.push_back({cell.x, cell.y, radius});
    }
    void Drop(TaPoint cell, IItemImpl& item) override { drops.push_back({cell, &item}); }
    std::vector<FloorEnemyRow> FloorEnemies() const override { return enemies; }
    int BarredEnemyType() const override { return barred; }
    void RemoveShopKeeper(const IGameObj& keeper) override { leftShop.push_back(&keeper); }

    const CActor* guard = nullptr;
    std::vector<BlowOutCall> blown;
    std::vector<CActor*> warped;
    std::vector<std::vector<int>> explosions;
    std::vector<std::pair<TaPoint, IItemImpl*>> drops;
    std::vector<FloorEnemyRow> enemies;
    int barred = -1;
    std::vector<const IGameObj*> leftShop;
    int pushed = 0;
};

class TagTest : public ConsumableTest {
protected:
    // An enemy of four ranks beside the actors of the battle database, and one whose own tag the
    // White tag knows (it becomes an Accelerate tag on it).
    static constexpr int kRankedEnemy = 5;
    static constexpr int kSpeedyEnemy = 2;

    std::map<int, std::string> Chunks() const override;
    void SetUp() override;
    void TearDown() override;

    // A new tag of the kind with the sheets.
    CTagImpl& Tag(int kind, int sheets = 1);
    // The user uses one sheet, throws the whole tag at the target, or the actor steps on a floor
    // sheet; the presentation plays to its end.
    void UseTag(CTagImpl& tag, CActor& user);
    void ThrowTag(CTagImpl& tag, CActor* thrower, CActor& target);
    bool StepOn(CTagImpl& tag, CActor& stepper);
    // The condition's slot of the actor.
    static const ConditionSlot& Slot(const CActor& actor, int condition);

    RecordingConsumableWorld consumables;
};
