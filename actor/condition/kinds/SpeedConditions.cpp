// The conditions that change how often an actor acts: Quick, Quick2 and Silence (Slow is a plain
// rule of the table).

#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/condition/ConditionController.h"
#include "actor/condition/kinds/ConditionKinds.h"
#include "script/enums/ActorEnums.h"

namespace {

using C = eConditionType;

constexpr int kPointsPerAction = 100;
constexpr int kBossFloorQuickTurns = 5;

// The conditions Silence leaves in place.
bool OutlastsSilence(int type) {
    return type == C::Invincible || type == C::Silence || type == C::MightyGuard || type == C::StandLongUse ||
           type == C::Speedrun;
}

}  // namespace

int QuickCondition::DefaultTurns() const {
    if (IsPlayerSide() && GetActorWorld().IsBossFloor()) {
        return kBossFloorQuickTurns;
    }
    return PatternCondition::DefaultTurns();
}

void QuickCondition::OnTakeHold(bool fresh) {
    slot_.value = 0;
    if (!fresh) {
        return;
    }
    // The player acts again at once; any other actor only when it has its last action left.
    if (owner_.GetStatus().category == eActorCategory::Player || owner_.GetActionCount() == 1) {
        owner_.SetActionPoints(owner_.GetActionPoints() + kPointsPerAction);
    }
}

void Quick2Condition::OnTakeHold(bool fresh) {
    slot_.value = 0;
    const int actions = owner_.GetActionCount();
    if (fresh && (actions == 1 || actions == 2)) {
        owner_.SetActionPoints(owner_.GetActionPoints() + 3 * kPointsPerAction - kPointsPerAction * actions);
    }
}

void SilenceCondition::OnTakeHold(bool fresh) {
    if (!fresh) {
        return;
    }
    std::vector<int> silenced;
    for (const auto& condition : controller_.GetLive()) {
        if (!OutlastsSilence(condition->GetType())) {
            silenced.push_back(condition->GetType());
        }
    }
    for (int type : silenced) {
        controller_.RemoveCondition(type);
    }
    if (owner_.GetActionPoints() > kPointsPerAction) {
        owner_.SetActionPoints(kPointsPerAction);
    }
}

void SilenceCondition::OnRemove() {
    PatternCondition::OnRemove();
    owner_.RefreshEquipmentConditions();
    owner_.RecalcSpeed();
    if (owner_.GetActionCount() == 1) {
        if (owner_.HasCondition(C::Quick2)) {
            owner_.SetActionPoints(owner_.GetActionPoints() + 2 * kPointsPerAction);
        } else if (owner_.HasCondition(C::Quick)) {
            owner_.SetActionPoints(owner_.GetActionPoints() + kPointsPerAction);
        }
    }
}
