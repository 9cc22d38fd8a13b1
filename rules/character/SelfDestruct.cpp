/*
 * Decides which deaths make an enemy explode and carries the explosion out. A hit queues the
 * actor's own reaction, and ReportSelfDestruct records the resulting death under the
 * self-destruction kind. IsSettingOffDeath recognises that kind in a later death record, and
 * PushSelfExplosion uses the same record to choose the blast's attack id.
 */
#include "rules/character/SelfDestruct.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "map/DungeonMap.h"
#include "map/GameObj.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/fire/DetonateAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "script/enums/EffectType.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

// (death kind, attack id) of the explosions that set an enemy off: the powder drug, the exploding gap,
// the magical tag, the land mine, and the blasts of the other skills and self-destructions.
constexpr std::pair<int, int> kSettingOffHits[] = {{7, 226}, {10, 311}, {9, 286}, {11, 312},
                                                   {4, 24},  {4, 91},   {4, 92},  {1, 125}};
constexpr int kOwnReaction = 4;

}  // namespace

// A self-destruction counts whatever its attack id, so the -1 that ReportSelfDestruct writes still
// passes. Other deaths must match both numbers: kind 4 with id 24 is in the table, kind 4 with id
// 25 is not.
bool IsSettingOffDeath(const DeadInfo& death) {
    if (death.attackKind == kSelfDestructDeathKind) {
        return true;
    }
    const std::pair<int, int> hit{death.attackKind, death.attackId};
    return std::find(std::begin(kSettingOffHits), std::end(kSettingOffHits), hit) !=
           std::end(kSettingOffHits);
}

short SelfExplosionId(const DeadInfo& death) {
    return death.attackKind == kSelfDestructDeathKind ? kSelfDestructBlastId : kSetOffBlastId;
}

void PushSelfExplosion(CActor& actor, int strength, const DeadInfo& death) {
    CDungeonMap* map = GetActorWorld().GetMap();
    IBehaviorActions* actions = GetBehaviorServices().actions;
    const TaPoint at = actor.GetCellPosition();
    CCell* centre = map != nullptr ? map->GetCell(at.x, at.y) : nullptr;
    // Checked before the effect is created, so no picture is left without an action to own it.
    if (centre == nullptr || actions == nullptr) {
        return;
    }
    // The picture grows with the blast: strength 2 gives a scale of 8. If no effect can be
    // created, the detonation is still queued, with a null picture.
    const float scale = 4.0f * static_cast<float>(strength);
    IGameObj* blast = CreateEffectAt(at, eEffectType::enjou, scale, 50, 30);
    if (blast != nullptr) {
        blast->SetAnchor(0.5f, 0.74f);
    }
    actions->PushAction(
        new CDetonateAction(&actor, centre, strength, SelfExplosionId(death), nullptr, blast));
}

void QueueOwnReaction(CActor& actor) {
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        TurnReaction reaction;
        // The actor stands on both sides of the reaction, as no one else takes part in it.
        reaction.actor = &actor;
        reaction.other = &actor;
        reaction.kind = kOwnReaction;
        turns->QueueReaction(reaction);
    }
}

void ReportSelfDestruct(CActor& actor, bool visible) {
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        DeadInfo death;
        death.victim = &actor;
        death.visible = visible ? 1 : 0;
        death.attackKind = kSelfDestructDeathKind;
        death.attackId = -1;
        death.flags = 1;
        turns->AddDeadInfo(death);
    }
}

bool IsActorCellSeen(const CActor& actor) {
    const CDungeonMap* map = GetActorWorld().GetMap();
    return map != nullptr && map->IsVisible(actor, actor.GetCellPosition());
}
