#pragma once
// The gap containers of an actor's bag that an item thrown at the actor may fall into.

#include <vector>

class CActor;
class CSukimaImpl;

// The containers of the bag with room left, in the bag's order; the spare, storage, monster and
// shelter containers never take such an item.
std::vector<CSukimaImpl*> OpenGapContainers(const CActor& carrier);
