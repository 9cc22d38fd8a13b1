#pragma once
// What the tags and gap containers ask of the running floor beyond the actor world: the actions they
// start (blow-out, warp, explosion, throw, drop), the enemy rows of the floor and the enemy type the
// run bars, and whether a shop guard holds its post. The dungeon run installs its own; until then a
// drop goes through the item actions' parallel queue, every other started action is dropped, the
// floor has no enemy rows and nobody is on guard.

#include <vector>

#include "talos/Primitive/Point.h"

class CAction;
class CActor;
class IGameObj;
class IItemImpl;

// An enemy row of the floor description: who may appear and how often.
struct FloorEnemyRow {
    int type = 0;
    int rank = 0;
    int level = 0;
    int weight = 0;
};

class IConsumableWorld {
public:
    virtual ~IConsumableWorld() = default;
    // Queues the action after the current ones; takes ownership.
    virtual void Push(CAction* action);
    // Whether the actor is a shop guard holding its post.
    virtual bool IsOnGuardDuty(const CActor&) const { return false; }
    // Pushes a blow-out action: the target flies from its cell in the direction up to `distance`
    // cells and hits what stops it with `power`; the action's own weight test applies.
    virtual void BlowOut(CActor* /*user*/, CActor& /*target*/, int /*direction*/, int /*distance*/,
                         int /*power*/) {}
    // Pushes a warp action that sends the actor to a random place of the floor.
    virtual void Warp(CActor&) {}
    // Pushes an explosion of the radius at the cell by the user, the item its cause.
    virtual void Detonate(CActor* /*user*/, TaPoint /*cell*/, int /*radius*/, int /*attackId*/,
                          IItemImpl& /*item*/) {}
    // Pushes a throw action: the actor throws the item (lying nowhere) in the direction.
    virtual void Throw(CActor& /*actor*/, IItemImpl& /*item*/, int /*direction*/) {}
    // Pushes (in parallel) a drop action that lays the item (lying nowhere) on the cell or next to it.
    virtual void Drop(TaPoint cell, IItemImpl& item);
    // The actor leaves the floor's shop, when it keeps or guards it.
    virtual void RemoveShopKeeper(const IGameObj&) {}
    // The enemy rows of the current floor and the enemy type the run bars (−1 for none).
    virtual std::vector<FloorEnemyRow> FloorEnemies() const { return {}; }
    virtual int BarredEnemyType() const { return -1; }
};

// The installed world; the plain one before any is installed (null restores it).
IConsumableWorld& GetConsumableWorld();
void SetConsumableWorld(IConsumableWorld* world);
