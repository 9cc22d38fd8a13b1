/*
 * Removes the user from the map and strengthens the actor it enters. The shown path queues the
 * change behind a movement and an arrival effect, the hidden path makes it at once, and both
 * finish in the same static helpers. An actor outside the Enemy category is healed and given four
 * conditions before its power is restored, while an enemy gains levels instead. The user's hit
 * points are set to 0 and it is taken off the map without a death being played here.
 */
#include "rules/character/Possession.h"

#include <algorithm>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorActions.h"
#include "actor/ActorDatabase.h"
#include "actor/ActorParts.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/LungeCommands.h"
#include "command/SoundCommands.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kOpeningEffect = 70;
constexpr int kArrivalEffect = 94;
constexpr int kPossessionSound = 106;
constexpr float kMove = 0.26666668f;
constexpr float kArrival = 0.6166667f;
// The shared moment of the takeover: removal, healing, conditions and strengthening are all queued
// for it, after the arrival effect at 0.62.
constexpr float kTakeover = 0.76666665f;

constexpr int kBlessings[] = {eConditionType::Quick, eConditionType::Strong, eConditionType::Strengthening,
                              eConditionType::Invincible};

std::string PossessedLine(const CActor& user, const IGameObj& target) {
    return Format("%sは%sに憑依した！", NameOf(user), NameOf(target));
}

bool IsBlessed(const IGameObj* target) {
    // A target that is not an actor counts as not blessed, so healing and conditions are skipped.
    const CActor* actor = AsActor(target);
    return actor != nullptr && actor->GetStatus().category != eActorCategory::Enemy;
}

int MissingHitPoints(const IGameObj* target) {
    const CActor* actor = AsActor(target);
    // The exact gap to full health, for example 28 for an actor with 12 of 40.
    return actor != nullptr ? actor->GetStatus().maxHitPoints - actor->GetStatus().hitPoints : 0;
}

// The levels an enemy gains: twenty, or for one whose rank stands for its level the next rank while
// its type has one (else level 1 and nineteen more).
int LevelGain(CActor& enemy) {
    ActorStatus& status = enemy.GetStatus();
    // Level 0 marks an actor whose strength is told by its rank, so the steps below deal in ranks.
    if (status.level != 0) {
        return Possession::kLevelGain;
    }
    const int ranks = ActorDatabase::Instance().GetRankCount(status.type, status.category);
    // Ranks count from 0: with four ranks, rank 2 gains one more, while rank 3 is the last and
    // falls through.
    if (status.rank + 1 < ranks) {
        return 1;
    }
    if (IActorController* controller = enemy.GetController()) {
        // This changes the enemy before the gain is returned: it stands at level 1, and the
        // nineteen still to come make twenty. Call the function once per possession, since a
        // second call would find a level and return the full twenty.
        controller->SetLevel(1);
    }
    return Possession::kLevelGain - 1;
}

}  // namespace

Possession::Possession() {
    rangeType = RangeAdjacent;
    range = 1;
    useRate = 100;
}

void Possession::Execute() {
    FaceTarget(GetUser(), GetTarget());
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown();
    } else {
        ExecuteHidden();
    }
}

void Possession::ExecuteShown() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    CCommandController& commands = *GetCommands();
    PushLogMessage(PossessedLine(*user, *target), false, 0);
    PushHitEffect(user, &commands, kOpeningEffect, 0);
    // The drawn position is read now, while the user is still on the map, and handed to the move
    // as its coordinates.
    const std::array<float, 2> drawn = user->GetPixelPosition();
    Append(new CCmdPossessionMove(user, kMove, drawn[0], drawn[1]));
    Append(new CCmdPlayAnim(user, kPossessionClip, false, kMove));
    Append(new CCmdPlaySE(kPossessionSound, kMove));
    if (IGameObj* arrival = CreateEffectOn(*target, kArrivalEffect, 1.2f, 50, 0)) {
        Append(new CCmdPlayOneShotEffect(arrival, kArrival));
    }
    // Both calls wait for the takeover so that the user stays present for its own animation; doing
    // this directly would take it off the map before anything played.
    Append(
        new CCmdCallFunction(RunnableMethod<CActor, int>::Create(user, &CActor::SetHitpoint, 0), kTakeover));
    Append(new CCmdCallFunction(RunnableFunctoin<CActor*>::Create(&Possession::LeaveMap, user), kTakeover));
    if (IsBlessed(target)) {
        // The amount is worked out when the commands are built, not when the heal is played.
        ApplyFixedHealWithCommands(target, commands, user, AttackFixed, kKind, MissingHitPoints(target),
                                   kTakeover, false);
        for (const int blessing : kBlessings) {
            ApplyDamageWithCommands(commands, user, target, AttackFixed, kKind, blessing, -1, kTakeover,
                                    false, false);
        }
    }
    // AsActor gives null for a target that is no actor, which ApplyPossession accepts and ignores.
    Append(new CCmdCallFunction(
        RunnableFunctoin<CActor*>::Create(&Possession::ApplyPossession, AsActor(target)), kTakeover));
}

void Possession::ExecuteHidden() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    // The line names the user, so it is posted before the user leaves the map.
    PostMessage(PossessedLine(*user, *target), false);
    user->SetHitpoint(0);
    LeaveMap(user);
    if (IsBlessed(target)) {
        ApplyFixedHealAndLog(target, user, AttackFixed, kKind, MissingHitPoints(target));
        for (const int blessing : kBlessings) {
            ApplyDamageAndLog(user, target, AttackFixed, kKind, blessing, -1, false);
        }
    }
    // Comes after the heal and the conditions, so RecalcStats runs with them already applied.
    ApplyPossession(AsActor(target));
}

void Possession::LeaveMap(CActor* actor) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (actor == nullptr || map == nullptr) {
        return;
    }
    // The party list must not keep an actor the object manager is about to flush.
    std::erase(map->MutableParty(), actor);
    map->RemoveObject(*actor);
}

void Possession::ApplyPossession(CActor* target) {
    if (target == nullptr) {
        return;
    }
    ActorStatus& status = target->GetStatus();
    if (status.category != eActorCategory::Enemy) {
        // Power is restored to the base maximum but never below 1: a base of 8 gives 8, a base of
        // 0 gives 1.
        target->SetPower(std::max<int>(status.baseMaxPower, 1));
        target->RecalcStats();
        return;
    }
    // An enemy already at level 99 gains nothing and also keeps its action points.
    if (status.level >= kTopLevel) {
        return;
    }
    GetActorActions().PushLevelChange(*target, LevelGain(*target));
    // The enemy that has just grown loses the action points it had left.
    target->SetActionPoints(0);
}
