/*
 * Fills a RankingView for one dungeon from its route description, the progress record's cleared
 * flag and the stored results. The view points at the records in the game's rankings rather than
 * copying them, so it is only good while those stay in place.
 */
#include "dungeon/VisitRankingRun.h"

#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"

RankingView VisitRankingRun::GetRanking(int dungeon) const {
    RankingView view;
    const RouteTable& routes = dungeon_.GetRoutes();
    const RouteDesc* route = routes.Find(dungeon);
    if (route == nullptr) {
        // An unknown dungeon gives the view as constructed, with no header filled in.
        return view;
    }
    const bool cleared = game_.GetProgress().IsGlobalFlagSet(route->routeFlags[1]);
    // Picks the party rules: row 0 before the route is cleared, row 1 after.
    const int rule = cleared ? 1 : 0;
    view.header.name = route->name;
    view.header.difficulty = route->difficulty;
    view.header.floorCount = route->floorCounts[0];
    view.header.floorCountSecret = route->secretFloorCount;
    view.header.cleared = cleared;
    view.header.partnerMode = route->partyMembers[rule];
    view.header.minimumPartners = route->partyLimits[rule][0];
    view.header.maximumPartners = route->partyLimits[rule][1];
    if (const RouteRankings::Ranking* ranking =
            game_.GetRouteRankings().Find(routes.RouteNumberOf(dungeon))) {
        for (int place = 0; place < RankingView::kPlaces; ++place) {
            const ResultRecord& record = (*ranking)[place];
            // A negative route marks a place without a result, shown as null.
            view.places[place] = record.route >= 0 ? &record : nullptr;
        }
    }
    return view;
}
