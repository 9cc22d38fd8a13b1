/*
 * Gives Gwenna a snow strike and a cold spell as her attack methods.
 */
#include "rules/character/Gwenna.h"

#include <memory>

#include "actor/Actor.h"
#include "rules/character/ColdSpell.h"
#include "rules/character/SheetClips.h"
#include "script/enums/EffectType.h"

namespace {

constexpr int kCastingRate = 15;

}  // namespace

void SnowAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    // Set after the base set-up, so that the snow effect is the one that stays.
    normalImpact.effect = eEffectType::hit_yuki;
}

void Gwenna::SetupAttackMethods() {
    owner_.SetClip(ColdSpell::kCastingClip, SheetCastingClip(kCastingRate));
    // Clearing first keeps a repeated set-up from doubling the methods.
    ClearAttackMethods();
    AddMethod(std::make_unique<SnowAttack>());
    AddMethod(std::make_unique<ColdSpell>(owner_.GetStatus().category));
}
