// The small questions the parts of the weapon strike share.

#include "rules/attacks/StrikeAttackParts.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "script/enums/ActorEnums.h"

namespace strike_parts {

// Shared by the shown and the hidden strike so that both word a result alike; callers skip an
// empty line.
std::string HitLine(const CActor* user, const IGameObj* target, const DamageResult& result) {
    if (user == nullptr || target == nullptr) {
        return std::string();
    }
    return HitResultLine(*user, *target, result.info.damageKind, result.info.effectKind, result.hitPointsLost,
                         result.hitPointsGained);
}

Talos::Random::ITalosRandomGenerator& Random() {
    return GetActorWorld().GetRandom();
}

bool IsPlayer(const CActor* actor) {
    return actor != nullptr && actor->GetStatus().category == eActorCategory::Player;
}

// The mask keeps only the lowest three bits, so a stored 9 gives 1 and the result can index the
// eight directions.
int Facing(const CActor& actor) {
    return actor.GetStatus().facing & 7;
}

}  // namespace strike_parts
