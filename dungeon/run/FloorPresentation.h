#pragma once
// What a floor shows when the player first sees it, besides its banner: the music by the room the
// player stands in, the monster house announced once a floor, and the route's time-limit cautions
// posted for the turns still ahead.
//
// Game thread only.

#include <cstdint>

class CDungeonMap;
class DelayedMessageQueue;
class DungeonPackage;
class LogWindow;
struct DungeonStatistics;
struct RouteDesc;

// The floor flag of a monster house announced on this floor.
inline constexpr std::uint16_t kMonsterHouseAnnounced = 0x01;

// The music a fresh floor starts with: its own, or its monster house's where the player stands in
// one (255: none).
int ChooseFloorMusic(const CDungeonMap& map, const DungeonPackage& package, const DungeonStatistics& record);
// The music the player's room asks for now: a shop's on a normal floor, else the floor's.
int RoomMusic(const CDungeonMap& map, const DungeonStatistics& record);
// The monster house the player stands in is announced once a floor: its message into the log and
// the floor flag raised. True when it was announced now.
bool AnnounceMonsterHouse(const CDungeonMap& map, const DungeonPackage& package, DungeonStatistics& record,
                          LogWindow& log);
// On a normal floor, a caution to the player for each of the route's two caution turns still ahead,
// due at that turn with its level (0, 1) as payload.
void PostCautions(const CDungeonMap& map, const RouteDesc* route, const DungeonStatistics& record,
                  DelayedMessageQueue& messages);
