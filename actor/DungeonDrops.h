#pragma once
// The drop context of an actor defeated on the current floor: what the drop picker needs of the
// dungeon being played.

#include "actor/ActorDatabase.h"
#include "world/DungeonPackage.h"

// The floor number of the package's last floor and its availability rules for the run's player (the
// dungeon's table, the character cards, the solo route). The package must outlive the context.
DropContext DropContextOf(const DungeonPackage& package, Talos::Random::ITalosRandomGenerator& random);
