#pragma once
// Whether the player may set out on a route with the current player character and party: the
// route's player characters (until route 5 is cleared) and its partner rule of the run kind.

#include "ui/flow/RouteBook.h"

namespace RouteChallenge {
inline constexpr int kAllowed = 0;
inline constexpr int kPlayerRefused = 1;  // the route does not take this player character
inline constexpr int kPartyRefused = 2;   // the party breaks the route's partner rule
}  // namespace RouteChallenge

// 1 when the route's clear flag is set (the rules after clearing apply), else 0.
int RouteRunKind(const RouteInfo& route, const GameData& progress);
// One of the RouteChallenge results.
int CheckChallenge(const RouteInfo& route, const GameData& progress);
