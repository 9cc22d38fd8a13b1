/*
 * Gives the ice boss her methods and times the great burst with one saved counter. DecideAttack
 * and AttackStep both ask BurstDue, which holds at 0 and from 30 on: the first announces the
 * attack, the second restarts the counter and pushes the burst. Decisions in between raise the
 * counter by one and leave the choice to the base.
 */
#include "rules/character/BossVessa.h"

#include <memory>

#include "actor/Actor.h"
#include "persist/Serializer.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/FrozenRay.h"
#include "rules/character/GlacialBurst.h"
#include "rules/character/IceMass.h"
#include "rules/character/WalkClips.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr std::uint8_t kIdleRate = 15;

}  // namespace

void BossVessa::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    out.WriteU32(static_cast<std::uint32_t>(freezeCounter_));
}

bool BossVessa::Deserialize(Deserializer& in) {
    if (!IActorImpl::Deserialize(in) || in.Remaining() < sizeof(std::uint32_t)) {
        return false;
    }
    freezeCounter_ = static_cast<std::int32_t>(in.ReadU32());
    return true;
}

void BossVessa::SetupAttackMethods() {
    SetWalkClipRate(owner_, kIdleRate);
    ClearAttackMethods();
    // The order of the AddMethod calls fixes the indices: strike 0, ice 1, ray 2, burst 3. The
    // last must stay equal to kBurstMethod.
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<IceMass>());
    auto ray = std::make_unique<FrozenRay>();
    ray->hitKind = AttackFixed;
    ray->damageKind = DamageSkill;
    ray->rangeType = RangeLine;
    ray->range = 10;
    ray->flags = MethodPassesActors | MethodIgnoresCorners;
    ray->useRate = 20;
    AddMethod(std::move(ray));
    const int category = owner_.GetStatus().category;
    if (category == eActorCategory::Friend || category == eActorCategory::Boss) {
        AddMethod(std::make_unique<GlacialBurst>());
    }
}

bool BossVessa::IsBoss() const {
    return owner_.GetStatus().category == eActorCategory::Boss;
}

int BossVessa::DecideAttack() {
    if (!IsBoss()) {
        return -1;
    }
    if (BurstDue()) {
        return 1;
    }
    ++freezeCounter_;
    return -1;
}

bool BossVessa::AttackStep() {
    if (!IsBoss() || !BurstDue() || methods_.size() <= kBurstMethod) {
        return IActorImpl::AttackStep();
    }
    // Restarting at 1 rather than 0 keeps BurstDue false at the next decision. It comes before the
    // push, so a CountCast made during the push adds to the 1 instead of being overwritten.
    freezeCounter_ = 1;
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return actions != nullptr && actions->PushAttack(owner_, nullptr, *methods_[kBurstMethod]);
}

void BossVessa::ResetDecision() {
    freezeCounter_ = 0;
    IActorImpl::ResetDecision();
}
