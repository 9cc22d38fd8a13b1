#pragma once
// Two small hand-overs many actions share: the immediate notice to an actor (message kind 0, which
// stops the player's dash) and a death handed to the floor's turn manager.

#include "world/DeadInfo.h"

class IGameObj;

// Delivers the kind-0 notice to the object at once.
void NotifyNow(IGameObj& object);
// Registers the death with the turn manager of the floor being played; nothing without one.
void RegisterDeath(const DeadInfo& death);
