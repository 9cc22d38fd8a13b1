#pragma once
// What travels with the party between the base and the dungeons, over the actors of the map: the
// snapshots taken when a floor is left for another dungeon or for home, the belongings lost on a
// failed run of a route with a death penalty, and the restore on the first floor of the next visit.
//
// Game thread only.

class CDungeonMap;
class IFloorPopulation;
class GameData;
struct RouteDesc;

// Leaving for another dungeon whose route is `target` (null: none). A skin-dive route takes the
// player's bag and money into storage and the partners' accessories back; a solo route dismisses
// the party; any route but a skin-dive one carries the party when it leaves the base.
void TravelToDungeon(CDungeonMap& map, const RouteDesc* target, GameData& progress,
                     IFloorPopulation* population);

// A run ends and the party goes home. With `lost` (defeated or given up on a route with a death
// penalty) the player and partners lose everything they carry; otherwise the player takes its
// equipment off, loses unpaid wares when `failed`, thaws its bag and carries its belongings home, and
// the partners' accessories go back to storage.
void TravelHome(CDungeonMap& map, bool lost, bool failed);

// The first floor of a visit, with its player just made: on the base the player's belongings come
// back, elsewhere the whole party's values and belongings; every member's hit points then fill.
void ArriveWithParty(CDungeonMap& map, bool onBase);
