/*
 * Gives the boss's skills their common steps: deciding whether a cast is drawn, filling the
 * affected list, and queuing the commands that open a cast and later return the camera. IsShown
 * reads the same list that CollectLivingActors fills, so away from Boss floors its answer can
 * change once targets have been collected.
 */
#include "rules/character/BresselSkill.h"

#include <algorithm>

#include "actor/Actor.h"
#include "command/ClipCommands.h"
#include "command/SoundCommands.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/SheetClips.h"
#include "script/enums/MapEnums.h"

namespace {

constexpr int kSkillVoice = 3;

}  // namespace

bool BresselSkill::IsShown() const {
    const CDungeonMap* map = GetMap();
    const CActor* user = GetUser();
    if (map == nullptr || user == nullptr) {
        return false;
    }
    if (map->GetFloorType() == eFloorType::Boss || map->IsVisible(*user, user->GetCellPosition())) {
        return true;
    }
    const auto& affected = GetAffected();
    return std::any_of(affected.begin(), affected.end(), [map](const IGameObj* object) {
        return map->IsVisible(*object, object->GetCellPosition());
    });
}

// The list is emptied before the null checks, so a call that returns early leaves no targets
// behind from an earlier cast.
void BresselSkill::CollectLivingActors(const std::function<bool(const CActor&, const CActor&)>& test) {
    CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    Affected().clear();
    if (user == nullptr || map == nullptr || map->GetServices().objects == nullptr) {
        return;
    }
    for (IGameObj* object : map->GetServices().objects->GetObjects(eGameObjType::Actor)) {
        CActor* actor = AsActor(object);
        if (actor != nullptr && actor != user && actor->GetStatus().hitPoints > 0 && test(*user, *actor)) {
            Affected().push_back(actor);
        }
    }
}

void BresselSkill::PushCastOpening(const std::string& text, int castEffect) {
    CActor* user = GetUser();
    PushLogMessage(text, false, 0);
    PushCameraFollow(user, 0);
    PushHitEffect(user, GetCommands(), castEffect, 0);
    // The pose and the voice share kCastStart, and CastEnd counts from it too, so moving the pose
    // alone would put times built on CastEnd out of step.
    Append(new CCmdPlayAnim(user, kCastClip, false, kCastStart));
    Append(new CCmdSystemVoice(user, kSkillVoice, kCastStart, false, false));
}

// The user must be set. Null comes back only when the effect could not be made.
IGameObj* BresselSkill::UserCellEffect(int type, float scale) const {
    IGameObj* effect = CreateEffectOn(*GetUser(), type, scale, 50, 5);
    if (effect != nullptr) {
        effect->SetPriority(static_cast<eGameObjPriority>(3));
    }
    return effect;
}

float BresselSkill::CastEnd() const {
    return kCastStart + ClipSeconds(*GetUser(), kCastClip);
}

void BresselSkill::PushCameraToPlayer(float at) {
    PushCameraFollow(GetMap() != nullptr ? GetMap()->GetPlayer() : nullptr, at);
}
