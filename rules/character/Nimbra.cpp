/*
 * Runs a cycle of hiding and showing on one counter, next to a strike of varying strength and a
 * half random walk. OnAppear sets the starting phase, OnUpkeep counts turns and switches phase,
 * and Fade enters the hidden one. The counter restarts at each switch and is saved, so a loaded
 * game resumes in mid-phase.
 */
#include "rules/character/Nimbra.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "persist/Serializer.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/Movement.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kHoldBackPercent = 20;
constexpr int kFadeVoicePercent = 30;
constexpr int kFadeVoiceSituation = 3;
constexpr int kTurnsPerRank = 5;
constexpr int kShortestSpan = 10;

int Percent() {
    return static_cast<int>(GetActorWorld().GetRandom().Next() % 100);
}

}  // namespace

CovertAttack::CovertAttack() {
    hitKind = AttackFixed;
}

bool CovertAttack::Prepare() {
    // Drawn anew for each preparation: 50 to 99 gives full strength, 0 to 49 half.
    power = Percent() >= 50 ? kFull : kHalf;
    return CStrikeAttack::Prepare();
}

void Nimbra::SetupAttackMethods() {
    ClearAttackMethods();
    AddMethod(std::make_unique<CovertAttack>());
}

int Nimbra::RankIndex() const {
    return owner_.GetStatus().rank;
}

void Nimbra::OnAppear() {
    fadeCounter_ = 0;
    const int category = owner_.GetStatus().category;
    if (category != eActorCategory::Player && category != eActorCategory::NonPlayer && RankIndex() >= 1) {
        owner_.GetConditions().SetCondition(eConditionType::StealthEx, -1);
    } else {
        owner_.GetConditions().RemoveCondition(eConditionType::StealthEx);
    }
}

int Nimbra::VisibleSpan() const {
    // Rank indices 1, 2 and 3 give 20, 15 and 10 turns, and 4 stays at 10 through the lower bound.
    // At a quarter of her hit points or less the span is halved, rounding down: 15 becomes 7.
    const int span = std::max(kTurnsPerRank * (5 - RankIndex()), kShortestSpan);
    const ActorStatus& status = owner_.GetStatus();
    return 4 * status.hitPoints <= status.maxHitPoints ? span / 2 : span;
}

void Nimbra::OnUpkeep() {
    const int category = owner_.GetStatus().category;
    // While she is impaired the counter stands still, so the phase is prolonged rather than
    // skipped.
    if (category == eActorCategory::Player || category == eActorCategory::NonPlayer || RankIndex() == 0 ||
        IsImpaired()) {
        return;
    }
    const int turns = ++fadeCounter_;
    if (owner_.HasCondition(eConditionType::StealthEx)) {
        // Hidden time grows with rank, 5 turns at index 1 and 15 at index 3, while the visible
        // span shrinks.
        if (turns >= kTurnsPerRank * RankIndex()) {
            owner_.GetConditions().RemoveCondition(eConditionType::StealthEx);
            fadeCounter_ = 0;
        }
        return;
    }
    if (turns >= VisibleSpan()) {
        Fade();
    }
}

void Nimbra::Fade() {
    // Taken before the condition is set, so it tells whether the player could see her cell as she
    // began to fade.
    const bool seen = GetActorWorld().IsInSight(owner_.GetCellPosition());
    owner_.GetConditions().SetCondition(eConditionType::StealthEx, -1);
    fadeCounter_ = 0;
    if (!seen || Percent() >= kFadeVoicePercent) {
        return;
    }
    // One in a hundred of the voiced fades, so about 0.3 percent of those in sight.
    if (Percent() == 0) {
        owner_.PlayVoiceLine(kRareFadeVoice);
    } else {
        owner_.GetVoice().Play(100, kFadeVoiceSituation);
    }
}

int Nimbra::DecideAttack() {
    // A negative room index means she stands outside the rooms; no draw is made there.
    if (GetActorWorld().RoomIndexAt(owner_.GetCellPosition()) < 0) {
        return -1;
    }
    return Percent() < kHoldBackPercent ? 0 : -1;
}

bool Nimbra::MoveStep() {
    const std::optional<TaPoint> destination = GetDestination();
    const TaPoint at = owner_.GetCellPosition();
    CCell* step = nullptr;
    if (GetActorWorld().RoomIndexAt(at) < 0) {
        step = StepToward(owner_, destination);
    } else {
        const bool close =
            destination && std::abs(destination->x - at.x) <= 1 && std::abs(destination->y - at.y) <= 1;
        // Next to her destination she always steps at random, without a draw; farther off she
        // heads for it on draws 50 to 99.
        step = !close && Percent() > 49 ? StepToward(owner_, destination) : StepRandom(owner_);
    }
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return step != nullptr && actions != nullptr && actions->PushMove(owner_, *step);
}

void Nimbra::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    out.WriteU16(fadeCounter_);
}

bool Nimbra::Deserialize(Deserializer& in) {
    // The base record must be read first, as it was written first. The length test then keeps the
    // 16-bit read within the data.
    if (!IActorImpl::Deserialize(in) || in.Remaining() < sizeof(std::uint16_t)) {
        return false;
    }
    fadeCounter_ = in.ReadU16();
    return true;
}
