#pragma once
// The item rows' canvas over a menu screen: its sprite drawer, the menu texture and the game's
// three fonts.

#include <optional>

#include "ui/draw/ItemEntry.h"
#include "ui/menu/MenuScreen.h"

// Empty while the fonts are not loaded.
inline std::optional<ItemEntryCanvas> MakeItemCanvas(IMenuScreen& screen,
                                                     const Talos::Graphics::IDeviceTexture& texture) {
    const Talos::FontLib::CBmpFont* fonts = screen.GetFont(0);
    if (fonts == nullptr || screen.GetFont(2) == nullptr) {
        return std::nullopt;
    }
    // The screen's fonts lie side by side in one array.
    return ItemEntryCanvas{screen.GetSprites(), texture, {fonts, 3}};
}
