#pragma once
// What the takers of items share (the traps, the thief, the eater): the bag's items that may go and
// a partner's seal lost as an orb.

#include <vector>

class CActor;
class IItemImpl;

// The bag's items that are not worn.
std::vector<IItemImpl*> LooseBagItems(const CActor& actor);
// A new orb of a random seal of the partner's amulet, the seal gone from the amulet; null when the
// amulet has no seal or no orb could be made (the seal then stays).
IItemImpl* TakeSealAsOrb(CActor& partner);
