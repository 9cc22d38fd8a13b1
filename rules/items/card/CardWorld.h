#pragma once
// What a card asks of the running floor and run beyond the map and the actor world: the wall
// removal that makes the floor one room, the floor's trap list, the shop's voices and guards, the
// action queue, the floor change and the run's eradicated type. The dungeon run installs its own;
// until then the floor keeps its walls, no trap is made, pushed actions are dropped and the run
// goes on as it was.

#include "talos/Primitive/Point.h"

class CAction;
class CActor;
class IItemImpl;

class ICardWorld {
public:
    virtual ~ICardWorld() = default;
    // Every cell but the hard-wall frame becomes floor of one room (a Shop or Monster house when the
    // floor had one).
    virtual void MergeIntoOneRoom() {}
    // A new trap item picked by weight from the floor's trap list; null when the list is empty.
    virtual IItemImpl* MakeFloorTrap() { return nullptr; }
    // Stops the playing voice `id` and takes it out of the audio system's list of voices.
    virtual void StopVoice(int /*id*/) {}
    // Queues the action after the current ones; takes ownership.
    virtual void Push(CAction* action);
    // The run goes on to the next floor once this one ends.
    virtual void RequestNextFloor() {}
    // No enemy of the actor type appears again for the rest of the dungeon run.
    virtual void SetEradicatedType(int /*type*/) {}
    // Whether the actor is a shop guard that holds a post.
    virtual bool IsOnGuardDuty(const CActor& /*actor*/) const { return false; }
    // Takes the guard off its shop's guard list.
    virtual void ReleaseGuard(CActor& /*guard*/) {}
    // Pushes the warp action of the actor: to the cell, or to one chosen when it runs (null).
    virtual void PushWarp(CActor& /*actor*/, const TaPoint* /*cell*/) {}

    // The special rooms. Whether the floor's tables offer a monster house at all; the index of the
    // monster-house row the floor used (−1 for none yet).
    virtual bool CanMakeMonsterHouse() const { return false; }
    virtual int MonsterHouseMarker() const { return -1; }
    // Fills the room (Normal or MonsterHouse) as a monster house; any other room stays.
    virtual void MakeMonsterHouse(int /*room*/) {}
    virtual bool HasShop() const { return false; }
    // Whether the room can become the floor's shop, and making it one.
    virtual bool CanMakeShop(int /*room*/) const { return false; }
    virtual void MakeShopRoom(int /*room*/) {}
};

// The installed services; the do-nothing set before one is installed (null restores it).
ICardWorld& GetCardWorld();
void SetCardWorld(ICardWorld* world);
