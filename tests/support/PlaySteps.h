#pragma once
// Steps the play tests share over a running game: playing on until a check made on the game thread
// holds, entering the first dungeon, the result screen's step, free cells for a test's own things,
// and taking the floor's own traps away so that a walk meets only those a test lays.

#include <cstdint>
#include <functional>

#include "support/PlayDriver.h"
#include "talos/Primitive/Point.h"

class CDungeonMap;
class CGameManager;

// Codes of the default key set's keys that the play tests press.
inline constexpr int kRightKey = 123;
inline constexpr int kLeftKey = 122;
inline constexpr int kAttackKey = 43;

// The key held for `frames` frames from frame `from` on.
void HoldKey(PlayDriver::Options& options, int key, std::uint32_t from, std::uint32_t frames);
// Right and left in turn, 40 frames every 80 from frame 100 until `until`: steps at the base and on a
// floor that decide the player's turns, so that a request read once the player has decided is taken.
void WalkRightAndLeft(PlayDriver::Options& options, std::uint32_t until);

// Runs ten frames at a time until the check, made on the game thread while a dungeon visit exists,
// holds; false when it does not within `frames` frames or the game ends.
bool RunUntil(PlayDriver& driver, const std::function<bool(CGameManager&)>& check, std::uint32_t frames);
// Plays on, making the request of the game flags at once and again whenever a floor plays without
// it (a request made as a floor begins is cleared), until `arrived` holds; false when it does not
// within `frames` frames or the game ends.
bool RequestUntil(PlayDriver& driver, std::uint32_t request, const std::function<bool(CGameManager&)>& arrived,
                  std::uint32_t frames);
// RequestUntil the stairs, floor by floor, bring the floor of the index.
bool PlayDownToFloor(PlayDriver& driver, int floorIndex, std::uint32_t frames);
// Boots the game and plays on from the base into the first floor of the dungeon index through the
// route question's request, led by the character of the actor type when one is given; false when the
// floor is not played within 600 frames.
bool EnterDungeon(PlayDriver& driver, int dungeonIndex, int leader = -1);
// Game thread: every partner taken off the floor and out of the party list, as a player who empties
// the party leaves it.
void EmptyTheParty(CGameManager& game);
// EnterDungeon with the party emptied at the base first.
bool EnterDungeonWithoutPartners(PlayDriver& driver, int dungeonIndex, int leader = -1);
// EnterDungeon for dungeon 1.
bool EnterFirstDungeon(PlayDriver& driver, int leader = -1);
// The keys of the way from the base's stairs into dungeon 1 from frame `from` on: a step east onto
// the stairs (their route selection opens with dungeon 1 under the cursor), decide on the list
// `kStairsTourChoose` frames later, decide on the challenge screen at `kStairsTourDecide` and on
// the question at `kStairsTourAnswer`.
inline constexpr std::uint32_t kStairsTourChoose = 40;
inline constexpr std::uint32_t kStairsTourDecide = 80;
inline constexpr std::uint32_t kStairsTourAnswer = 120;
void AddStairsTourKeys(PlayDriver::Options& options, std::uint32_t from);
// Boots the game and, once the base plays, puts the player west of its stairs facing them 20
// frames before the tour's step at `from`; false when the base does not play in time for it.
bool StandBesideBaseStairs(PlayDriver& driver, std::uint32_t from);
// With the tour's keys from `from` on: stands beside the base's stairs and plays on until dungeon
// 1's first floor plays; false when it does not within 900 frames.
bool EnterFirstDungeonByStairs(PlayDriver& driver, std::uint32_t from);
// Game thread: the step of the open result screen (CResultSummaryMenu), -1 while it is not open.
int ResultScreenStep(CGameManager& game);
// Whether the cell is floor with no actor, item or terrain feature on it.
bool IsFreeFloor(const CDungeonMap& map, int x, int y);
// Game thread: puts the player on the first cell of its room whose `count` cells east are free floor
// too, facing east; the cell east of it, or (−1, −1) when the room has no such row.
TaPoint FaceFreeCellsEast(CGameManager& game, int count = 1);
// Game thread: puts the player on the free cell nearest the middle of the floor's largest room, so
// that the screen around it shows floor wherever the rooms fell; false when no room has a free cell.
bool StandInLargestRoom(CGameManager& game);
// Game thread: every trap lying on the visit's floor removed.
void ClearFloorTraps(CGameManager& game);
// Takes every actor off the floor but the player and the partners.
void RemoveAllButTheParty(CDungeonMap& map);
// Game thread check: whether the visit plays a floor of the dungeon index.
std::function<bool(CGameManager&)> PlaysFloorOf(int dungeonIndex);
// Game thread: the type of the visit's current menu, -1 when there is none.
int CurrentMenuType(CGameManager& game);
// Game thread: the type of the visit's current menu while the menus are open, -1 otherwise.
int OpenMenuType(CGameManager& game);
// Game thread: the player put on the cell, facing north.
void StandFacingNorth(CGameManager& game, int x, int y);
