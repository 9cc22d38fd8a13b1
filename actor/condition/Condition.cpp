#include "actor/condition/Condition.h"

#include "actor/condition/ConditionController.h"
#include "actor/condition/ConditionTable.h"

namespace {

// A condition that lasts its parameter's number of turns (its kind's default when −1), the
// behaviour of every kind until the kinds have classes of their own. A repeated application starts
// the count again.
class TimedCondition final : public Condition {
public:
    static constexpr int kDefaultTurns = 10;

    using Condition::Condition;

    bool OnApply(int parameter) override {
        slot_.flags |= ConditionSlot::Active;
        slot_.duration = static_cast<std::uint16_t>(parameter > 0 ? parameter : kDefaultTurns);
        slot_.elapsed = 0;
        return true;
    }
};

float IconPeriod(int icon) {
    if (icon < 0) {
        return 0;
    }
    const ConditionIconRow& row = GetConditionIconRow(icon);
    return row.fps == 0 ? 0.0f : static_cast<float>(row.frames) / static_cast<float>(row.fps);
}

}  // namespace

Condition::Condition(int type, CActor& owner, ConditionController& controller, ConditionSlot& slot)
    : owner_(owner),
      controller_(controller),
      slot_(slot),
      type_(type),
      icon_(GetConditionIconIndex(type)),
      iconPeriod_(IconPeriod(icon_)) {}

const char* Condition::GetAppliedMessage() const {
    return GetConditionMessage(type_);
}

void Condition::UpdateIcon(float dt) {
    if (icon_ < 0 || iconPeriod_ <= 0) {
        return;
    }
    iconTime_ += dt;
    while (iconTime_ >= iconPeriod_) {
        iconTime_ -= iconPeriod_;
    }
}

void Condition::OnRemove() {
    slot_.flags &= static_cast<std::uint16_t>(~ConditionSlot::Active);
}

bool Condition::TickDuration() {
    if ((slot_.flags & (ConditionSlot::Permanent | ConditionSlot::Indefinite)) != 0) {
        return false;
    }
    slot_.elapsed += controller_.GetTickRate(*this);
    return slot_.elapsed >= static_cast<float>(slot_.duration);
}

bool Condition::IsRemovedOnFloorChange() const {
    return (slot_.flags & ConditionSlot::Permanent) == 0;
}

std::unique_ptr<Condition> CreateCondition(int type, CActor& owner, ConditionController& controller,
                                           ConditionSlot& slot) {
    if (type < 0 || type >= eConditionType::MaxCondition) {
        return nullptr;
    }
    return std::make_unique<TimedCondition>(type, owner, controller, slot);
}
