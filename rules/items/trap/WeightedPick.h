#pragma once
// The weighted pick over the rows of a floor's enemy table, which the enemy-calling traps use.

#include <span>

#include "talos/Random/RandomGenerator.h"
#include "world/DungeonDesc.h"

// A row index by the rows' weights (a negative weight counts as 0, the total is summed in 64 bits);
// with a total of 0 every row is as likely; −1 without rows.
int PickWeightedEntry(std::span<const EnemyRow> rows, Talos::Random::ITalosRandomGenerator& random);
