/*
 * Collects the party from the map into a new list of non-owning pointers, leaving the map
 * unchanged.
 */
#include "dungeon/PartyMembers.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "map/DungeonMap.h"

std::vector<CActor*> PartyMembersOf(const CDungeonMap& map) {
    std::vector<CActor*> members;
    if (CActor* player = AsActor(map.GetPlayer())) {
        members.push_back(player);
    }
    for (IGameObj* member : map.GetParty()) {
        CActor* partner = AsActor(member);
        // Skips non-actors and repeats: player A with party A, B, B gives A, B.
        if (partner != nullptr && std::find(members.begin(), members.end(), partner) == members.end()) {
            members.push_back(partner);
        }
    }
    return members;
}
