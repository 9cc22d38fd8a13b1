#pragma once
// A power item flies to the actor and fills its four power counters (type 22). Seen, the item
// slides over 0.15 s before the amount pops up; unseen or underfoot, it is taken at once.

#include "rules/action/Action.h"

class CActor;
class IItemImpl;

class CCollectPowerAction final : public CAction {
public:
    static constexpr float kFlightTime = 0.15f;
    static constexpr int kCollectSound = 41;

    CCollectPowerAction(const TaPoint& from, CActor* actor, IItemImpl* item);

    int GetType() const override { return ActionCollectPower; }
    bool Execute() override;
    bool Update(float dt) override;
    bool CanRunWithNext() const override { return false; }

    // Adds the amount to the actor's counters, each held to its limit (5, 15, 25, 50) and above 0.
    static void AddPower(CActor& actor, int amount);

private:
    // The sound, the pop-up and the item leaving the game.
    void Collect();

    CActor& actor_;
    IItemImpl* item_;
    TaPoint from_;
    int amount_ = 0;
    float elapsed_ = 0;
    IGameObj* object_ = nullptr;
};
