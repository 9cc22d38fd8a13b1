/*
 * Fits the actor with a casting clip, a strike and, depending on category and rank, one of two
 * pairs of poison skills.
 */
#include "rules/character/Pollika.h"

#include <memory>

#include "actor/Actor.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/character/PollikaSkills.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kCastingRate = 15;

}  // namespace

void Pollika::SetupAttackMethods() {
    owner_.SetClip(PollikaSkill::kCastingClip, SouthPoseClip(kCastingRate));
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    const ActorStatus& status = owner_.GetStatus();
    // Category is tested before rank, so a boss or partner has the wide forms even at the lowest
    // rank, while others below Rank03 keep just the strike.
    if (status.category == eActorCategory::Boss || status.category == eActorCategory::Friend) {
        AddMethod(std::make_unique<MelancholyPoisonForBoss>());
        AddMethod(std::make_unique<NeurotoxinForBoss>());
    } else if (status.rank >= eActorRank::Rank03) {
        AddMethod(std::make_unique<MelancholyPoison>());
        AddMethod(std::make_unique<Neurotoxin>());
    }
}
