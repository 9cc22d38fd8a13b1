/*
 * Tests flags that forbid taking an item out or off, and appends the matching line when one does.
 * The caller must stop when a guard answers true, as the guards themselves change no item.
 */
#include "rules/action/item/ItemGuards.h"

#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "rules/action/item/ItemLines.h"

namespace {

void RefuseWith(CCommandController& commands, const char* format, IItemImpl& item, bool jingle) {
    commands.Append(new CCmdLogMessage(FormatItemLine(format, item), 0, false));
    if (jingle) {
        commands.Append(new CCmdPlayJingle(kCurseJingle, 0));
    }
}

}  // namespace

bool RefuseLockedContainer(CCommandController& commands, IItemImpl* container) {
    if (container == nullptr) {
        return false;
    }
    // Frozen is tested before cursed, so a container that is both shows only the frozen line and
    // plays no jingle.
    if (container->HasFlag(ItemFlag::Frozen)) {
        RefuseWith(commands, "%sは凍っていて取りだせない！", *container, false);
        return true;
    }
    if (container->HasFlag(ItemFlag::Cursed)) {
        RefuseWith(commands, "%sは呪われていて取りだせない！", *container, true);
        return true;
    }
    return false;
}

bool RefuseCursedEquipped(CCommandController& commands, IItemImpl& item) {
    // Both flags are needed: a cursed item that is merely carried passes, and so does a worn one
    // without a curse.
    if (!item.HasFlag(ItemFlag::Equipped) || !item.HasFlag(ItemFlag::Cursed)) {
        return false;
    }
    RefuseWith(commands, "%sは呪われていてはずせない！", item, true);
    return true;
}

IItemImpl* HoldingContainer(const IItemImpl& item) {
    const bool inside =
        item.Location() == ItemLocation::Container || item.Location() == ItemLocation::StoredContainer;
    // The owner is cast only when the location says the item lies in a container; the result is
    // the container item, not its contents object.
    const auto* contents = inside ? dynamic_cast<const ItemContents*>(item.Owner()) : nullptr;
    return contents == nullptr ? nullptr : &contents->Container();
}
