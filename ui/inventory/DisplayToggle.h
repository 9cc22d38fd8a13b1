#pragma once
// The item menus' display button (11): at a gap container it switches the contents panel, at a
// known item with seals the seal description, each a flag of the menu's own.

#include "ui/inventory/SealListPanel.h"
#include "ui/menu/MenuScreen.h"

template <typename Flags>
void ToggleDisplayOnButton(IMenuScreen& screen, const IItemImpl* item, Flags& flags, Flags contentsFlag,
                           Flags sealFlag) {
    constexpr int kToggleButton = 11;
    if (item == nullptr || !screen.GetKeys().IsPressed(kToggleButton)) {
        return;
    }
    const DisplayToggle toggle = DisplayToggleOf(*item);
    if (toggle == DisplayToggle::None) {
        return;
    }
    flags =
        static_cast<Flags>(flags ^ (toggle == DisplayToggle::ContainerContents ? contentsFlag : sealFlag));
    screen.PlaySe(0);
}
