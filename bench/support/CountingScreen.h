#pragma once
// The tests' fake menu screen drawing its sprites and its fonts' glyphs into a counting sink, for
// benchmarks of menu frames.

#include "support/CountingSink.h"
#include "support/MenuFixtures.h"

class CountingScreen : public FakeMenuScreen {
public:
    CountingScreen() {
        for (Talos::FontLib::CBmpFont& font : fonts.fonts) {
            font.SetRenderer(&fonts.maker, &sink);
        }
    }
    Talos::Graphics::ISpriteSink& GetSprites() override { return sink; }
    CountingSink sink;
};
