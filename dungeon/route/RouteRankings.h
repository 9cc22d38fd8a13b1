#pragma once
// The best ten run records of every route, best score first, kept in memory for the route ranking
// screen: emptied when the game data are loaded and released, never saved.

#include <array>
#include <vector>

#include "dungeon/route/ResultRecord.h"

class RouteRankings {
public:
    static constexpr int kPlaces = 10;
    using Ranking = std::array<ResultRecord, kPlaces>;

    // Grows the list to `routeCount` routes of empty records when shorter, then ranks the record in
    // its route: it takes the first place whose score is not above its own (a tie ranks the newer
    // first) and the last record drops out. Nothing for a record of no route (−1) or of a route
    // outside the list.
    void Insert(const ResultRecord& record, int routeCount);
    // The ranking of a route; null outside the list.
    const Ranking* Find(int route) const;
    int Count() const { return static_cast<int>(routes_.size()); }
    void Clear() { routes_.clear(); }

private:
    std::vector<Ranking> routes_;
};
