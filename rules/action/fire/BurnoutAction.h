#pragma once
// The Burnout seal backfires on its wearer (type 21): it loses a tenth of its hit points (at least
// one) in flames, the item it stands on burns, and its belongings may burn.

#include "actor/battle/DamageRecords.h"
#include "rules/action/Action.h"

class CActor;

class CBurnoutAction final : public CPresentedAction {
public:
    static constexpr float kBurnTime = 0.6f;

    explicit CBurnoutAction(CActor* actor);

    int GetType() const override { return ActionBurnout; }
    // The loss is worked out; the fire burns when the picture reaches it.
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    const DamageResult& GetResult() const { return result_; }
    void Burn();

private:
    CActor* actor_;
    DamageResult result_;
};
