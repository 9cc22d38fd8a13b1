#pragma once
// The actor's part of the game-object manager's object classes: making an actor from its creation
// values, setting it up and describing a live one.

#include "map/GameObjClasses.h"

class CActor;

// A new actor; null for a type or category out of range.
CActor* ConstructActor(const GameObjCreation& creation);
// The status block from the creation values (facing South), the record, the controller and the
// behaviour object; a sprite override above 0 replaces the record's texture.
void SetUpActor(CActor& actor, const GameObjCreation& creation);
// The creation values of a live actor (its sprite: the status block's texture).
GameObjCreation DescribeActor(const CActor& actor);
