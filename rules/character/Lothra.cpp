/*
 * Rebuilds the method list from scratch, so a repeated setup adds no duplicates and both clouds
 * take the current rank.
 */
#include "rules/character/Lothra.h"

#include <memory>

#include "actor/Actor.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/character/VirusCloud.h"

void Lothra::SetupAttackMethods() {
    ClearAttackMethods();
    const int rank = owner_.GetStatus().rank;
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<Debilitation>(rank));
    AddMethod(std::make_unique<MuscleFlaccid>(rank));
}
