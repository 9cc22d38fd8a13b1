#pragma once
// What happens when an item comes to lie on a floor cell, whichever action put it there: the
// terrain feature of the cell reacts, and an unpaid ware that lies outside the shop room is owed.

#include <array>
#include <cstdint>

#include "talos/Primitive/Point.h"

class CDungeonMap;
class IGameObj;
class IItemImpl;

// The object flag of an item in flight (drawn apart from the objects lying on the floor).
inline constexpr std::uint32_t kItemInFlight = 0x02;

// The pixel position of the object standing on the cell.
std::array<float, 2> CellPixel(TaPoint cell, const IGameObj& object);
// The terrain feature on the cell reacts to the floor object that came to lie there.
void LetFeatureReact(CDungeonMap& map, TaPoint cell, IGameObj& object);
// An unpaid ware lying outside a shop room: its buy price goes to the shop debt and it stops being
// for sale.
void ChargeWareOutsideShop(CDungeonMap& map, IItemImpl& item, TaPoint cell);
// Adds a positive amount to the shop debt (with the theft check); nothing without a shop.
void ChargeShop(int amount);
