#pragma once
// Steps of the roster tours over a running game: an enemy character set beside the player, and
// playing on until the backlog shows a line, the player kept standing meanwhile.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "script/enums/ActorEnums.h"
#include "support/PlayDriver.h"

class CActor;

namespace roster_tour {

inline constexpr int kSturdy = 5000;

// Hit points enough to outlast a tour's wait.
void MakeSturdy(CActor& actor);
// An enemy of the type and rank on the first open cell around the player, both of them sturdy;
// false when no cell is open.
bool SetEnemyBesidePlayer(PlayDriver& driver, int type, int rank = eActorRank::Rank01);
// Plays on ten frames at a time until the backlog (newest line first) passes the check, restoring the
// player's hit points at every step; false when frame `until` comes first or the game ends.
bool WaitForBacklog(PlayDriver& driver, const std::function<bool(const std::vector<std::string>&)>& check,
                    std::uint32_t until);
// WaitForBacklog until a line holds the text.
bool WaitForLine(PlayDriver& driver, const std::string& text, std::uint32_t until);

}  // namespace roster_tour
