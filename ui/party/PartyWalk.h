#pragma once
// Walking a party list over its standing members (hit points above 0).

#include <span>

class CActor;

namespace party_walk {

// The first standing member from `start` on, wrapping to the beginning; -1 when none stands.
int FirstStandingFrom(std::span<CActor* const> party, int start);
// The next standing member after `from` in the direction (+1 or -1) among the first `limit`,
// wrapping; `from` when no other stands.
int NextStanding(std::span<CActor* const> party, int from, int step, int limit);

}  // namespace party_walk
