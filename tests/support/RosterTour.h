#pragma once
// Steps of the roster tours over a running game: the player set beside a character waiting in its
// pen on a roster test ground or an enemy character set beside the player, and playing on until the backlog
// shows a line, the player kept standing meanwhile.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "script/enums/ActorEnums.h"
#include "support/PlayDriver.h"

class CActor;
class CGameManager;

namespace roster_tour {

inline constexpr int kSturdy = 5000;

// A swing of the attack key between the steps of WalkRightAndLeft, up to frame `until`: a turn passes
// in every step's time even when the player cannot move.
void SwingBetweenSteps(PlayDriver::Options& options, std::uint32_t until);
// Hit points enough to outlast a tour's wait.
void MakeSturdy(CActor& actor);
// FindCharacter's category for an enemy or a boss.
inline constexpr int kHostile = -1;
// Game thread: the first actor of the type (and of the rank, unless it is −1) on the floor of the
// category (kHostile: an enemy or a boss), or null.
CActor* FindCharacter(CGameManager& game, int type, int rank = -1, int category = kHostile);
// An enemy of the type and rank on the first open cell around the player, both of them sturdy;
// false when no cell is open.
bool SetEnemyBesidePlayer(PlayDriver& driver, int type, int rank = eActorRank::Rank01);
// Game thread request, then play: the run goes on to the floor of the index (0 the first) of the
// current dungeon; false when that floor is not played within 600 frames.
bool GoToFloor(PlayDriver& driver, int floorIndex);
// Puts the player on the first free floor cell around that character, both of them sturdy; false
// when the floor holds no such character or no cell beside it is free.
bool StandBeside(PlayDriver& driver, int type, int rank = -1, int category = kHostile);
// Plays on ten frames at a time until the backlog (newest line first) passes the check, restoring the
// player's hit points at every step; false when frame `until` comes first or the game ends.
bool WaitForBacklog(PlayDriver& driver, const std::function<bool(const std::vector<std::string>&)>& check,
                    std::uint32_t until);
// WaitForBacklog until a line holds the text.
bool WaitForLine(PlayDriver& driver, const std::string& text, std::uint32_t until);

}  // namespace roster_tour
