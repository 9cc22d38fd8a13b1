#pragma once
// A move of an actor along a path of cells (type 0). Execute puts the actor on the last cell at once;
// the presentation slides the sprite along every step of the path in 0.26 s in all, however long the
// path is. The queue merges a later move of the same actor into a waiting one by appending its
// destination and running Execute again, so the actor's cell is always the last destination.

#include <array>

#include "rules/action/Action.h"

class CActor;

class CCellMoveAction final : public CCellPathAction {
public:
    // The whole presentation of a move, whatever its number of steps.
    static constexpr float kMoveDuration = 0.26f;

    CCellMoveAction(CActor* actor, const TaPoint& destination);

    // A bound actor only turns toward the destination (false). Otherwise the actor stands on the
    // last cell; true when any point of the path is seen, else it is drawn there at once (false).
    bool Execute() override;
    void Begin() override;
    // One step at a time; true once the last step has been shown.
    bool Update(float dt) override;

private:
    CActor& Mover() const;
    // The queue's map, else the actor world's.
    CDungeonMap* Map() const;
    void StartStep();
    bool AdvanceStep(float dt);
    bool IsPathSeen() const;
    // The cells around the destination marked seen for the player and the partners.
    void MarkSeenAround(TaPoint cell, TaPoint previous) const;

    float elapsed_ = 0;
    float stepTime_ = kMoveDuration;
    int stepState_ = 0;
    int stepIndex_ = 0;
    std::array<float, 2> from_{0, 0};
    std::array<float, 2> delta_{0, 0};
    int steps_ = 0;
};
