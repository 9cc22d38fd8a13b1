/*
 * Offers the party's recovery for a fee and the request to return. PushRecovery stores the fee and
 * queues an action on the player; when that action runs, it calls BuildHealCommands, which takes
 * the money and appends effects, sounds and heals to the command list. The fee and this object
 * must therefore stay intact until then.
 */
#include "dungeon/RestoreRun.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"
#include "dungeon/PartyMembers.h"
#include "map/DungeonMap.h"
#include "rules/action/ActionManager.h"
#include "rules/action/CmdAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/DungeonEnums.h"
#include "ui/menu/MenuRun.h"

namespace {

constexpr int kLightEffect = 347;
constexpr float kLightScale = 8.1f;
constexpr int kLightSe = 174;
constexpr int kSparkEffect = 65;
constexpr float kSparkScale = 2;
constexpr int kSparkSe = 194;
constexpr float kSparkDelay = 0.7285714f;

}  // namespace

int VisitRestoreRun::CountPartners(bool fallen) const {
    const CDungeonMap* map = dungeon_.GetMap();
    if (map == nullptr) {
        return 0;
    }
    const IGameObj* player = map->GetPlayer();
    return static_cast<int>(
        std::count_if(map->GetParty().begin(), map->GetParty().end(), [&](IGameObj* member) {
            const CActor* partner = AsActor(member);
            // The player is left out by pointer. For a player with partners at 0 and 12 hit
            // points, the fallen count is 1 and the living count is 1.
            return partner != nullptr && member != player && (partner->GetStatus().hitPoints == 0) == fallen;
        }));
}

int VisitRestoreRun::CountLivingPartners() const {
    return CountPartners(false);
}

int VisitRestoreRun::CountFallenPartners() const {
    return CountPartners(true);
}

void VisitRestoreRun::PushRecovery(std::uint32_t fee) {
    const CDungeonMap* map = dungeon_.GetMap();
    IGameObj* player = map != nullptr ? map->GetPlayer() : nullptr;
    if (player == nullptr) {
        return;
    }
    // Kept in the object because the action's callback receives no fee; a later push replaces the
    // value.
    fee_ = fee;
    actions_.Push(new CCmdAction<VisitRestoreRun>(player, *this, &VisitRestoreRun::BuildHealCommands));
}

bool VisitRestoreRun::BuildHealCommands(CCommandController& commands, IGameObj* who) {
    std::uint32_t& money = game_.GetProgress().head.money;
    // Takes no more than the wallet holds: with 80 in it and a fee of 100, 80 is taken and 0
    // remains. Without the limit the unsigned subtraction would wrap around.
    money -= std::min(money, fee_);
    const CDungeonMap* map = dungeon_.GetMap();
    if (who == nullptr || map == nullptr) {
        return false;
    }
    // An effect that cannot be created is left out, but its sound still plays.
    if (IGameObj* light = CreateEffectOn(*who, kLightEffect, kLightScale, 50, 6)) {
        commands.Append(new CCmdPlayOneShotEffect(light, 0));
    }
    commands.Append(new CCmdPlaySE(kLightSe, 0));
    if (IGameObj* spark = CreateEffectOn(*who, kSparkEffect, kSparkScale, 50, -20)) {
        commands.Append(new CCmdPlayOneShotEffect(spark, kSparkDelay));
    }
    commands.Append(new CCmdPlaySE(kSparkSe, kSparkDelay));
    for (CActor* member : PartyMembersOf(*map)) {
        const ActorStatus& status = member->GetStatus();
        // Heals exactly what is missing, so 30 of 45 hit points gives 15. The heal shares the
        // spark's delay to fall together with it.
        const int lost = static_cast<int>(status.maxHitPoints) - static_cast<int>(status.hitPoints);
        ApplyFixedHealWithCommands(member, commands, nullptr, 0, 0, lost, kSparkDelay, false);
    }
    return true;
}

void VisitRestoreRun::RequestReturn() {
    menus_.RequestFlags(eGameFlags::Return);
}
