/*
 * Opens the font catalogue and fills the font array from it. Load and ReloadPages both go through
 * ReadEntries, which walks the entries of the stored variant and passes the bytes of one at a time
 * to a callback. ReloadPages depends on the catalogue and variant that Load left behind, so it
 * fails after Release, which closes the catalogue.
 */
#include "text/GameFonts.h"

#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/EntryBytes.h"
#include "talos/FileArchiver/ResourceArchives.h"

bool GameFonts::Load(int variant, Talos::Graphics::ITextureMaker* maker,
                     Talos::Graphics::ISpriteSink* sprites) {
    Release();
    catalogue_ = Talos::FileArchiver::OpenNestedArchive(
        Talos::FileArchiver::MakeMemberCode(kArchive, kCatalogue), Talos::FileArchiver::kGameArchiveKey);
    variant_ = variant;
    return ReadEntries([&](Talos::FontLib::CBmpFont& font, const Talos::FileArchiver::TaEntryBytes& entry) {
        font.SetRenderer(maker, sprites);
        return font.Load(entry.Data(), entry.Size());
    });
}

void GameFonts::ReleasePages() {
    for (Talos::FontLib::CBmpFont& font : fonts_) {
        font.ReleasePages();
    }
}

bool GameFonts::ReloadPages() {
    return ReadEntries([](Talos::FontLib::CBmpFont& font, const Talos::FileArchiver::TaEntryBytes& entry) {
        return font.LoadPages(entry.Data(), entry.Size());
    });
}

template <class Read>
bool GameFonts::ReadEntries(Read read) {
    if (catalogue_ == nullptr) {
        error_ = "the catalogue does not open";
        return false;
    }
    for (int i = 0; i < kCount; ++i) {
        // Variant 1 reads entries 1, 3 and 5.
        const int index = EntryOf(variant_, i);
        const Talos::FileArchiver::TaEntryBytes entry(*catalogue_, static_cast<std::uint32_t>(index));
        // Stopping here leaves the fonts before this one as read; the message names the catalogue
        // entry, not the font index.
        if (!read(fonts_[i], entry)) {
            error_ = "entry " + std::to_string(index) + " is no usable bitmap font";
            return false;
        }
    }
    error_.clear();
    return true;
}

void GameFonts::Release() {
    for (Talos::FontLib::CBmpFont& font : fonts_) {
        font.Release();
    }
    catalogue_.reset();
}
