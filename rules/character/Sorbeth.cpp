/*
 * Registers the riddler's pose clip and rebuilds her method list from empty, so that setting up
 * again adds no duplicates.
 */
#include "rules/character/Sorbeth.h"

#include <memory>

#include "actor/Actor.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/character/Riddles.h"
#include "rules/character/SheetClips.h"

namespace {

constexpr int kPoseRate = 12;

template <typename R>
void AddRiddle(IActorImpl& impl, int rank) {
    auto riddle = std::make_unique<R>();
    riddle->SetRank(rank);
    impl.AddMethod(std::move(riddle));
}

}  // namespace

void Sorbeth::SetupAttackMethods() {
    owner_.SetClip(Riddle::kPoseClip, SouthPoseClip(kPoseRate));
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    // The riddles get the rank as it stands at this call; nothing here follows a later change.
    const int rank = owner_.GetStatus().rank;
    AddRiddle<RiddleTrapField>(*this, rank);
    AddRiddle<RiddleMetamorphose>(*this, rank);
    AddRiddle<RiddleRellocation>(*this, rank);
    AddRiddle<RiddleMemoryDisorder>(*this, rank);
    AddRiddle<RiddleEnemyZero>(*this, rank);
}
