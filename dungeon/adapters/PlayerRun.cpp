/*
 * Reads the dungeon's record and route anew for each question and keeps no copy, so answers follow
 * the run; floor changes go out as game flag requests.
 */
#include "dungeon/adapters/PlayerRun.h"

#include "dungeon/Dungeon.h"
#include "script/enums/DungeonEnums.h"

int VisitPlayerRun::GetTimeLimitMinutes() const {
    return dungeon_.GetTimeLimitMinutes();
}

std::uint64_t VisitPlayerRun::GetPlayTimeSeconds() const {
    return dungeon_.GetRecord().play_time;
}

float VisitPlayerRun::GetHealingRatio() const {
    const RouteDesc* route = dungeon_.GetRouteDesc();
    return route != nullptr ? route->healingRatio : 0.0f;
}

void VisitPlayerRun::ThrowToNextFloor() {
    // Added with OR, so the record's other flags survive.
    dungeon_.GetRecord().flags |= DungeonStatistics::kTransitTime;
    dungeon_.RequestGameFlags(eGameFlags::NextFloor);
}

void VisitPlayerRun::RequestNextFloor() {
    dungeon_.RequestGameFlags(eGameFlags::NextFloor);
}

bool VisitPlayerRun::IsOnLastFloor() const {
    const RouteDesc* route = dungeon_.GetRouteDesc();
    // The index counts from zero: with 10 floors, index 9 gives 10 >= 10. Without a route no floor
    // is the last.
    return route != nullptr && dungeon_.GetRecord().floor_index + 1 >= route->currentFloorCount;
}

std::uint32_t VisitPlayerRun::GetSideKillCount() const {
    const DungeonStatistics& record = dungeon_.GetRecord();
    return record.player_kill_count + record.partner_kill_count;
}
