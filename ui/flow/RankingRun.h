#pragma once
// What the route ranking reads of the run: a route's head and its ten best results, best first.
// The dungeon's menus implement it over the route table and the game's route rankings.

#include <array>

#include "ui/flow/ResultSummary.h"
#include "ui/flow/RouteHeader.h"

struct RankingView {
    static constexpr int kPlaces = 10;

    RouteHeader header;
    // Null for an empty place; the filled places come first.
    std::array<const ResultSummary*, kPlaces> places{};
};

class IRankingRun {
public:
    virtual ~IRankingRun() = default;
    // The ranking of the route of dungeon `dungeon`; no places for a dungeon without a route.
    virtual RankingView GetRanking(int dungeon) const = 0;
};
