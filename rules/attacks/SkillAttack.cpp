/*
 * Gives skills a common frame: Setup restores the effect and pose fields, Prepare fills the
 * affected list, and Execute picks the shown or the hidden hook, both of which are empty here. The
 * helpers queue pictures, sounds and deaths at given times for a subclass to combine. A subclass
 * with its own effect values has to set them after this Setup, which overwrites them.
 */
#include "rules/attacks/SkillAttack.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/ActorNotices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "talos/System/Delegator.h"
#include "world/DeadInfo.h"

namespace {

constexpr int kType25 = 25;

}  // namespace

void CSkillAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CAttackMethod::Setup(user, target, commands);
    effect = -1;
    effectScale = 1.5f;
    effectX = 50;
    effectY = 30;
    effectSound = -1;
    // The pose clips are numbered from 8 by facing, so facing 3 uses clip 11; without a user it
    // stays at 8.
    poseClip = 8 + (user != nullptr ? user->GetStatus().facing : 0);
    poseSound = kPoseSound;
}

// A missing target leaves the list empty but does not stop the skill, since the answer is true
// either way.
bool CSkillAttack::Prepare() {
    Affected().clear();
    if (GetTarget() != nullptr) {
        Affected().push_back(GetTarget());
    }
    return true;
}

void CSkillAttack::Execute() {
    if (IsShownFlag()) {
        ExecuteShown();
    } else {
        ExecuteHidden();
    }
}

void CSkillAttack::CollectLineTargets() {
    // The list is emptied before the checks, so a missing map or user leaves no targets from an
    // earlier use.
    Affected().clear();
    const CDungeonMap* map = GetMap();
    const CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    CActor* user = GetUser();
    if (objects == nullptr || user == nullptr) {
        return;
    }
    const TaPoint from = user->GetCellPosition();
    for (IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
        CActor* actor = AsActor(object);
        if (actor == user || actor->GetStatus().hitPoints <= 0 || !IsInRange(actor, user)) {
            continue;
        }
        // Other range types skip the facing test and take living actors on any side.
        if (rangeType == RangeAdjacent || rangeType == RangeLine) {
            const TaPoint to = actor->GetCellPosition();
            if (VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y)) !=
                user->GetStatus().facing) {
                continue;
            }
        }
        Affected().push_back(actor);
    }
}

void CSkillAttack::PushCellEffect(IGameObj* object, float at) {
    // A negative effect suppresses the sound as well as the picture.
    if (object == nullptr || effect < 0) {
        return;
    }
    if (IGameObj* shown = CreateEffectOn(*object, effect, effectScale, effectX, effectY)) {
        Append(new CCmdPlayOneShotEffect(shown, at));
    }
    // The sound is queued even when the effect object could not be created.
    Append(new CCmdPlaySE(effectSound, at));
}

void CSkillAttack::PushHitEffect(IGameObj* actor, CCommandController* commands, int hitEffect, float at) {
    if (commands != nullptr) {
        PushActorHitEffect(*commands, actor, hitEffect, at);
    }
}

void CSkillAttack::PushDeadInfoCall(const DeadInfo& death, float at) {
    Append(new CCmdCallFunction(RunnableFunctoin<DeadInfo>::Create(&RegisterDeath, death), at));
}

int CSkillAttack::CountNearbyType25Actors() const {
    const CDungeonMap* map = GetMap();
    if (map == nullptr || GetUser() == nullptr) {
        return 0;
    }
    std::vector<IGameObj*> near;
    map->CollectNearbyActors(near, *GetUser());
    int count = 0;
    for (const IGameObj* object : near) {
        const CActor* actor = AsActor(object);
        // The conditional covers the whole test, so a null actor or another type adds 0.
        count += actor != nullptr && actor->GetStatus().type == kType25 ? 1 : 0;
    }
    return count;
}
