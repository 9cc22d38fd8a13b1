/*
 * Exchanges two actors on the map in Execute, then plays the slide that brings the drawing into
 * line with it. The constructor takes the start cells, because by the time Begin runs the map
 * already has each actor on the other's cell. Execute also charges the displaced actor; Update
 * moves pixel positions only, and Finish sets the resting motions and sends the arrival notices.
 */
#include "rules/action/place/SwapAction.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/ActorNotices.h"
#include "script/enums/ActorEnums.h"
#include "world/DelayedMessageQueue.h"
#include "world/TurnOrder.h"

namespace {

// A cell is 100 pixels a side: cell (3, 2) with a draw offset of (50, 15) starts at (350, 215).
std::array<float, 2> StartPoint(const CActor& actor, TaPoint cell) {
    const std::array<float, 2>& offset = actor.GetDrawOffset();
    return {static_cast<float>(cell.x * 100) + offset[0], static_cast<float>(cell.y * 100) + offset[1]};
}

int DirectionBetween(TaPoint from, TaPoint to) {
    return VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
}

void Face(CActor& actor, int facing) {
    if (actor.GetStatus().facing != facing) {
        actor.GetStatus().facing = static_cast<std::uint8_t>(facing);
        actor.SetMotion(facing);
    }
}

// A dash stops on a cell without an item.
void NoticeArrival(CActor& actor, const CDungeonMap* map) {
    const TaPoint cell = actor.GetCellPosition();
    const CCell* standing = map != nullptr ? map->GetCell(cell.x, cell.y) : nullptr;
    if (standing != nullptr && standing->GetOccupant(eGameObjType::Item) != nullptr) {
        return;
    }
    // Without a map no item can be found, so the notice still goes out.
    NotifyNow(actor);
}

}  // namespace

CSwapAction::CSwapAction(CActor* mover, CActor* other)
    : CAction(mover),
      mover_(mover),
      other_(other),
      moverCell_(mover->GetCellPosition()),
      otherCell_(other->GetCellPosition()) {}

bool CSwapAction::Execute() {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (mover_->HasCondition(eConditionType::Bind)) {
        mover_->GetStatus().facing = static_cast<std::uint8_t>(DirectionBetween(moverCell_, otherCell_));
        mover_->ChangeMotion(mover_->GetStatus().facing);
        return false;
    }
    if (map == nullptr || !map->SwapObjects(*mover_, *other_)) {
        return false;
    }
    // The remainder is held at 0, so an actor with fewer points than one action costs does not go
    // into debt.
    other_->SetActionPoints(std::max(0, other_->GetActionPoints() - ITurnOrder::kPointsPerAction));
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        turns->QueueSteppedActor(*other_);
    }
    return true;
}

void CSwapAction::Begin() {
    CAction::Begin();
    elapsed_ = 0;
    duration_ = kDuration;
    moverStart_ = StartPoint(*mover_, moverCell_);
    otherStart_ = StartPoint(*other_, otherCell_);
    // One vector serves both slides: the mover adds it and the other actor subtracts it.
    offset_ = {otherStart_[0] - moverStart_[0], otherStart_[1] - moverStart_[1]};
    const int direction = DirectionBetween(moverCell_, otherCell_);
    Face(*mover_, direction);
    // Directions run from 0 to 7, so adding 4 under the mask gives the opposite one: 6 becomes 10
    // & 7 = 2.
    Face(*other_, (direction + 4) & 7);
    if (mover_->IsPlayerSide()) {
        if (CDungeonMap* map = GetActorWorld().GetMap()) {
            map->MarkSeen(otherCell_, moverCell_);
        }
    }
}

bool CSwapAction::Update(float dt) {
    // The clamp makes the last frame land exactly: 0.25 s plus a step of 0.03 stops at 0.26, where
    // t is 1.
    elapsed_ = std::min(elapsed_ + dt, duration_);
    const float t = elapsed_ / duration_;
    mover_->SetPixelPosition(moverStart_[0] + offset_[0] * t, moverStart_[1] + offset_[1] * t);
    other_->SetPixelPosition(otherStart_[0] - offset_[0] * t, otherStart_[1] - offset_[1] * t);
    return elapsed_ >= duration_;
}

void CSwapAction::Finish() {
    const CDungeonMap* map = GetActorWorld().GetMap();
    for (CActor* actor : {mover_, other_}) {
        actor->ChangeMotion(actor->GetStatus().facing);
        NoticeArrival(*actor, map);
    }
    CAction::Finish();
}
