#pragma once
// The actors of an object list by side, in the list's order, for the walks that look at one side
// only (the base rule's choice of targets, a dozing enemy's look for the party). The index is built
// again when asked after the list changed (its stamp moved) or any actor may have changed side: its
// category set or read from a save, or its Scapegoat condition gained or lost.
//
// Each thread keeps its own index.

#include <vector>

class CActor;
class GameObjList;

struct ActorSides {
    // Player and Friend.
    std::vector<CActor*> playerSide;
    // The player's side and every actor under Scapegoat, whatever its category.
    std::vector<CActor*> playerSideAndScapegoats;
    // Enemy, Boss and any category above.
    std::vector<CActor*> hostile;

    // The index of the actor list, current as of the call; valid until the list or a side changes.
    static const ActorSides& Of(const GameObjList& actors);
    // Every index is built again at its next use: an actor's category changed or was read.
    static void NoteSideChanged();
    // The same when the condition type is one the sides depend on (Scapegoat).
    static void NoteConditionChanged(int type);
};
