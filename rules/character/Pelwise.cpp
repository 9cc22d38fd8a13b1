/*
 * Gives the character two single-play clips and two attacks, with the photograph's use rate set by
 * rank.
 */
#include "rules/character/Pelwise.h"

#include <algorithm>
#include <memory>

#include "actor/Actor.h"
#include "rules/character/FlashAttack.h"
#include "rules/character/Psychography.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kClipRate = 20;
// The photograph's use rate, Rank01 .. Rank06.
constexpr int kPhotographRates[] = {0, 20, 15, 0, 0, 0};

// A single play of the sheet frames.
ClipRecord PlayedOnce(const std::vector<int>& frames) {
    ClipRecord clip = SheetWalkClip(frames, kClipRate);
    clip.repeat = 0;
    return clip;
}

}  // namespace

void Pelwise::SetupAttackMethods() {
    owner_.SetClip(Psychography::kPoseClip, PlayedOnce({0, 1, 2, 3, 4, 5, 6, 7}));
    // Alternates the last two frames of the pose clip, so the shot carries on from where the pose
    // ends.
    owner_.SetClip(Psychography::kShotClip, PlayedOnce({6, 7, 6, 7, 6, 7, 6, 7}));
    ClearAttackMethods();
    AddMethod(std::make_unique<FlashAttack>());
    auto photograph = std::make_unique<Psychography>();
    // Keeps the table index between Rank01 and Rank06: Rank02 gets 20, Rank03 gets 15, and the
    // other ranks get 0.
    const int rank = std::clamp<int>(owner_.GetStatus().rank, eActorRank::Rank01, eActorRank::Rank06);
    photograph->useRate = kPhotographRates[rank];
    AddMethod(std::move(photograph));
}
