#pragma once
// The build's three bitmap fonts, the outlined faces of "font.cat", drawn through the given texture
// maker and sprite drawer. The resource archives must be open while they load.

#include "talos/FontLib/BmpFont.h"

struct BuiltFonts {
    Talos::FontLib::CBmpFont fonts[3];

    // Loads the three fonts; fails the test when one does not load.
    void Load(Talos::Graphics::ITextureMaker& maker, Talos::Graphics::ISpriteSink& sprites);
    // Releases their pages, before the device goes.
    void Release();
};
