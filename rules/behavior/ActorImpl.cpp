/*
 * Holds what an actor is heading for and turns it into moves. A remembered destination, a chosen
 * candidate and a wander cell sit in shared fields; MoveStep asks GetDestination which of them
 * counts, and StepToward turns that goal into the cell to push. Resets, reported deaths and a
 * loaded record change the same fields, so a new piece of memory has to be considered in each of
 * those paths.
 */
#include "rules/behavior/ActorImpl.h"

#include "actor/Actor.h"
#include "actor/ActorParts.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "persist/Serializer.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/Movement.h"
#include "world/DeadInfo.h"

namespace {

void WriteCell(Serializer& out, const CCell* cell) {
    out.WriteU32(static_cast<std::uint32_t>(cell != nullptr ? cell->GetX() : -1));
    out.WriteU32(static_cast<std::uint32_t>(cell != nullptr ? cell->GetY() : -1));
}

// Both coordinates are read before the map is tested, so the reader stays aligned with the record
// even without a map. A missing cell was written as 0xFFFFFFFF twice and comes back here as (-1,
// -1).
const CCell* ReadCell(Deserializer& in, const CDungeonMap* map) {
    const auto x = static_cast<std::int32_t>(in.ReadU32());
    const auto y = static_cast<std::int32_t>(in.ReadU32());
    return map != nullptr ? map->GetCell(x, y) : nullptr;
}

TaPoint PositionOf(const CCell& cell) {
    return {cell.GetX(), cell.GetY()};
}

}  // namespace

IActorImpl* ActorImplOf(const CActor& actor) {
    // The one cast from the actor model's view of its behaviour object to the whole object.
    return static_cast<IActorImpl*>(actor.GetBehavior());
}

IActorImpl::IActorImpl(CActor& owner) : owner_(owner), map_(GetActorWorld().GetMap()) {}

IActorImpl::~IActorImpl() = default;

void IActorImpl::AddMethod(std::unique_ptr<CAttackMethod> method) {
    if (method != nullptr) {
        methods_.push_back(std::move(method));
    }
}

void IActorImpl::ClearAttackMethods() {
    // A queued attack may still hold a method: it waits with the retired parts until the queue is idle.
    for (std::unique_ptr<CAttackMethod>& method : methods_) {
        // Each entry is null once moved from, so the list is emptied right after; the reset then
        // drops chosenMethod_, which could still name a retired method.
        RetireActorPart(std::move(method));
    }
    methods_.clear();
    ResetDecision();
}

void IActorImpl::ResetDecision() {
    chosenCandidate_ = nullptr;
    chosenMethod_ = nullptr;
    destination_ = nullptr;
    wanderCell_ = nullptr;
    targetId_ = 0;
    candidates_.clear();
}

void IActorImpl::ForgetDestination() {
    destination_ = nullptr;
    targetId_ = -1;
}

void IActorImpl::Serialize(Serializer& out) const {
    WriteCell(out, destination_);
    out.WriteU32(static_cast<std::uint32_t>(targetId_));
    out.WriteU8(destinationSteps_);
    WriteCell(out, wanderCell_);
}

bool IActorImpl::Deserialize(Deserializer& in) {
    chosenCandidate_ = nullptr;
    chosenMethod_ = nullptr;
    // The size is checked once for the whole record: two cells of 8 bytes, the id of 4 and the
    // step count of 1 make 21. On a short record the choice is already gone, but the destination
    // and wander memory stay as they were.
    if (in.Remaining() < static_cast<std::size_t>(kRecordSize)) {
        return false;
    }
    destination_ = ReadCell(in, map_);
    targetId_ = static_cast<std::int32_t>(in.ReadU32());
    destinationSteps_ = in.ReadU8();
    wanderCell_ = ReadCell(in, map_);
    return true;
}

bool IActorImpl::MoveStep() {
    CCell* step = StepToward(owner_, GetDestination());
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return step != nullptr && actions != nullptr && actions->PushMove(owner_, *step);
}

// Asking changes the memory: it counts a step, drops a stale goal or picks a wander cell, so call
// it once per move. A destination dropped here falls through to the chosen candidate in the same
// call.
std::optional<TaPoint> IActorImpl::GetDestination() {
    const TaPoint at = owner_.GetCellPosition();
    if (destination_ != nullptr) {
        const TaPoint goal = PositionOf(*destination_);
        const bool reached = goal.x == at.x && goal.y == at.y;
        if (reached || map_ == nullptr || !map_->IsNear(at, goal, 1) ||
            owner_.GetAttribute(destination_->GetTerrainClass()) <= 0) {
            ForgetDestination();
        } else if (destinationSteps_ <= 8 || (GetActorWorld().GetRandom().Next() & 7) != 0) {
            ++destinationSteps_;
            return goal;
        } else {
            ForgetDestination();
        }
    }
    if (chosenCandidate_ != nullptr) {
        return chosenCandidate_->actor->GetCellPosition();
    }
    if (wanderCell_ != nullptr) {
        const TaPoint goal = PositionOf(*wanderCell_);
        // On arrival the actor stands for this call; the next one picks a new wander cell.
        if (goal.x == at.x && goal.y == at.y) {
            wanderCell_ = nullptr;
            return std::nullopt;
        }
        return goal;
    }
    PickWanderDestination();
    if (wanderCell_ != nullptr) {
        return PositionOf(*wanderCell_);
    }
    return std::nullopt;
}

void IActorImpl::PickWanderDestination() {
    wanderCell_ = PickRandomExit(owner_);
}

void IActorImpl::ForgetTarget(std::vector<DeadInfo>& deaths) {
    if (targetId_ < 0) {
        return;
    }
    for (const DeadInfo& death : deaths) {
        if (death.victim != nullptr && death.victim->GetId() == targetId_) {
            ForgetDestination();
            return;
        }
    }
}

ObjRect IActorImpl::GetDrawRect(float x, float y, std::int16_t width, std::int16_t height) const {
    const std::array<float, 2>& scale = owner_.GetScale();
    ObjRect rect;
    // The scales shift the corner and leave the size alone: x 100, width 48 and scale 0.5 give
    // left 76 and right 124.
    rect.left = x - static_cast<float>(width) * scale[0];
    rect.top = y - scale[1] * static_cast<float>(height);
    rect.right = rect.left + static_cast<float>(width);
    rect.bottom = rect.top + static_cast<float>(height);
    return rect;
}
