/*
 * Turns the base strike into one that is certain to be critical: Setup raises the roll, and each
 * Execute variant announces the blow before handing over to the base class, which does the
 * hitting.
 */
#include "rules/character/CriticalStrike.h"

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/EffectType.h"

namespace {

constexpr float kOpening = 0.25f;

}  // namespace

CriticalStrike::CriticalStrike(int rate) {
    useRate = rate;
}

void CriticalStrike::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    // Set after the base set-up, so nothing done there can overwrite it.
    criticalPercent = 100;
}

void CriticalStrike::ExecuteShown() {
    if (GetUser() != nullptr && GetCommands() != nullptr) {
        PushLogMessage(Format("%sの痛恨！", NameOf(*GetUser())), false, 0);
        PushActorHitEffect(*GetCommands(), GetUser(), eEffectType::hatsudoR, kOpening);
    }
    CStrikeAttack::ExecuteShown();
}

void CriticalStrike::ExecuteHidden() {
    if (GetUser() != nullptr) {
        PostMessage(Format("%sの痛恨！", NameOf(*GetUser())), true);
    }
    CStrikeAttack::ExecuteHidden();
}
