#pragma once
// The flight of a character that runs from its targets: toward the nearest exit of its room (the
// exit remembered as its wander cell), else a step away from the others.

class IActorImpl;

// Pushes one step of the flight; false when there is none.
bool PushFleeStep(IActorImpl& impl);
