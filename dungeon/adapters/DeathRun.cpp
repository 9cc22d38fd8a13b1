/*
 * Writes the results of deaths into two records: the dungeon's record of the current run and the
 * game's progress record. Kills by the player or a partner count in both, defeats and revivals
 * only in progress, guards only in the run.
 */
#include "dungeon/adapters/DeathRun.h"

#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"
#include "dungeon/population/FloorPopulation.h"
#include "rules/action/damage/AttackNames.h"
#include "script/enums/DungeonEnums.h"

bool VisitDeathRun::IsPartnerDeadEnd() const {
    const RouteDesc* route = dungeon_.GetRouteDesc();
    return route != nullptr && route->partnerDeadEnd;
}

void VisitDeathRun::CountPlayerDefeat() {
    GameData::AddToCounter(game_.GetProgress().GetCurrentPlayerRecord().died_count, 1);
}

void VisitDeathRun::RequestGameOver(int hitKind, int attackId, const std::string& killer) {
    DefeatCause cause;
    cause.kind = hitKind;
    cause.index = attackId;
    cause.killer = killer;
    cause.attackName = AttackName(attackId);
    // The cause goes in before the flag, so that whatever answers the game-over request finds it
    // already complete.
    dungeon_.SetDefeatCause(cause);
    dungeon_.RequestGameFlags(eGameFlags::GameOver);
}

void VisitDeathRun::CountRevival() {
    GameData::AddToCounter(game_.GetProgress().GetCurrentPlayerRecord().revive_count, 1);
}

void VisitDeathRun::CountPlayerKill() {
    GameData::AddToCounter(dungeon_.GetRecord().player_kill_count, 1);
    GameData::AddToCounter(game_.GetProgress().GetCurrentPlayerRecord().player_kill_count, 1);
}

void VisitDeathRun::CountPartnerKill(int partnerType) {
    GameData& progress = game_.GetProgress();
    GameData::AddToCounter(dungeon_.GetRecord().partner_kill_count, 1);
    GameData::AddToCounter(progress.GetCurrentPlayerRecord().partner_kill_count, 1);
    // A type without an entry skips only this last count; the run's and the current player's
    // counters have gone up by then.
    if (ActorEntry* entry = progress.FindActorEntry(static_cast<std::int16_t>(partnerType))) {
        GameData::AddToCounter(entry->kill_count, 1);
    }
}

void VisitDeathRun::CountGuardDefeat() {
    GameData::AddToCounter(dungeon_.GetRecord().shopowner_killcount, 1);
}

void VisitDeathRun::MarkRareDefeat(int bits) {
    // The bits are OR-ed in, so marks from earlier defeats stay set and marking the same one twice
    // changes nothing.
    game_.GetProgress().head.flags |= static_cast<std::uint32_t>(bits) & GameData::kRareDefeatsMask;
}

void VisitDeathRun::ErasePartner(IGameObj& partner) {
    if (CFloorPopulation* population = dungeon_.GetPopulation()) {
        population->GetParty().RemovePartyMember(partner);
    }
}
