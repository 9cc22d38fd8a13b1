#pragma once
// What an actor driven mad does instead of what it would choose: one action with its bag drawn at
// random, or, with nothing in the bag it could do, a blow at whatever it faces after turning at random.

class CAction;
class CActor;
class IBehaviorActions;

// One of the item actions open to the actor, drawn uniformly: using a food, drug, card, tag or
// directly usable other item (no drug or card under Silence), putting on or taking off a piece of
// equipment, putting a carried item into a gap container, taking one out of it (a coin flip where
// the container allows both) or using the container. Amulets of kind 38 and up, and other items
// but kind 5, are never chosen. Null when none is open.
CAction* PickMadItemAction(CActor& actor);

// The actor turns to a random direction, takes its standing pose and attacks the cell it now
// faces with its basic method, whether anybody stands there or not.
void PushMadBlow(CActor& actor, IBehaviorActions& actions);
