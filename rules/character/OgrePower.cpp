/*
 * Strengthens the user, who is both source and target of the damage call that carries the
 * condition. Unseen, Execute posts two messages and applies it at once. ExecuteShown spreads the
 * same steps over time: the announcement at 0, then voice, aura, second message and condition
 * together at kStrain, 16 / 60 or about 0.27 seconds.
 */
#include "rules/character/OgrePower.h"

#include <string>

#include "actor/Actor.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"

namespace {

constexpr int kSkillVoice = 3;
constexpr float kStrain = 16.0f / 60.0f;
constexpr std::uint8_t kAuraAlpha = 180;

std::string Announcement(const CActor& user) {
    return std::string(user.GetDisplayName()) + "の剛技「剛力無双」！";
}

std::string RiseLine(const CActor& user) {
    return std::string(user.GetDisplayName()) + "の鬼圧が急上昇した！";
}

// Only Strong is tested: a user without it receives Strong, and one who has it receives
// Strengthening. The shown path makes this choice while it queues the commands, not when they
// play.
int PowerCondition(const CActor& user) {
    return user.HasCondition(eConditionType::Strong) ? eConditionType::Strengthening : eConditionType::Strong;
}

}  // namespace

OgrePower::OgrePower() {
    rangeType = RangeInSight;
}

void OgrePower::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*user);
        return;
    }
    PostMessage(Announcement(*user), false);
    PostMessage(RiseLine(*user), false);
    ApplyDamageAndLog(user, user, AttackFixed, kKind, PowerCondition(*user), -1, false);
}

void OgrePower::ExecuteShown(CActor& user) {
    CCommandController& commands = *GetCommands();
    PushLogMessage(Announcement(user), false, 0);
    PushActorHitEffect(commands, &user, eEffectType::hatsudoY, 0);
    PushStopDashCall(GetTarget(), 0);
    Append(new CCmdSystemVoice(&user, kSkillVoice, kStrain, false, false));
    if (IGameObj* aura = CreateEffectOn(user, eEffectType::gourikimusou, 3, 40, -20)) {
        aura->SetAlpha(kAuraAlpha);
        // The last argument stands where an end time would go, tying the aura's end to its own
        // clip.
        Append(new CCmdPlayEffect(aura, nullptr, false, kStrain, CCmdPlayEffect::kUntilClipEnds));
    }
    Append(new CCmdPlaySE(eSEType::SE0602, kStrain));
    PushLogMessage(RiseLine(user), false, kStrain);
    ApplyDamageWithCommands(commands, &user, &user, AttackFixed, kKind, PowerCondition(user), -1, kStrain,
                            false, false);
}
