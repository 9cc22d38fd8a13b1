/*
 * Sets up Half's clips and its two methods, a strike and the possession, and replaces the usual
 * rules for wandering and targets. While impaired, Half falls back on the base class for both.
 */
#include "rules/character/Half.h"

#include <memory>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "map/DungeonMap.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/Movement.h"
#include "rules/character/Possession.h"
#include "rules/character/SheetClips.h"
#include "rules/character/WalkClips.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kPossessionRate = 20;
constexpr int kFirstPoseClip = 8;
constexpr int kLastPoseClip = 15;

ClipRecord PossessionClip() {
    // Frames 0 to 35 in order; at 20 a second they last 1.8 seconds.
    std::vector<int> frames;
    for (int frame = 0; frame < 36; ++frame) {
        frames.push_back(frame);
    }
    return SheetWalkClip(frames, kPossessionRate);
}

bool IsKestraAlive() {
    for (const CActor* actor : GetActorWorld().GetActors()) {
        if (actor->GetStatus().type == eActorType::Kestra && actor->GetStatus().hitPoints > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Half::SetupAttackMethods() {
    SetWalkClipRate(owner_, kWalkRate);
    for (int clip = kFirstPoseClip; clip <= kLastPoseClip; ++clip) {
        // Clips the actor lacks are skipped. The record is copied so that everything but its rate
        // is kept.
        if (const ClipRecord* record = owner_.GetClip(clip)) {
            ClipRecord faster = *record;
            faster.fps = kPoseRate;
            owner_.SetClip(clip, faster);
        }
    }
    owner_.SetClip(Possession::kPossessionClip, PossessionClip());
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<Possession>());
}

void Half::OnUpkeep() {
    // Checked at each upkeep, so it also covers a Kestra who arrives after Half. One without hit
    // points does not count.
    if (owner_.GetStatus().category == eActorCategory::Friend && IsKestraAlive()) {
        Possession::LeaveMap(&owner_);
    }
}

void Half::PickWanderDestination() {
    const CDungeonMap* map = GetMap();
    if (owner_.GetStatus().category != eActorCategory::Enemy || IsImpaired() || map == nullptr) {
        IActorImpl::PickWanderDestination();
        return;
    }
    const TaPoint at = owner_.GetCellPosition();
    for (const CActor* other : GetActorWorld().GetActors()) {
        // One living actor of the player's side close by is enough, so the search ends at the
        // first.
        if (other != &owner_ && other->IsPlayerSide() && other->GetStatus().hitPoints > 0 &&
            map->IsNear(at, other->GetCellPosition(), 1)) {
            SetWanderCell(FindNearestExit(owner_));
            return;
        }
    }
    IActorImpl::PickWanderDestination();
}

bool Half::ClassifyAsAlly(TargetClass& out, const CActor& other) const {
    // A Half that is itself the player keeps the ordinary rule.
    if (owner_.GetStatus().category == eActorCategory::Player || IsImpaired()) {
        return IActorImpl::ClassifyAsAlly(out, other);
    }
    if (!other.IsPlayerSide()) {
        return false;
    }
    out = {1, 0};
    return true;
}

bool Half::ClassifyAsEnemy(TargetClass& out, const CActor& other) const {
    if (IsImpaired()) {
        return IActorImpl::ClassifyAsEnemy(out, other);
    }
    const ActorStatus& status = other.GetStatus();
    const bool hostile = status.category == eActorCategory::Enemy || status.category == eActorCategory::Boss;
    // This looks at the other actor alone, not at Half's own side. Enemies and bosses qualify,
    // with the same class that ClassifyAsAlly gives the player's side.
    if (!hostile || status.type == eActorType::Half || other.HasCondition(eConditionType::Scapegoat)) {
        return false;
    }
    out = {1, 0};
    return true;
}
