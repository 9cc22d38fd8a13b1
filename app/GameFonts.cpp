/*
 * Loads the game's bitmap fonts from an archive nested in a resource archive. The nested catalogue
 * stays open and the variant is remembered, so that after ReleasePages a ReloadPages can read the
 * same entries again without a full load.
 */
#include "app/GameFonts.h"

#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/EntryBytes.h"
#include "talos/FileArchiver/ResourceArchives.h"

namespace {

constexpr std::uint8_t kFontArchive = 3;
constexpr const char* kFontCatalogue = "font.cat";

}  // namespace

// Releases the previous set first, so it can be called again for another variant. The first font
// that fails ends the loading.
bool GameFonts::Load(int variant, Talos::Graphics::ITextureMaker* maker,
                     Talos::Graphics::ISpriteSink* sprites) {
    Release();
    catalogue_ = Talos::FileArchiver::OpenNestedArchive(
        Talos::FileArchiver::MakeMemberCode(kFontArchive, kFontCatalogue),
        Talos::FileArchiver::kGameArchiveKey);
    if (catalogue_ == nullptr) {
        return false;
    }
    variant_ = variant;
    for (int i = 0; i < kCount; ++i) {
        const Talos::FileArchiver::TaEntryBytes entry(*catalogue_,
                                                      static_cast<std::uint32_t>(EntryOf(variant, i)));
        // The font gets its texture maker and sprite sink before its data is read.
        fonts_[i].SetRenderer(maker, sprites);
        if (!fonts_[i].Load(entry.Data(), entry.Size())) {
            return false;
        }
    }
    return true;
}

void GameFonts::ReleasePages() {
    for (Talos::FontLib::CBmpFont& font : fonts_) {
        font.ReleasePages();
    }
}

// Needs an earlier Load: without the open catalogue it returns false.
bool GameFonts::ReloadPages() {
    if (catalogue_ == nullptr) {
        return false;
    }
    for (int i = 0; i < kCount; ++i) {
        const Talos::FileArchiver::TaEntryBytes entry(*catalogue_,
                                                      static_cast<std::uint32_t>(EntryOf(variant_, i)));
        if (!fonts_[i].LoadPages(entry.Data(), entry.Size())) {
            return false;
        }
    }
    return true;
}

// Closes the catalogue too, so afterwards only Load brings the fonts back.
void GameFonts::Release() {
    for (Talos::FontLib::CBmpFont& font : fonts_) {
        font.Release();
    }
    catalogue_.reset();
}
