#pragma once
// What Tovelyn's theft takes and where she goes with it.

class CActor;
class IItemImpl;

namespace tovelyn_theft {

// The item taken from the victim, out of its place; null when a guard seal stops the theft or
// there is nothing to take. The player loses a loose bag item, a partner a seal of its amulet
// (as a new orb), anyone else not yet robbed gives an item of its drops.
IItemImpl* TakeFrom(CActor& victim);
// The thief warps to a room (a random cell when none takes her); a partner's loot, when given,
// drops where she lands.
void WarpAway(CActor& thief, IItemImpl* loot);

}  // namespace tovelyn_theft
