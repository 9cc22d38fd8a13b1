#pragma once
// The class the item factory makes for each food kind.

#include "item/model/ItemFactory.h"

// The constructor of the kind's class; null outside the food kinds.
ItemConstructor FoodConstructor(int kind);
