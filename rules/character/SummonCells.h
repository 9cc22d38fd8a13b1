#pragma once
// The eight cells around a summoner where the actors it calls may appear, in the order they are
// offered (N, S, W, E, NE, SW, SE, NW), and the questions the summoning skills ask of them.

#include <array>

#include "talos/Primitive/Point.h"

class CActor;
class CDungeonMap;

namespace Talos::Random {
class ITalosRandomGenerator;
}

using SummonCellList = std::array<TaPoint, 8>;

// The user's eight neighbour cells in the offered order.
SummonCellList SummonCellsAround(const CActor& user);
// The same cells shuffled by the generator.
SummonCellList ShuffledSummonCells(const CActor& user, Talos::Random::ITalosRandomGenerator& random);
// One of them is open ground (a floor, corridor, entrance or door cell) the user could enter.
bool HasOpenSummonCell(const CActor& user, const CDungeonMap& map);
// The user's cell or one of them is seen.
bool IsSummonSeen(const CActor& user, const CDungeonMap& map);
// The category of what a user of the category calls: a partner's for the player's side, a boss's
// for a boss, an enemy's for any other.
int SummonedCategory(int userCategory);
