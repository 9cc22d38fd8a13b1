/*
 * Keeps the ten places of a route sorted by shifting the records from the new one's place down by
 * one on each insertion.
 */
#include "dungeon/route/RouteRankings.h"

#include <algorithm>

void RouteRankings::Insert(const ResultRecord& record, int routeCount) {
    if (routeCount > Count()) {
        routes_.resize(static_cast<std::size_t>(routeCount));
    }
    if (record.route < 0 || record.route >= Count()) {
        return;
    }
    Ranking& ranking = routes_[static_cast<std::size_t>(record.route)];
    const auto place = std::find_if(ranking.begin(), ranking.end(), [&record](const ResultRecord& held) {
        return held.score <= record.score;
    });
    if (place == ranking.end()) {
        return;
    }
    // Moves from the back so that no record is overwritten before it is copied. For the last place
    // the range is empty and the record just replaces the tenth.
    std::move_backward(place, ranking.end() - 1, ranking.end());
    *place = record;
}

const RouteRankings::Ranking* RouteRankings::Find(int route) const {
    return route >= 0 && route < Count() ? &routes_[static_cast<std::size_t>(route)] : nullptr;
}
