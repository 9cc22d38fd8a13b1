#pragma once
// The ended run's party as its result keeps it: the summaries of the player, the partners and the
// pieces they wear, and what the score counts of the player's bag and the party.
//
// Game thread only.

#include <vector>

#include "dungeon/route/ResultRecord.h"

class CActor;
class CDungeonMap;
class GameData;
class IItemImpl;

// An item's stored form, its seals −1 past the item's own; an empty one (not in use) for none.
ItemRecord SummarizeItem(const IItemImpl* item);
// The player with its satiety and its three worn pieces.
MemberSummary SummarizePlayer(const CActor& player);
// A partner with the tactic of its registry entry and its amulet.
MemberSummary SummarizePartner(const CActor& partner, const GameData& progress);

// The map's player and party into the run's end: the summaries, the bag's values and the party's
// counts for the score.
void SummarizeParty(const CDungeonMap& map, const GameData& progress, RunEnd& run);
