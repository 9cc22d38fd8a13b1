#pragma once
// Knives thrown some turns ago fall on their target. The delayed call holds only ids and the strike
// power: the thrower may have died or left the floor by then, and is then no attacker.

#include <cstdint>

#include "rules/action/Action.h"

// The knives fall on the target of the id (nothing when it is gone or has no hit points): shown as a
// DownKnifeAction when the player sees it, else applied at once with its lines in the log.
void DropKnives(std::int32_t targetId, std::int32_t throwerId, int power);

class DownKnifeAction final : public CPresentedAction {
public:
    static constexpr int kAttackId = 103;

    DownKnifeAction(IGameObj* target, std::int32_t throwerId, int power)
        : CPresentedAction(target), throwerId_(throwerId), power_(power) {}

    int GetType() const override { return ActionObjectPresentation; }
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

private:
    std::int32_t throwerId_;
    int power_;
};
