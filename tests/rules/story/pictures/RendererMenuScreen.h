#pragma once
// A menu screen for the story pictures: it draws with the renderer, the built window skin and the
// game's fonts.

#include "support/MenuFixtures.h"
#include "talos/Graphics/TextureCache.h"

// A menu screen that draws with the renderer, the built window skin and the game's fonts.
class RendererMenuScreen : public FakeMenuScreen {
public:
    RendererMenuScreen(Talos::Graphics::ISpriteSink& sprites, const Talos::Graphics::TextureCacheEntry& skin,
                       const Talos::FontLib::CBmpFont* fonts)
        : sprites_(sprites), skin_(skin), fonts_(fonts) {}
    Talos::Graphics::ISpriteSink& GetSprites() override { return sprites_; }
    Talos::Graphics::TextureRef TryGetImage(int slot) const override {
        return slot == kWindowSkinSlot ? skin_.TryGetTexture(0) : nullptr;
    }
    const Talos::FontLib::CBmpFont* GetFont(int index) const override { return &fonts_[index]; }

private:
    Talos::Graphics::ISpriteSink& sprites_;
    const Talos::Graphics::TextureCacheEntry& skin_;
    const Talos::FontLib::CBmpFont* fonts_;
};
