#pragma once
// Actors move to other cells with a fade (type 6): a warp trap, a tag, a skill. A destination the
// actor cannot enter is dropped and one is chosen: a random room cell, or, for a creature that
// cannot walk on floor, any free cell of the map. A seen warp fades the actor out under a burst of
// smoke and back in at the destination; an unseen one moves it at once.

#include <vector>

#include "rules/action/Action.h"

class CActor;
class CCell;

struct TeleportObjInfo {
    CActor* object = nullptr;
    CCell* source = nullptr;
    // Null: to be chosen.
    CCell* destination = nullptr;
};

class CWarpAction final : public CPresentedAction {
public:
    static constexpr float kSmokeLength = 1.0666667f;
    static constexpr float kFadeTime = kSmokeLength / 6;

    // To a cell chosen when the action runs.
    explicit CWarpAction(CActor* actor);
    // To the given cell (chosen as above when it lies off the map or cannot be entered).
    CWarpAction(CActor* actor, const TaPoint& cell);

    int GetType() const override { return ActionWarp; }
    // False when nothing is seen (the warps are done at once) or nobody found a destination.
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    const std::vector<TeleportObjInfo>& GetRecords() const { return records_; }

    // Puts the object on its destination; run when the picture reaches the fade.
    void ApplyWarp(TeleportObjInfo record);

private:
    void ChooseDestinations();
    CCell* ChooseFor(CActor& actor);
    void PresentWarpOut(const TeleportObjInfo& record);
    void PresentWarpIn(const TeleportObjInfo& record);

    std::vector<TeleportObjInfo> records_;
};
