/*
 * Reads three fonts out of one nested archive, gives each the maker and sink it draws with, and
 * releases them on request.
 */
#include "support/BuiltFonts.h"

#include <gtest/gtest.h>

#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/EntryBytes.h"
#include "talos/FileArchiver/ResourceArchives.h"

namespace {

constexpr int kOutlined = 1;  // FontTexType: each font's outlined face follows its plain one

}  // namespace

void BuiltFonts::Load(Talos::Graphics::ITextureMaker& maker, Talos::Graphics::ISpriteSink& sprites) {
    using Talos::FileArchiver::MakeMemberCode;
    std::unique_ptr<Talos::FileArchiver::TaArchiveManager> catalogue = Talos::FileArchiver::OpenNestedArchive(
        MakeMemberCode(3, "font.cat"), Talos::FileArchiver::kGameArchiveKey);
    ASSERT_NE(catalogue, nullptr);
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1, 2 this reads entries 1, 3 and 5, stepping over the plain faces between
        // them.
        const Talos::FileArchiver::TaEntryBytes entry(*catalogue,
                                                      static_cast<std::uint32_t>(kOutlined + 2 * i));
        fonts[i].SetRenderer(&maker, &sprites);
        // The first font that fails ends the loop, so the later ones stay unloaded.
        ASSERT_TRUE(fonts[i].Load(entry.Data(), entry.Size())) << "font " << i;
    }
}

void BuiltFonts::Release() {
    for (Talos::FontLib::CBmpFont& font : fonts) {
        font.Release();
    }
}
