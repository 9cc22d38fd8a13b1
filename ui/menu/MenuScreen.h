#pragma once
// What the menus and their windows reach of the game and the dungeon screen around them: the
// virtual buttons, sound effects, the fonts, the sprite drawer and the window skin; the minimap's
// shown flag, the pending floor change and the button-guide bar that menu mode switches.

#include <cstdint>

#include "talos/FontLib/BmpFont.h"
#include "talos/Graphics/SpriteSink.h"
#include "talos/Graphics/TextureMaker.h"
#include "talos/InputSystem/VirtualKey.h"

class IMenuScreen {
public:
    static constexpr int kWindowSkinSlot = 2;

    virtual ~IMenuScreen() = default;

    // The game's virtual buttons (0-3 directions, 4 menu, 5 decide, 6 cancel).
    virtual Talos::InputSystem::TaVirtualKey& GetKeys() = 0;
    // Plays interface sound effect `id` (eSEType).
    virtual void PlaySe(int id) = 0;
    // The game's bitmap font 0 (window texts), 1 (labels, numbers) or 2 (secondary lines); null
    // before the fonts are loaded.
    virtual const Talos::FontLib::CBmpFont* GetFont(int index) const = 0;
    virtual Talos::Graphics::ISpriteSink& GetSprites() = 0;
    // The first texture of an image slot of the dungeon's images when it can be had without
    // waiting, else null (skip the drawing).
    virtual Talos::Graphics::TextureRef TryGetImage(int slot) const = 0;
    // The window skin, image slot 2.
    Talos::Graphics::TextureRef TryGetWindowSkin() const { return TryGetImage(kWindowSkinSlot); }

    virtual bool IsMinimapShown() const = 0;
    virtual void SetMinimapShown(bool shown) = 0;
    // Whether the run has asked for the next floor or the next dungeon.
    virtual bool IsFloorChangeRequested() const = 0;

    // The guide-bar set that is requested, else the one showing; -1 for none.
    virtual int GetGuideSet() const = 0;
    // Asks the guide bar for a set (heeded only while the guide bar is switched on).
    virtual void ShowGuideSet(int set) = 0;
    // Sends the guide bar sliding out at once unless it is hidden.
    virtual void SlideGuideBarOut() = 0;
};
