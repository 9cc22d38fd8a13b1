#pragma once
// The class the item factory makes for each tag kind.

#include "item/model/ItemFactory.h"

// The constructor of the kind's class; null outside the tag kinds.
ItemConstructor TagConstructor(int kind);
