/*
 * Sets the slash as the normal impact after the base set-up, replacing its default or a weapon
 * look's effect and sound.
 */
#include "rules/attacks/SlashAttack.h"

#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"

const StrikeEffect SlashAttack::kSlashImpact{
    eEffectType::hit_rotationB, eSEType::SE0141, {0xff, 0xff, 0xff}, 50, 15, 1.5f};

void SlashAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    normalImpact = kSlashImpact;
}
