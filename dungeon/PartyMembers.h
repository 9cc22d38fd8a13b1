#pragma once
// The floor's party as actors: the player first, then the partners, each once.

#include <vector>

class CActor;
class CDungeonMap;

std::vector<CActor*> PartyMembersOf(const CDungeonMap& map);
