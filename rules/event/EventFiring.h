#pragma once
// Where fired events come from: a cell's event when an actor steps onto it or talks towards it, an
// object's event of one mode, and the stairs event of a staircase. Each answers the event object
// for the event action to carry, or null when there is nothing to fire.

#include <memory>

#include "rules/event/EventImpl.h"

class CCell;

// The cell's event for the actor: stepping onto the cell fires an OnCell event, talking towards
// it an OnCell or a Talk one. The actor is the event object. Null without a cell or such an event.
std::unique_ptr<IEventImpl> CreateCellEvent(IEventHost& host, const CCell* cell, IGameObj& actor,
                                            bool talking);
// The object's event of the mode (eEventMode, object modes), the object being the event object;
// arguments C and D carry what the firing code fills in (the experience of a TakeExp event). Null
// when the object has no event of the mode.
std::unique_ptr<IEventImpl> CreateObjectEvent(IEventHost& host, IGameObj& object, int mode, int argumentC = 0,
                                              int argumentD = 0);
// The stairs event of a staircase of the kind (eStairType) for the actor standing on it: the stair
// menu with the kind.
std::unique_ptr<IEventImpl> CreateStairEvent(IEventHost& host, IGameObj& actor, int stairKind);
