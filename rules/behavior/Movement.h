#pragma once
// The steps of the actors that walk by themselves: toward a destination (straight while it is in
// sight, else along a searched path), at random, away from threats, forward while wandering, and the
// room entrances they wander to. Each answers a neighbouring cell of the actor, or null for none,
// and moves nothing: the caller pushes the move. Random picks draw from the shared generator.

#include <optional>

#include "talos/Primitive/Point.h"

class CActor;
class CCell;

// Null when the actor stands on the destination. With the destination in sight a greedy step; else
// the first step of a path, or, for a hostile actor without a chosen target, a forward step. Without
// a destination a random step inside monster houses, shops and treasure rooms, else a forward one.
CCell* StepToward(CActor& mover, std::optional<TaPoint> destination);
// Among the enterable neighbours within two directions of the destination's, those nearest to it.
CCell* StepGreedy(CActor& mover, std::optional<TaPoint> destination);
// The first step of the path to the destination, when it can be entered now.
CCell* StepAlongPath(CActor& mover, TaPoint destination);
CCell* StepRandom(CActor& mover);
// The wandering step: ahead or beside the facing, entrances preferred, turning back when blocked.
CCell* StepForward(CActor& mover);
// The flight from the behaviour object's candidates: the free neighbour farthest from them, unless
// staying is no worse.
CCell* StepAway(CActor& mover);
// A random entrance of the actor's room, not the one it just came through when there are others;
// null in corridors, mazes and water mazes it cannot swim.
CCell* PickRandomExit(CActor& mover);
// The nearest entrance of the actor's room that no actor of the other side blocks.
CCell* FindNearestExit(CActor& mover);
