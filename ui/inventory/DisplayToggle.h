#pragma once
// The item menus' two display toggles, each a flag of the menu's own: the contents panel of a gap
// container and the seal description of a known item with seals. They open as the settings say,
// switch on the display button (11) and are saved back when the menu closes.

#include "ui/inventory/InventoryWorld.h"
#include "ui/inventory/SealListPanel.h"
#include "ui/menu/MenuScreen.h"

template <typename Flags>
struct DisplayFlags {
    Flags contents;
    Flags seal;

    // The flags the settings turn on.
    Flags From(const InventorySettings& settings) const {
        return static_cast<Flags>((settings.showSukimaList ? contents : 0) |
                                  (settings.showOrbDesc ? seal : 0));
    }

    void Save(IInventoryWorld& world, Flags flags) const {
        world.SaveDisplayToggles((flags & contents) != 0, (flags & seal) != 0);
    }

    // At the item under the cursor, the display button switches the toggle the item has.
    void ToggleOnButton(IMenuScreen& screen, const IItemImpl* item, Flags& flags) const {
        constexpr int kToggleButton = 11;
        if (item == nullptr || !screen.GetKeys().IsPressed(kToggleButton)) {
            return;
        }
        const DisplayToggle toggle = DisplayToggleOf(*item);
        if (toggle == DisplayToggle::None) {
            return;
        }
        flags = static_cast<Flags>(flags ^ (toggle == DisplayToggle::ContainerContents ? contents : seal));
        screen.PlaySe(0);
    }
};
