/*
 * Answers questions about an actor's type and category by passing them to the population's actor
 * interface.
 */
#include "dungeon/population/ScriptParty.h"

#include "dungeon/population/PopulationServices.h"

int PopulationScriptParty::ActorTypeOf(const IGameObj& actor) const {
    return actors_.TypeOf(actor);
}

int PopulationScriptParty::CategoryOf(const IGameObj& actor) const {
    return actors_.CategoryOf(actor);
}
