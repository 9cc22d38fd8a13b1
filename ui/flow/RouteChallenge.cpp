/*
 * Tests the player character first and the party second against a route, so a refused player is
 * reported even when the party is wrong too.
 */
#include "ui/flow/RouteChallenge.h"

#include <algorithm>

#include "persist/GameData.h"
#include "script/enums/DungeonEnums.h"
#include "ui/flow/RouteHeader.h"

namespace {

// The two characters of the pair rule.
bool IsPairType(int type) {
    return type == 51 || type == 60;
}

bool PartyBreaksRule(const RouteInfo& route, int kind, const GameData& progress) {
    const int mode = route.partnerModes[kind];
    int count = static_cast<int>(progress.partyTypes.size());
    const int pairs = static_cast<int>(std::count_if(progress.partyTypes.begin(), progress.partyTypes.end(),
                                                     [](std::uint16_t type) { return IsPairType(type); }));
    bool broken = false;
    // Under the pair rule the two characters are left out of the counted partners, and the player
    // can stand for one of them. A player of type 51 with partners 60 and 18 passes the pair test
    // and counts 1 partner towards the bounds; a player of type 18 needs both 51 and 60 in the
    // party.
    if ((mode & PartnerMode::kPairRule) != 0) {
        count -= pairs;
        broken = IsPairType(progress.head.player_type) ? pairs != 1 : pairs != 2;
    }
    const int minimum = route.minimumPartners[kind];
    const int maximum = route.maximumPartners[kind];
    // A bound of 0 is no bound.
    return broken || (minimum != 0 && count < minimum) || (maximum != 0 && count > maximum);
}

bool TakesPlayer(const RouteInfo& route, const GameData& progress) {
    return progress.IsGlobalFlagSet(eGF::route_05_clear) || route.playerTypes.empty() ||
           std::find(route.playerTypes.begin(), route.playerTypes.end(), progress.head.player_type) !=
               route.playerTypes.end();
}

}  // namespace

int RouteRunKind(const RouteInfo& route, const GameData& progress) {
    return route.clearFlag >= 0 && progress.IsGlobalFlagSet(route.clearFlag) ? 1 : 0;
}

int CheckChallenge(const RouteInfo& route, const GameData& progress) {
    if (!TakesPlayer(route, progress)) {
        return RouteChallenge::kPlayerRefused;
    }
    return PartyBreaksRule(route, RouteRunKind(route, progress), progress) ? RouteChallenge::kPartyRefused
                                                                           : RouteChallenge::kAllowed;
}
