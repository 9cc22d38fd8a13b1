/*
 * Presents the dungeon's route table to the route screens as plain records and starts the journey
 * to a chosen route. Each lookup builds a new record from the table, while progress is handed out
 * by reference, so changes the screens make there reach the game's own record.
 */
#include "dungeon/RouteBookRun.h"

#include "actor/ActorDatabase.h"
#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"
#include "script/enums/DungeonEnums.h"
#include "ui/hud/HeadupDisplay.h"

namespace {

RouteInfo InfoOf(int index, const RouteDesc& desc) {
    RouteInfo info;
    info.index = index;
    info.name = desc.name;
    info.rule = desc.rule;
    info.description = desc.description;
    info.difficulty = desc.difficulty;
    info.floorCountSecret = desc.secretFloorCount;
    // Only the first of the floor counts reaches the record.
    info.floorCount = desc.floorCounts[0];
    for (int kind = 0; kind < 2; ++kind) {
        info.partnerModes[kind] = desc.partyMembers[kind];
        // Each of the two kinds has its own limit pair, with the minimum at 0 and the maximum at
        // 1.
        info.minimumPartners[kind] = desc.partyLimits[kind][0];
        info.maximumPartners[kind] = desc.partyLimits[kind][1];
    }
    info.page = desc.routeSelectPage;
    info.unlockFlag = desc.routeFlags[0];
    info.clearFlag = desc.routeFlags[1];
    info.entryPoints = desc.entryPoint;
    info.playerTypes = desc.playerActors;
    return info;
}

}  // namespace

// An index unknown to the table gives an empty result, so callers must test it before use.
std::optional<RouteInfo> RouteBookRun::FindRoute(int index) const {
    const RouteDesc* desc = dungeon_.GetRoutes().Find(index);
    if (desc == nullptr) {
        return std::nullopt;
    }
    return InfoOf(index, *desc);
}

int RouteBookRun::GetBeginId() const {
    return dungeon_.GetRoutes().GetBeginId();
}

int RouteBookRun::GetRouteEnd() const {
    return dungeon_.GetRoutes().Count();
}

GameData& RouteBookRun::GetProgress() {
    return game_.GetProgress();
}

std::string_view RouteBookRun::GetActorName(int type) const {
    return ActorDatabase::Instance().GetFullName(type);
}

void RouteBookRun::SetStatusPanelHidden(bool hidden) {
    statusPanel_.SetHidden(hidden);
}

void RouteBookRun::SetOut(int index) {
    // Written before the request, which carries no index of its own. The record holds 16 bits, so
    // the index must lie between 0 and 65535.
    game_.GetProgress().head.dungeon_index = static_cast<std::uint16_t>(index);
    dungeon_.RequestGameFlags(eGameFlags::NextDungeon);
}
