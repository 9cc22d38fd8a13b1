// The conditions that keep an actor from acting: Sleep, Freeze, Dozing, Slumber, Hibernation and
// Sheltered.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/DamageRecords.h"
#include "actor/condition/ConditionController.h"
#include "actor/condition/kinds/ConditionKinds.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr float kHibernationHealShare = 0.1f;
constexpr int kNearWakePercent = 10;

// True means the actor may not go on dozing: it is neither an enemy nor a non-player character, or
// it stands off the map or outside a room. The map tests come first so that RoomIndexAt is asked
// only about cells on the map.
bool IsAsleepOutside(const CActor& actor) {
    const int category = actor.GetStatus().category;
    if (category != eActorCategory::Enemy && category != eActorCategory::NonPlayer) {
        return true;
    }
    const IActorWorld& world = GetActorWorld();
    const TaPoint cell = actor.GetCellPosition();
    return cell.x < 0 || cell.y < 0 || !world.IsOnMap(cell) || world.RoomIndexAt(cell) < 0;
}

bool IsLivePartyMember(const CActor& actor, const CActor& other) {
    return &other != &actor && other.IsPlayerSide() && other.GetStatus().hitPoints > 0;
}

// Diagonal neighbours count, and so does the same cell: (3,3) and (4,4) are adjacent, (3,3) and
// (5,3) are not.
bool IsNextTo(const CActor& a, const CActor& b) {
    const TaPoint p = a.GetCellPosition();
    const TaPoint q = b.GetCellPosition();
    return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1;
}

// Gives 0..99, so comparing it with "< n" succeeds for n values in 100 and never for 0.
int Percent() {
    return static_cast<int>(GetActorWorld().GetRandom().Next() % 100);
}

}  // namespace

void SleepCondition::FallAsleep() {
    if (owner_.GetMotion() != kSleepingClip) {
        owner_.ChangeMotion(kSleepingClip);
    }
    SkipRound();
}

void SleepCondition::OnTakeHold(bool fresh) {
    // A repeated application costs a sleeper nothing more; OnRoundStart sets the skip anew each
    // round.
    if (fresh) {
        FallAsleep();
    }
}

bool SleepCondition::OnRoundStart() {
    FallAsleep();
    return false;
}

void SleepCondition::OnRemove() {
    PatternCondition::OnRemove();
    TurnToFacing();
    ClearSkip();
}

void FreezeCondition::OnTakeHold(bool fresh) {
    if (fresh) {
        TurnToFacing();
        // Paused after the turn to the facing motion, so that motion is the one held still until
        // OnRemove resumes it.
        owner_.PauseMotionAt(owner_.GetMotionTime());
    }
    SkipRound();
}

bool FreezeCondition::OnRoundStart() {
    TurnToFacing();
    SkipRound();
    return false;
}

bool FreezeCondition::OnDamaged(const DamageResult& result, AttackInfo& attack) {
    // A miss or a hit without damage leaves the actor frozen.
    if (result.landed == 0 || attack.damage < 1) {
        return false;
    }
    // An actor's blow thaws it in time to act this round; a trap's does not.
    if (AsActor(attack.attacker) != nullptr) {
        ClearSkip();
        owner_.SetActionPoints(owner_.GetActionSpeed());
    }
    return true;
}

void FreezeCondition::OnRemove() {
    PatternCondition::OnRemove();
    owner_.ResumeMotion();
    ClearSkip();
}

bool DozingCondition::TickDuration() {
    if (!Wakes()) {
        return false;
    }
    ClearSkip();
    return true;
}

// Neither the result nor the damage is looked at, so even a miss wakes the actor. Its action speed
// is added to the points it still has.
bool DozingCondition::OnDamaged(const DamageResult&, AttackInfo&) {
    ClearSkip();
    owner_.SetActionPoints(owner_.GetActionPoints() + owner_.GetActionSpeed());
    return true;
}

bool DozingCondition::Wakes() const {
    if (IsAsleepOutside(owner_)) {
        return true;
    }
    // Near counts the whole room, as for falling asleep.
    if (owner_.GetStatus().category == eActorCategory::Enemy && IsPartyNear(owner_)) {
        return Percent() < kNearWakePercent;
    }
    const int rate = owner_.GetStatus().dozingRate;
    // The rate counts in tenths of a percent and is cut to whole percents: 250 wakes on 25 rolls
    // in 100, while 5 becomes 0 and never wakes.
    return rate != 0 && Percent() < rate / 10;
}

bool SlumberCondition::Wakes() const {
    return IsAsleepOutside(owner_) || IsPartyNear(owner_);
}

bool IsPartyNear(const CActor& actor) {
    const IActorWorld& world = GetActorWorld();
    const int room = world.RoomIndexAt(actor.GetCellPosition());
    return world.AnyPlayerSideActor([&](const CActor& other) {
        // Cells outside rooms have a negative index; without the test for room >= 0, two actors in
        // separate corridors would count as sharing a room.
        return IsLivePartyMember(actor, other) &&
               (IsNextTo(actor, other) || (room >= 0 && world.RoomIndexAt(other.GetCellPosition()) == room));
    });
}

bool HibernationCondition::OnApply(int parameter) {
    PatternCondition::OnApply(parameter);
    Heal();
    return true;
}

bool HibernationCondition::OnRoundStart() {
    if (owner_.GetMotion() != kSleepingClip) {
        owner_.ChangeMotion(kSleepingClip);
    }
    Heal();
    const ActorStatus& status = owner_.GetStatus();
    // Tested after the healing and before SkipRound, so an actor that has just reached full hit
    // points wakes without losing this round's points.
    if (status.hitPoints >= status.maxHitPoints) {
        return true;
    }
    SkipRound();
    return false;
}

void HibernationCondition::Heal() {
    const ActorStatus& status = owner_.GetStatus();
    // A tenth of the maximum, rounded: 37 gives 4 and 34 gives 3, but a maximum of 4 gives 0. The
    // clamp stops 35 + 4 at 37.
    const int gain = static_cast<int>(std::lround(status.maxHitPoints * kHibernationHealShare));
    owner_.SetHitpoint(std::clamp(status.hitPoints + gain, 0, static_cast<int>(status.maxHitPoints)));
}

void ShelteredCondition::OnTakeHold(bool) {
    controller_.turnFlags |= ConditionController::CannotAct;
}

bool ShelteredCondition::OnRoundStart() {
    if ((slot_.flags & (ConditionSlot::Permanent | ConditionSlot::Indefinite)) == 0) {
        // TickDuration is switched off for this kind, so the turns are counted here. The
        // comparison is strict: with 20 turns and a tick rate of 1, the condition ends at the 21st
        // round start.
        slot_.elapsed += controller_.GetTickRate(*this);
        if (slot_.elapsed > static_cast<float>(slot_.duration)) {
            return true;
        }
    }
    controller_.turnFlags |= ConditionController::CannotAct;
    return false;
}

bool ShelteredCondition::OnDamaged(const DamageResult& result, AttackInfo&) {
    return result.landed != 0;
}

void ShelteredCondition::OnRemove() {
    PatternCondition::OnRemove();
    ClearSkip();
    // An actor with no action left gets a full set of points, so it can act on leaving shelter;
    // one that still has actions gains nothing.
    if (owner_.GetActionCount() == 0) {
        owner_.SetActionPoints(owner_.GetActionSpeed());
    }
    TurnToFacing();
}
