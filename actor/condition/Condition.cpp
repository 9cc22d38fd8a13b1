/*
 * Implements what the condition kinds inherit: the icon's timing, the countdown and the clean-up
 * at the end. The countdown lives in the controller's slot, which the object only refers to, so it
 * is saved with the slots.
 */
#include "actor/condition/Condition.h"

#include "actor/ActorSides.h"
#include "actor/condition/ConditionController.h"
#include "actor/condition/ConditionTable.h"

namespace {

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
    // A period of 0 has to leave here, or the loop below would never end.
    if (icon_ < 0 || iconPeriod_ <= 0) {
        return;
    }
    iconTime_ += dt;
    while (iconTime_ >= iconPeriod_) {
        iconTime_ -= iconPeriod_;
    }
}

void Condition::OnRemove() {
    // Only this bit goes; a permanent mark stays on the slot.
    slot_.flags &= static_cast<std::uint16_t>(~ConditionSlot::Active);
    ActorSides::NoteConditionChanged(type_);
}

bool Condition::TickDuration() {
    if ((slot_.flags & (ConditionSlot::Permanent | ConditionSlot::Indefinite)) != 0) {
        return false;
    }
    // Duration 3 at rate 2 counts 2, 4 and ends on the second round; at rate 0.5 it takes six.
    slot_.elapsed += controller_.GetTickRate(*this);
    return slot_.elapsed >= static_cast<float>(slot_.duration);
}

bool Condition::IsRemovedOnFloorChange() const {
    return (slot_.flags & ConditionSlot::Permanent) == 0;
}
