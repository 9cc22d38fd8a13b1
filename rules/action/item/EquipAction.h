#pragma once
// An actor puts on or takes off a weapon, shield or amulet (type 14). Execute only decides and
// fills the presentation: the slots change in a deferred call, so the status follows the sound.
// A cursed piece cannot come off and a frozen one cannot go on; both refusals change nothing.

#include "rules/action/Action.h"

class CActor;
class IItemImpl;

class CEquipAction final : public CPresentedAction {
public:
    // The messages Apply logs, by index.
    enum Message { Equipped = 0, TakenOff = 1, CursedEquipped = 4, NoMessage = -1 };

    CEquipAction(CActor* actor, IItemImpl* item);

    int GetType() const override { return ActionEquip; }
    bool Execute() override;
    bool CanRunWithNext() const override { return false; }

    // The deferred change: the previous piece comes off, the item goes on unless it was the
    // previous piece (weapons and shields are identified by it), then the message is logged.
    void Apply(IItemImpl* previous, int message);

private:
    void ScheduleApply(IItemImpl* previous, Message message, bool cursedJingle);
    void Refuse(const char* format, IItemImpl& item, bool cursedJingle);
    // The actor's equip event (set by the floor's scripts) learns the item and runs.
    void FireEquipEvent();

    CActor& actor_;
    IItemImpl* item_;
};
