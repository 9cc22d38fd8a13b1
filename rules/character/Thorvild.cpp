/*
 * Registers the sheet clips that the skills refer to by number, then rebuilds the owner's attack
 * list from its category and rank.
 */
#include "rules/character/Thorvild.h"

#include <memory>

#include "actor/Actor.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/character/AnimalAttack.h"
#include "rules/character/SheetClips.h"
#include "rules/character/ThorvildHands.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kClipRate = 20;
constexpr int kSheetPage = 4;

// The clip numbers come from the attack classes themselves, so the clip a skill plays and the one
// stored here cannot drift apart.
void SetClips(CActor& owner) {
    owner.SetClip(HandGravitate::kPoseClip,
                  SheetPoseClip({10, 11, 12, 13, 14, 15, 16, 17}, kClipRate, kSheetPage));
    owner.SetClip(AnimalAttack::kSummonClip, SheetPoseClip(FrameRun(10), kClipRate, kSheetPage));
    ClipRecord held = SheetPoseClip({8, 9}, kClipRate, kSheetPage);
    held.repeat = -1;
    owner.SetClip(AnimalAttack::kHeldClip, held);
}

}  // namespace

void Thorvild::SetupAttackMethods() {
    SetClips(owner_);
    // Emptied first, so that a repeated setup does not add the same methods twice.
    ClearAttackMethods();
    const ActorStatus& status = owner_.GetStatus();
    const int rank = status.rank;
    if (status.category == eActorCategory::Boss) {
        AddMethod(std::make_unique<HandRelease>(rank));
        AddMethod(std::make_unique<HandGravitate>(rank));
        AddMethod(std::make_unique<Teleport>(rank));
        AddMethod(std::make_unique<AnimalAttack>(status.category));
        return;
    }
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<HandRelease>(rank));
    AddMethod(std::make_unique<HandGravitate>(rank));
    if (status.category != eActorCategory::Friend) {
        return;
    }
    // The rank steps add up: a partner below Rank04 has three methods, at Rank04 four, from Rank05
    // five.
    if (rank >= eActorRank::Rank04) {
        AddMethod(std::make_unique<Teleport>(rank));
    }
    if (rank >= eActorRank::Rank05) {
        AddMethod(std::make_unique<AnimalAttack>(status.category));
    }
}
