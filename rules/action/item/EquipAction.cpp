/*
 * Compares the item with the piece worn in the same slot and turns the outcome into a list of
 * commands. Execute either has Refuse append a line or has ScheduleApply append a call to Apply,
 * which changes the slots once the presentation reaches it. The commands keep raw pointers to this
 * action and to the items, so all of them must live until the presentation has run.
 */
#include "rules/action/item/EquipAction.h"

#include <cstdio>

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/model/ItemImpl.h"
#include "map/EventRecord.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/ItemLines.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"

namespace {

constexpr int kEquipSound = 17;
// ItemGuards.h declares a global constant of the same name, so including it here would make the
// unqualified uses ambiguous.
constexpr int kCurseJingle = 6;

// The piece the actor wears in the item's slot; null when the slot is empty or the category has none.
IItemImpl* WornPieceFor(const CActor& actor, const IItemImpl& item) {
    switch (item.Category()) {
        case eItemCategory::Weapon:
            return actor.Weapon();
        case eItemCategory::Shield:
            return actor.Shield();
        case eItemCategory::Amulet:
            return actor.Amulet();
        default:
            return nullptr;
    }
}

bool IsEquipment(const IItemImpl& item) {
    return item.Category() == eItemCategory::Weapon || item.Category() == eItemCategory::Shield ||
           item.Category() == eItemCategory::Amulet;
}

// A message without a format gives null, and Apply then logs nothing. The cursed format has two
// places for the name; WriteItemLine fills both.
const char* MessageFormat(int message) {
    switch (message) {
        case CEquipAction::Equipped:
            return "%sを装備した";
        case CEquipAction::TakenOff:
            return "%sをはずした";
        case CEquipAction::CursedEquipped:
            return "%sを装備した\nなんと%sは呪われていた！";
        default:
            return nullptr;
    }
}

}  // namespace

CEquipAction::CEquipAction(CActor* actor, IItemImpl* item)
    : CPresentedAction(actor), actor_(*actor), item_(item) {}

bool CEquipAction::Execute() {
    ClearCommands();
    if (item_ == nullptr) {
        return false;
    }
    if (!IsEquipment(*item_)) {
        // Nothing of this category is worn: say so rather than claim it was put on.
        Refuse("%sは装備できない", *item_, false);
        return true;
    }
    IItemImpl* current = WornPieceFor(actor_, *item_);
    // A cursed worn piece blocks its own removal as well as a change to another piece, so this is
    // tested before the comparison with item_.
    if (current != nullptr && current->HasFlag(ItemFlag::Cursed)) {
        Refuse("%sは呪われていてはずせない！", *current, true);
    } else if (current != nullptr && current == item_) {
        // The item is the worn piece itself and goes in as previous, which makes Apply skip the
        // equip step. The frozen test comes later in the chain, so a frozen piece can still be
        // taken off.
        ScheduleApply(current, TakenOff, false);
    } else if (item_->HasFlag(ItemFlag::Frozen)) {
        Refuse("%sは凍っていて装備できない！", *item_, false);
    } else if (item_->HasFlag(ItemFlag::Cursed)) {
        ScheduleApply(current, CursedEquipped, true);
    } else {
        ScheduleApply(current, Equipped, false);
    }
    // Runs for each outcome of the chain above, and at once, while the slots change only in the
    // deferred Apply.
    FireEquipEvent();
    return true;
}

void CEquipAction::FireEquipEvent() {
    EventRecord* event = actor_.GetEvent(eEventMode::EquipItem);
    if (event == nullptr) {
        return;
    }
    event->argumentA = item_->Category();
    event->argumentB = item_->Kind();
    PushItemObjectEvent(actor_, *event);
}

void CEquipAction::ScheduleApply(IItemImpl* previous, Message message, bool cursedJingle) {
    Append(new CCmdCallFunction(
        RunnableMethod<CEquipAction, IItemImpl*, int>::Create(this, &CEquipAction::Apply, previous, message),
        0));
    // The two command types have no common pointer type of their own; the cast lets both sides of
    // the choice become ICommand*.
    Append(cursedJingle ? static_cast<ICommand*>(new CCmdPlayJingle(kCurseJingle, 0))
                        : new CCmdPlaySE(kEquipSound, 0));
}

void CEquipAction::Refuse(const char* format, IItemImpl& item, bool cursedJingle) {
    Append(new CCmdLogMessage(FormatItemLine(format, item), 0, false));
    if (cursedJingle) {
        Append(new CCmdPlayJingle(kCurseJingle, 0));
    }
}

void CEquipAction::Apply(IItemImpl* previous, int message) {
    if (previous != nullptr) {
        previous->Unequip();
    }
    // With sword A worn and sword B chosen, A comes off and B goes on; with A chosen, previous
    // equals item_ and only the removal happens.
    if (item_ != previous) {
        item_->Equip();
        // Amulets are not identified by wearing them.
        if (item_->Category() != eItemCategory::Amulet) {
            item_->Identify();
        }
    }
    if (const char* format = MessageFormat(message)) {
        WriteItemLine(format, *item_);
    }
}
