#pragma once
// The turn's trap step: the floor item holding a trap under an actor.

class CActor;
class CItem;

// The floor item on the actor's cell when it holds a trap; null otherwise (also off the map).
CItem* TrapUnder(const CActor& actor);
