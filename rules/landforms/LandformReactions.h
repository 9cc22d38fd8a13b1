#pragma once
// The steps the terrain features' reactions share: who stands where, what the player sees, lines
// for the log (shown with the picture or written at once), sounds, and the deferred removals that run
// when the picture reaches them.

#include <string>

#include "talos/Primitive/Point.h"

class CActor;
class CCommandController;
class CItem;
class CLandform;
class IGameObj;
class IItemImpl;

namespace LandformReactions {

// The object as a floor item; null for another object (or none).
CItem* AsItemObject(IGameObj* object);
// The actor standing on the cell, or null.
CActor* ActorOn(TaPoint cell);
bool IsPartyMember(const CActor& actor);
// The eight cells around the centre that lie on the map.
template <typename Visit>
void ForEachNeighbour(TaPoint centre, Visit visit) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) {
                visit(TaPoint{centre.x + dx, centre.y + dy});
            }
        }
    }
}

// The format filled with one name, or with two names, or with a name and a number. The names are
// display names, mark-up already (an actor's in its category's colour, an item's built with any
// name a player gave escaped), so they go in as they are; they enter only as arguments.
std::string Line(const char* format, const std::string& name);
std::string Line(const char* format, const std::string& first, const std::string& second);
std::string Line(const char* format, const std::string& name, int number);
// A line shown with the picture (a log command) when seen, else written to the log at once.
void Say(CCommandController& commands, bool seen, const std::string& line, float delay = 0);
// A line written to the log at once.
void Log(const std::string& line);
void PlaySound(CCommandController& commands, int sound, float delay = 0);
// A one-shot effect over the object, raised by `lift` pixels, with its priority.
void PlayEffectOver(CCommandController& commands, const IGameObj& object, int type, float scale, float lift,
                    int priority);

// The feature leaves the map at once, or when the picture reaches the delay.
void RemoveNow(CLandform& feature);
void RemoveLater(CCommandController& commands, CLandform& feature, float delay);
// The floor item object (and its content) leaves the map when the picture reaches the delay.
void DestroyItemLater(CCommandController& commands, IGameObj& item, float delay);
// The item lying nowhere is laid on the feature's cell by a drop action.
void Drop(const CLandform& feature, IItemImpl& item);
// A new item of the kind lying nowhere; null when the item manager cannot make it.
IItemImpl* NewItem(int category, int kind);

}  // namespace LandformReactions
