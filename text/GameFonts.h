#pragma once
// The game's three bitmap fonts, from the font catalogue "font.cat" of resource archive 3. The
// catalogue holds each font in two variants side by side: with the variant v (the FontTexType
// setting), font i is entry v + 2i.

#include <memory>
#include <string>

#include "talos/FileArchiver/ArchiveManager.h"
#include "talos/FontLib/BmpFont.h"

class GameFonts {
public:
    static constexpr int kCount = 3;
    // The resource archive and the member that hold the catalogue.
    static constexpr int kArchive = 3;
    static constexpr const char* kCatalogue = "font.cat";

    GameFonts() = default;
    GameFonts(const GameFonts&) = delete;
    GameFonts& operator=(const GameFonts&) = delete;

    // Opens the catalogue (kept open for the reloads) and loads the fonts of the variant for the
    // texture maker and the sprite drawer (neither owned); false at the first font that fails, or
    // when the catalogue does not open.
    bool Load(int variant, Talos::Graphics::ITextureMaker* maker, Talos::Graphics::ISpriteSink* sprites);
    // Before a device reset: releases the page textures, keeping the glyphs.
    void ReleasePages();
    // After a device reset: creates the page textures again from the same entries; false at the
    // first font that fails.
    bool ReloadPages();
    // Releases the fonts and closes the catalogue.
    void Release();

    // Why the last Load or ReloadPages failed ("entry 3 is no bitmap font"); empty after success.
    const std::string& GetError() const { return error_; }

    // The three fonts, font 0 first.
    const Talos::FontLib::CBmpFont* Get() const { return fonts_; }

    // The catalogue entry of font i in the variant.
    static int EntryOf(int variant, int font) { return variant + 2 * font; }

private:
    // Hands each font with its entry's bytes to `read`; false without the catalogue or at the
    // first font `read` answers false for.
    template <class Read>
    bool ReadEntries(Read read);

    std::unique_ptr<Talos::FileArchiver::TaArchiveManager> catalogue_;
    int variant_ = 0;
    std::string error_;
    Talos::FontLib::CBmpFont fonts_[kCount];
};
