#pragma once
// The sight-overlay command: an actor's cell runs from a start cell to an end cell between two
// times, in step with its sliding picture; when the player passes between a corridor and a room the
// floor's sight overlay turns to the new place at once.

#include "command/TargetCommand.h"

class CCmdDimnessUpdate final : public CTargetCommand {
public:
    CCmdDimnessUpdate(IGameObj* actor, TaPoint from, TaPoint to, float startTime, float endTime,
                      bool moveCell = true)
        : CTargetCommand(actor),
          from_(from),
          to_(to),
          startTime_(startTime),
          endTime_(endTime),
          moveCell_(moveCell) {}
    int GetType() const override { return CmdDimnessUpdate; }
    bool Update(float dt) override;

private:
    TaPoint PointAt(float clock) const;
    // Turns the sight overlay when the player steps between a corridor and a room.
    void RefocusSight(TaPoint point) const;

    TaPoint from_;
    TaPoint to_;
    float startTime_;
    float endTime_;
    bool moveCell_;
};
