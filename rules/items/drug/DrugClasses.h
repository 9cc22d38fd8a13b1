#pragma once
// The class the item factory makes for each drug kind.

#include "item/model/ItemFactory.h"

// The constructor of the kind's class; null outside the drug kinds.
ItemConstructor DrugConstructor(int kind);
