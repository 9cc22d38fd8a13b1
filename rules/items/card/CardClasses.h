#pragma once
// The class the item factory makes for each card kind.

#include "item/model/ItemFactory.h"

// The constructor of the kind's class; null outside the card kinds.
ItemConstructor CardConstructor(int kind);
