/*
 * Rebuilds the owner's attack list from category and rank, a strike first and then the spells open
 * to her, after giving non-players their casting clips. A low-rank boss also puts on the auras
 * that Update and the draw calls work on.
 */
#include "rules/character/Zephra.h"

#include <memory>

#include "actor/Actor.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/character/SheetClips.h"
#include "rules/character/ZephraSpells.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kClipRate = 20;
constexpr int kAuraRanks = 2;

}  // namespace

void Zephra::SetupAttackMethods() {
    const int category = owner_.GetStatus().category;
    const int rank = owner_.GetStatus().rank;
    if (category != eActorCategory::Player) {
        owner_.SetClip(ZephraSpell::kCastingClip, SouthPoseClip(kClipRate));
        owner_.SetClip(ZephraSpell::kHoldingClip, SheetWalkClip({19, 18}, kClipRate));
    }
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    const bool hostile = category == eActorCategory::NonPlayer || category == eActorCategory::Enemy;
    // A boss does not count as hostile here, so like the party she gets both spells at any rank.
    // Ranks count from zero: 3 is Rank04.
    if (!hostile || rank >= 3) {
        AddMethod(std::make_unique<SpiralSealMethod>(category));
    }
    if (!hostile || rank >= 2) {
        AddMethod(std::make_unique<TwinWardMethod>(category));
    }
    if (category == eActorCategory::Boss) {
        AddMethod(std::make_unique<DragonRing>(category));
        if (rank < kAuraRanks) {
            auras_.Wear();
        }
    }
}
