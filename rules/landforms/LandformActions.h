#pragma once
// The terrain features' reactions as landform actions: the reaction queue that the visit, and a test
// floor with real features, installs in the features' place.

#include <functional>

#include "landform/Landform.h"

class CAction;

// A reaction queue that hands each reaction to `push` as a landform action (a CCmdAction of the
// behaviour, executed at once); the receiver of `push` owns the action.
LandformReactionQueue QueueReactionsAsActions(std::function<void(CAction*)> push);
