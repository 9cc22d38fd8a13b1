/*
 * Moves an actor's logical cell along a line between two times and turns the sight overlay when
 * the player crosses a room's edge. Each update works out the cell for the clock, refocuses, and
 * then moves the target.
 */
#include "command/DimnessCommand.h"

#include "command/CommandServices.h"
#include "map/DungeonMap.h"

bool CCmdDimnessUpdate::Update(float dt) {
    if (Target() == nullptr) {
        return true;
    }
    const float clock = Tick(dt);
    if (clock < startTime_) {
        return false;
    }
    const TaPoint point = PointAt(clock);
    // Must precede the move: RefocusSight compares the target's present cell with the new one, and
    // after SetCellPosition both would be equal.
    RefocusSight(point);
    if (moveCell_) {
        Target()->SetCellPosition(point.x, point.y);
    }
    return clock >= endTime_;
}

TaPoint CCmdDimnessUpdate::PointAt(float clock) const {
    // Also keeps the division below from meeting a zero span when start and end time are equal.
    if (clock >= endTime_) {
        return to_;
    }
    const float t = (clock - startTime_) / (endTime_ - startTime_);
    // The cast drops the fraction towards the start cell: from 5 to 2 at t = 0.5, -1.5 becomes -1,
    // giving 4.
    return {from_.x + static_cast<int>((to_.x - from_.x) * t),
            from_.y + static_cast<int>((to_.y - from_.y) * t)};
}

void CCmdDimnessUpdate::RefocusSight(TaPoint point) const {
    const CDungeonMap* map = GetCommandServices().map;
    ICommandActors* actors = ActorsFor(Target());
    if (actors == nullptr || !actors->IsPlayer(*Target()) || map == nullptr || !map->IsDim()) {
        return;
    }
    VisualDimness* overlay = map->GetSightOverlay();
    if (overlay == nullptr) {
        return;
    }
    const TaPoint at = Target()->GetCellPosition();
    const bool inRoom = map->GetRoomIndex(at.x, at.y) >= 0;
    const bool intoRoom = map->GetRoomIndex(point.x, point.y) >= 0;
    if (!inRoom && intoRoom) {
        overlay->FocusRoom(point);
    } else if (inRoom && !intoRoom) {
        overlay->FocusCell(point);
    } else {
        return;
    }
    overlay->FinishTransition();
}
