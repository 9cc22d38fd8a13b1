/*
 * Gives its owner three attack methods and turns blasts into a benefit. OnAttacked cancels the
 * damage at once but queues the reward as behaviour actions, so level and power change later, when
 * those run. An owner on the player's side gets power and hit points refilled, while another gains
 * levels and a higher power maximum.
 */
#include "rules/character/Drayce.h"

#include <algorithm>
#include <memory>

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "map/DungeonMap.h"
#include "rules/action/CmdAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/level/LevelUpAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/AirRaid.h"
#include "rules/character/CoreDive.h"
#include "rules/character/CoreOverload.h"
#include "rules/character/SheetClips.h"
#include "rules/character/UpkeepSkill.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kClipRate = 15;
constexpr int kBlastLikeAttacks[] = {327, 339};
constexpr int kBlastLevels = 10;
constexpr int kBlastPower = 2;
constexpr int kFeedId = 128;

bool IsBlastLike(int attackId) {
    return std::find(std::begin(kBlastLikeAttacks), std::end(kBlastLikeAttacks), attackId) !=
           std::end(kBlastLikeAttacks);
}

}  // namespace

void Drayce::SetupAttackMethods() {
    owner_.SetClip(CoreOverload::kOverloadClip, SouthPoseClip(kClipRate));
    owner_.SetClip(CoreOverload::kHeatClip, SheetWalkClip({19, 18}, kClipRate));
    ClearAttackMethods();
    // The order fixes the indices: CoreOverload must stay at kOverload (1), which OnUpkeep uses
    // directly, and CoreDive at kDive (2).
    AddMethod(std::make_unique<AirRaid>());
    AddMethod(std::make_unique<CoreOverload>());
    AddMethod(std::make_unique<CoreDive>());
}

void Drayce::OnUpkeep() {
    UseUpkeepSkill(owner_, *GetMethods()[kOverload]);
}

void Drayce::OnAttacked(const AttackInfo& attack, DamageResult& result) {
    const bool blast = attack.damageKind == DamageBlast;
    if (!blast && !IsBlastLike(result.attackId)) {
        return;
    }
    result.landed = 0;
    result.hitPointsLost = 0;
    // Attacks 327 and 339 are cancelled like a blast but bring no reward.
    if (!blast) {
        return;
    }
    if (!owner_.IsPlayerSide()) {
        QueueBehaviorAction(new CLevelUpAction(&owner_, kBlastLevels));
    }
    QueueBehaviorAction(new CCmdAction<Drayce>(attack.attacker, *this, &Drayce::AbsorbBlast));
}

// The status is read again after the maximum is raised, so the refill uses the new value: a
// maximum of 8 becomes 10, and power is set to 10.
void Drayce::GainMaximumPower() {
    owner_.SetBasePower(owner_.GetStatus().baseMaxPower + kBlastPower);
    owner_.SetPower(owner_.GetStatus().baseMaxPower);
    owner_.RecalcPower();
}

void Drayce::RefillPower() {
    owner_.SetPower(owner_.GetStatus().baseMaxPower);
    owner_.RecalcPower();
}

bool Drayce::AbsorbBlast(CCommandController& commands, IGameObj* blaster) {
    const CDungeonMap* map = GetMap();
    const bool shown = map != nullptr && map->IsVisible(owner_, owner_.GetCellPosition());
    const bool partyMember = owner_.IsPlayerSide();
    const auto change = partyMember ? &Drayce::RefillPower : &Drayce::GainMaximumPower;
    CActor* attacker = AsActor(blaster);
    // Measured when the queued action runs, not when the blast struck: 30 of 50 hit points gives a
    // heal of 20.
    const int missing = owner_.GetStatus().maxHitPoints - owner_.GetStatus().hitPoints;
    if (!shown) {
        (this->*change)();
        if (partyMember) {
            ApplyFixedHealAndLog(&owner_, attacker, AttackFixed, kFeedId, missing);
        }
        return false;
    }
    // From here the change waits in the command list and true is returned; the hidden path above
    // has already made it and returns false.
    commands.Append(new CCmdCallFunction(RunnableMethod<Drayce>::Create(this, change), 0));
    if (partyMember) {
        ApplyFixedHealWithCommands(&owner_, commands, attacker, AttackFixed, kFeedId, missing, 0, false);
    }
    return true;
}
