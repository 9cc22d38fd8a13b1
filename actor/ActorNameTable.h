#pragma once
// The built-in display names of the actor types, compiled in from the game's text tables: the name
// an actor takes when its database record names none.

// Indexed by eActorType; Shift-JIS.
extern const char* const kBuiltInActorNames[93];

// The name of the type; "" for a type outside 0 .. 92.
const char* GetBuiltInActorName(int type);
