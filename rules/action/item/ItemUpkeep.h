#pragma once
// The bookkeeping that follows an item out of play or out of a gap container: what an unpaid ware
// costs the shop, the place a container loses for good when something is taken out of it, and the
// removal of a used-up item together with the floor object that showed it.

class IGameObj;
class IItemImpl;

// An unpaid ware's buy price goes to the shop debt (nothing for a paid item).
void ChargeUnpaidWare(const IItemImpl& item);
// A gap container something was taken out of loses a place when it has one free, and an unpaid
// one charges its use fee. Nothing for null or an item that is no container.
void SpendContainerPlace(IItemImpl* container);
// The floor object that shows the item lying on a cell; null elsewhere.
IGameObj* FloorObjectOf(const IItemImpl& item);
// Takes the floor object off the map and out of the object lists (nothing for null).
void RemoveFloorObject(IGameObj* object);
// Deletes the item, with the floor object it lies in.
void RemoveItemFromPlay(IItemImpl& item);
