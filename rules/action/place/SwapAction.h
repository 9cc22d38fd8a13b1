#pragma once
// Two actors change places (type 1): the player and a partner or a neutral character it walks
// into. The cells change at once; over 0.26 s each slides to the other's old cell, facing its way.
// The other actor loses an action. A swap joins the batch of moves being formed.

#include <array>

#include "rules/action/Action.h"

class CActor;

class CSwapAction final : public CAction {
public:
    static constexpr float kDuration = 0.26f;

    // Both actors' current cells are the start cells.
    CSwapAction(CActor* mover, CActor* other);

    int GetType() const override { return ActionSwap; }
    // A bound mover only turns to the other (false); otherwise the cells are exchanged.
    bool Execute() override;
    void Begin() override;
    bool Update(float dt) override;
    void Finish() override;
    bool CanRunWithNext() const override { return true; }

private:
    CActor* mover_;
    CActor* other_;
    float elapsed_ = 0;
    float duration_ = kDuration;
    TaPoint moverCell_;
    TaPoint otherCell_;
    std::array<float, 2> moverStart_{};
    std::array<float, 2> otherStart_{};
    std::array<float, 2> offset_{};
};
