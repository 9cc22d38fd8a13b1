/*
 * Loads a variant's fonts from a nested catalogue, which stays open along with the variant number
 * so that ReloadPages can read the same entries again after ReleasePages.
 */
#include "app/text/GameFonts.h"

#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/EntryBytes.h"
#include "talos/FileArchiver/ResourceArchives.h"

namespace {

constexpr std::uint8_t kFontArchive = 3;
constexpr const char* kFontCatalogue = "font.cat";

}  // namespace

// Drops whatever was loaded before. On a false return the fonts read before the failing one stay
// loaded until Release.
bool GameFonts::Load(int variant, Talos::Graphics::ITextureMaker* maker,
                     Talos::Graphics::ISpriteSink* sprites) {
    Release();
    catalogue_ = Talos::FileArchiver::OpenNestedArchive(
        Talos::FileArchiver::MakeMemberCode(kFontArchive, kFontCatalogue),
        Talos::FileArchiver::kGameArchiveKey);
    variant_ = variant;
    return ReadEntries([&](Talos::FontLib::CBmpFont& font, const Talos::FileArchiver::TaEntryBytes& entry) {
        // Set before Load, so the font has its texture maker when it reads the entry.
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

// Stops at the first entry that `read` refuses. The entry object lasts for one turn of the loop,
// and without an open catalogue the result is false.
template <class Read>
bool GameFonts::ReadEntries(Read read) {
    if (catalogue_ == nullptr) {
        return false;
    }
    for (int i = 0; i < kCount; ++i) {
        const Talos::FileArchiver::TaEntryBytes entry(*catalogue_,
                                                      static_cast<std::uint32_t>(EntryOf(variant_, i)));
        if (!read(fonts_[i], entry)) {
            return false;
        }
    }
    return true;
}

// Closes the catalogue too, so ReloadPages fails until the next Load.
void GameFonts::Release() {
    for (Talos::FontLib::CBmpFont& font : fonts_) {
        font.Release();
    }
    catalogue_.reset();
}
