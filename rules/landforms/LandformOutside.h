#pragma once
// What the terrain features ask of the parts of the game around them that are built elsewhere: the
// drop, throw, warp, knock-back and revive actions, the partner spawned from a felled bamboo, the
// dungeon's item tables of baskets and buried treasure, and the water-loving character's reactions to
// a puddle. The dungeon run installs its own; until then the drop lays the item on the floor at once
// and the other calls do nothing. The land tags call their tag items themselves.

#include <vector>

#include "talos/Primitive/Point.h"
#include "world/SpawnTables.h"

class CActor;
class CCommandController;
class IGameObj;
class IItemImpl;

// When a puddle meets the water-loving character.
enum class PuddleMoment { Appeared, AppearedNextTo, DriedUp };

class ILandformOutside {
public:
    virtual ~ILandformOutside() = default;
    // Pushes a drop action that lays the item (lying nowhere) on the cell or next to it.
    virtual void PushDrop(TaPoint cell, IItemImpl& item);
    // Pushes a throw action: the item flies on from the cell in the direction with the range left.
    virtual void PushThrow(IGameObj* /*thrower*/, IItemImpl& /*item*/, TaPoint /*from*/, int /*direction*/,
                           int /*range*/) {}
    // Pushes a warp action that sends the actor to a random place of the floor.
    virtual void PushWarp(IGameObj&) {}
    // Pushes a warp action that sends the actor to the cell.
    virtual void PushWarpTo(IGameObj&, TaPoint) {}
    // Pushes a knock-back action by the source that blows the actor in the direction, seal protection
    // honoured.
    virtual void PushKnockBack(IGameObj* /*source*/, IGameObj& /*actor*/, int /*direction*/) {}
    // Whether the floor has a shop.
    virtual bool FloorHasShop() const { return false; }
    // Pushes a revive action: the fallen partner stands up again, the player its reviver, after the
    // start delay in seconds.
    virtual void PushRevive(IGameObj& /*partner*/, IGameObj& /*player*/, float /*delay*/) {}
    // Whether a felled bamboo may let the bamboo partner join: the route collects partners, nobody
    // of the party is of the type and the progress record knows it.
    virtual bool MayCollectPartner(int /*actorType*/) const { return false; }
    // The partner of the type appears as a neutral character on the cell.
    virtual void SpawnPartnerNpc(int /*actorType*/, TaPoint) {}
    // The item rows a basket (its kind's table) or a buried treasure (the deposit table, else the
    // floor items) chooses from, narrowed to the current floor.
    virtual void CollectItemRows(int /*landformKind*/, ItemRowRefs& /*out*/) const {}
    // A drug acts on the target as if the player had thrown it there; a card is used by the target.
    virtual void ThrownHit(CCommandController&, IItemImpl& /*drug*/, IGameObj* /*player*/,
                           IGameObj& /*target*/) {}
    virtual void UseCard(CCommandController&, IItemImpl& /*card*/, IGameObj& /*user*/) {}
    // Pushes a knock-back action by the source that blows each actor away from the centre (a group
    // action), seal protection ignored.
    virtual void PushBlowAway(IGameObj* /*source*/, const std::vector<IGameObj*>& /*actors*/,
                              TaPoint /*centre*/) {}
    // The water-loving character's own reaction to a puddle.
    virtual void ReactToPuddle(CActor&, PuddleMoment) {}
};

// The installed calls; the plain ones before any is installed (null restores them).
ILandformOutside& GetLandformOutside();
void SetLandformOutside(ILandformOutside* outside);
