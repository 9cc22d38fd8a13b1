#pragma once
// What the drugs and foods share when they act on actors: the seal tests, the partners an effect
// reaches, the effect sprite on an actor's cell, and the rule that a shown change waits for the
// picture while an unseen one is made at once.

#include <string>
#include <vector>

class CActor;
class CCommandController;
class Delegator;
class IGameObj;

// Whether the actor carries the seal on its weapon, shield or amulet (attached or built in); no
// seal counts under Mochel or while the seal catalogue is not loaded.
bool CarriesSeal(const CActor& actor, int seal);
// The same test on the amulet alone.
bool AmuletCarriesSeal(const CActor& actor, int seal);
// How many of the seal the three pieces hold, attached and built in (0 under Mochel).
int CountCarriedSeal(const CActor& actor, int seal);

// The partners (category Friend) on the 8 cells around the actor, in the cells' neighbour order.
std::vector<CActor*> PartnersAround(const CActor& actor);
// The party members the map counts as near the actor (its room grown by one cell, in a room).
std::vector<CActor*> PartyNear(const CActor& actor);
// Whom a WideRange share reaches: nobody without a seal, the partners around with one, the party
// near with two or more.
std::vector<CActor*> WideRangeReach(const CActor& actor, int seals);

// Effect `type` drawn at twice its size on the object's cell, offset (50, dy), played once at the
// delay; nothing when the object is not seen.
void PushEffectOn(CCommandController& commands, const IGameObj& object, int type, float dy, float delay);
// A shown change runs when the picture reaches the delay; an unseen one runs now. Takes the call.
void ApplyWhenShown(CCommandController& commands, bool shown, Delegator* call, float delay);
// A shown line goes into the list at the delay; an unseen one straight into the log.
void ReportWhenShown(CCommandController& commands, bool shown, const std::string& line, float delay);
