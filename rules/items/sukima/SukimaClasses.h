#pragma once
// The class the item factory makes for each gap container kind.

#include "item/model/ItemFactory.h"

// The constructor of the kind's class: the plain container for the kinds without behaviour of
// their own; null outside the container kinds.
ItemConstructor SukimaConstructor(int kind);
