/*
 * Makes a strike lower the player's fullness as it lands, and equips the character with that
 * strike and with ApetiteStimulation. Setup clears the running fullness; PushImpactEffect then
 * lets the base class show the impact and, for a hit that takes something, queues a log line and a
 * delayed SetFullness. Since those calls run later on the timeline, fullnessAfter_ carries the
 * result from hit to hit within one attack.
 */
#include "rules/character/Aubrel.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "rules/character/ApetiteStimulation.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "talos/System/Delegator.h"

namespace {

constexpr std::array<int, 6> kHitDrop = {0, 0, 0, 1, 3, 0};
constexpr int kClipRate = 15;
constexpr float kLineAfterHit = 0.01f;

}  // namespace

int AubrelAttack::FullnessDropOfHit(int rank) {
    return kHitDrop[static_cast<std::size_t>(std::clamp(rank, 0, 5))];
}

void AubrelAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    fullnessAfter_ = -1;
}

void AubrelAttack::PushImpactEffect(IGameObj* target, bool critical, float at, int mode) {
    CStrikeAttack::PushImpactEffect(target, critical, at, mode);
    CActor* player = AsActor(target);
    const CActor* user = GetUser();
    if (player == nullptr || user == nullptr || player->GetStatus().category != eActorCategory::Player) {
        return;
    }
    // The status still holds the old value while earlier hits wait in the queue, so a second hit
    // counts from the first one's result. At rank index 4, 50 goes to 47 and then to 44; reading
    // the status both times would end at 47.
    const int before = fullnessAfter_ >= 0 ? fullnessAfter_ : player->GetStatus().fullness;
    const int after = std::max(0, before - FullnessDropOfHit(user->GetStatus().rank));
    if (after == before) {
        return;
    }
    fullnessAfter_ = after;
    char line[256];
    std::snprintf(line, sizeof line, "%sは満腹度が<color = 255, 130, 140>%d</color>さがった！",
                  player->GetDisplayName(), before - after);
    PushLogMessage(line, false, at + kLineAfterHit);
    Append(
        new CCmdCallFunction(RunnableMethod<CActor, int>::Create(player, &CActor::SetFullness, after), at));
}

void Aubrel::SetupAttackMethods() {
    owner_.SetClip(ApetiteStimulation::kCastingClip, SouthPoseClip(kClipRate));
    owner_.SetClip(ApetiteStimulation::kHoldingClip, SheetWalkClip({19, 18}, kClipRate));
    ClearAttackMethods();
    AddMethod(std::make_unique<AubrelAttack>());
    AddMethod(std::make_unique<ApetiteStimulation>(owner_.GetStatus().rank));
}
