/*
 * Sends the party to a recorded dungeon and floor. PushWarp stores the record and queues an
 * action; when that action runs, BuildWarpCommands appends the presentation, whose last command
 * calls ApplyWarp. Only ApplyWarp changes the game: it raises the party, writes the destination
 * and then requests the next dungeon. The record is kept in the object because it is read long
 * after PushWarp has returned.
 */
#include "dungeon/WarpRun.h"

#include <algorithm>
#include <cstdint>

#include "actor/Actor.h"
#include "actor/ExperienceTable.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"
#include "dungeon/PartyMembers.h"
#include "map/DungeonMap.h"
#include "persist/CarryOver.h"
#include "rules/action/ActionManager.h"
#include "rules/action/CmdAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/DungeonEnums.h"
#include "talos/System/Delegator.h"
#include "ui/menu/MenuRun.h"

namespace {

constexpr int kWarpSe = 136;
constexpr int kRingEffect = 8;
constexpr float kRingScale = 9;
constexpr int kBeamEffect = 173;
constexpr float kBeamScale = 5;
constexpr int kGlowEffect = 167;
constexpr float kWarpSeconds = 0.66f;

// The actor at the level (held to 1..99) with the experience it needs there; nothing for one
// already at it or above.
void RaiseToLevel(CActor& actor, int level) {
    // The clamp also keeps the table index below in range: level 0 becomes 1 and reads entry 0,
    // level 120 becomes 99 and reads entry 98.
    const int target = std::clamp(level, 1, kMaxActorLevel);
    ActorStatus& status = actor.GetStatus();
    IActorController* controller = actor.GetController();
    if (status.level >= target || controller == nullptr) {
        return;
    }
    const std::uint32_t needed = kLevelExperience[static_cast<std::size_t>(target - 1)];
    // The difference is unsigned and would wrap if the actor already had more than needed; with
    // 500 needed and 420 held, 80 is added.
    if (status.experience < needed) {
        controller->AddExperience(static_cast<int>(needed - status.experience));
    }
    controller->SetLevel(target);
}

}  // namespace

void VisitWarpRun::PushWarp(const WarpRecord& record) {
    const CDungeonMap* map = dungeon_.GetMap();
    IGameObj* player = map != nullptr ? map->GetPlayer() : nullptr;
    if (player == nullptr || !record.IsSet()) {
        // Without a player there is nobody to play the warp on, and an unset record has no
        // destination, so nothing is queued.
        return;
    }
    record_ = record;
    actions_.Push(new CCmdAction<VisitWarpRun>(player, *this, &VisitWarpRun::BuildWarpCommands));
}

bool VisitWarpRun::BuildWarpCommands(CCommandController& commands, IGameObj* who) {
    if (who == nullptr) {
        return false;
    }
    commands.Append(new CCmdSetVisibility(who, false, 0));
    commands.Append(new CCmdPlaySE(kWarpSe, 0));
    // An effect that could not be created is left out by itself; the warp still goes on to
    // ApplyWarp.
    if (IGameObj* ring = CreateEffectOn(*who, kRingEffect, kRingScale, 50, 35)) {
        commands.Append(new CCmdPlayOneShotEffect(ring, 0));
    }
    if (IGameObj* beam = CreateEffectOn(*who, kBeamEffect, kBeamScale, 50, -85)) {
        commands.Append(new CCmdPlayOneShotEffect(beam, 0));
    }
    if (IGameObj* glow = CreateEffectOn(*who, kGlowEffect, 1, 50, 35)) {
        commands.Append(new CCmdPlayEffect(glow, nullptr, false, 0, kWarpSeconds));
    }
    // Takes the same time value as the glow, which ties the departure to the length of the light.
    commands.Append(new CCmdCallFunction(RunnableMethod<VisitWarpRun>::Create(this, &VisitWarpRun::ApplyWarp),
                                         kWarpSeconds));
    return true;
}

void VisitWarpRun::ApplyWarp() {
    if (const CDungeonMap* map = dungeon_.GetMap()) {
        for (CActor* member : PartyMembersOf(*map)) {
            RaiseToLevel(*member, record_.level);
        }
    }
    game_.GetProgress().head.dungeon_index = record_.dungeon;
    // The record counts floors from 1 and the carry-over from 0, so floor 5 is stored as 4.
    CarryOver::Instance().startFloorIndex = static_cast<std::uint16_t>(record_.floor - 1);
    // Requested after the destination is written, so that whatever answers the flag finds the new
    // dungeon and floor.
    menus_.RequestFlags(eGameFlags::NextDungeon);
}
