/*
 * Adjusts the base strike: the shared setup runs first, then the wave impact, noRush and, for the
 * lower ranks, a flag are laid over its values.
 */
#include "rules/character/FlashAttack.h"

#include "actor/Actor.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"

namespace {

// The wave's sound (bank number 58).
constexpr int kWaveSound = 58;

}  // namespace

const StrikeEffect FlashAttack::kWaveImpact{eEffectType::onpa, kWaveSound, {0xff, 0xff, 0xff}, 50, 15, 0.0f};

void FlashAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    noRush = true;
    normalImpact = kWaveImpact;
    if (user != nullptr && user->GetStatus().rank <= eActorRank::Rank03) {
        // Replaces the whole flag value; higher ranks keep what the base setup left.
        flags = MethodIgnoresDefence;
    }
}
