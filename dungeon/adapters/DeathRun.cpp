#include "dungeon/adapters/DeathRun.h"

#include <algorithm>

#include "dungeon/Dungeon.h"
#include "script/enums/DungeonEnums.h"

namespace {

constexpr std::uint32_t kCountCap = 999999999;

void Count(std::uint32_t& counter) {
    counter = std::min(counter + 1, kCountCap);
}

}  // namespace

void VisitDeathRun::RequestGameOver(int hitKind, int attackId, const std::string& killer) {
    DefeatCause cause;
    cause.kind = hitKind;
    cause.index = attackId;
    cause.killer = killer;
    dungeon_.SetDefeatCause(cause);
    dungeon_.RequestGameFlags(eGameFlags::GameOver);
}

void VisitDeathRun::CountPlayerKill() {
    Count(dungeon_.GetRecord().player_kill_count);
}

void VisitDeathRun::CountPartnerKill(int) {
    Count(dungeon_.GetRecord().partner_kill_count);
}
