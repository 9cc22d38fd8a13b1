/*
 * Strengthens its user and strikes nobody. Execute either posts two messages and calls Apply at
 * once, or lets ExecuteShown queue the presentation with Apply as its last call, so the gain comes
 * after the announcement on both paths. Apply holds the rules themselves and splits them by the
 * user's side.
 */
#include "rules/character/CoreOverload.h"

#include <algorithm>
#include <string>

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kSkillVoice = 3;
constexpr int kStrongTurns = 5;
constexpr int kMostPower = 15;
constexpr int kMostAttack = 65535;
constexpr float kPose = 16.0f / 60.0f;
constexpr float kDone = 61.0f / 60.0f;

std::string Announcement(const CActor& user) {
    return std::string(user.GetDisplayName()) + "の熱核「炉心暴走」！";
}

std::string HeatLine(const CActor& user) {
    return std::string(user.GetDisplayName()) + "の周囲の放射線量が増大した！";
}

}  // namespace

CoreOverload::CoreOverload() {
    rangeType = RangeInSight;
    useRate = 20;
}

void CoreOverload::Apply() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    // The player's side gets a condition of 5 turns and returns here, so its base values are not
    // touched.
    if (user->IsPlayerSide()) {
        user->GetConditions().SetCondition(eConditionType::Strong, kStrongTurns);
        return;
    }
    ActorStatus& status = user->GetStatus();
    // The maximum is raised first because it then limits the power: 8 becomes 9, while 15 stays at
    // 15.
    const int maximum = std::min(status.baseMaxPower + 1, kMostPower);
    user->SetBasePower(maximum);
    user->SetPower(std::min(status.basePower + 1, maximum));
    // The fifth is cut to a whole number but is at least 1: an attack of 33 gains 6, and an attack
    // of 4 gains 1 instead of 0.
    const int raise = std::max(1, static_cast<int>(0.2f * status.baseAttack));
    // The sum is limited while it is still an int; past 65535 the 16-bit field would wrap round to
    // a small value.
    status.baseAttack = static_cast<std::uint16_t>(std::min(status.baseAttack + raise, kMostAttack));
    // Recalculated last, once the raised values are in place.
    user->RecalcPower();
    user->RecalcAttack();
}

void CoreOverload::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*user);
        return;
    }
    PostMessage(Announcement(*user), false);
    PostMessage(HeatLine(*user), false);
    Apply();
}

void CoreOverload::ExecuteShown(CActor& user) {
    CCommandController& commands = *GetCommands();
    PushLogMessage(Announcement(user), false, 0);
    PushActorHitEffect(commands, &user, eEffectType::hatsudoY, 0);
    PushStopDashCall(GetTarget(), 0);
    Append(new CCmdPlayAnim(&user, kOverloadClip, false, kPose));
    Append(new CCmdSystemVoice(&user, kSkillVoice, kPose, false, false));
    if (IGameObj* glow = CreateEffectOn(user, eEffectType::Drayce_Dive, 1.2f, 50, 0)) {
        glow->SetAnchor(0.5f, 1.0f);
        Append(new CCmdPlayOneShotEffect(glow, kPose));
    }
    Append(new CCmdPlaySE(eSEType::SE0317, kPose));
    // The heat clip, the shake and the second message wait for the overload clip to end: a clip of
    // 0.5 seconds puts them at about 0.77.
    const float heat = ClipSeconds(user, kOverloadClip) + kPose;
    Append(new CCmdPlayAnim(&user, kHeatClip, false, heat));
    Append(new CCmdShakeCamera(GetCommandServices().camera, 40, 0.5f, 8, heat, false));
    PushLogMessage(HeatLine(user), false, heat);
    Append(new CCmdIdleAnim(&user, kDone, true));
    // Bound to this object, which must outlive the queue; until this moment the user's values are
    // unchanged.
    Append(new CCmdCallFunction(RunnableMethod<CoreOverload>::Create(this, &CoreOverload::Apply), kDone));
}
