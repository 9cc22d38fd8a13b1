#include "tools/fonts/FontBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Image.h"
#include "support/FakeDrawing.h"
#include "support/TempDirectory.h"
#include "support/Utf8.h"
#include "talos/FileArchiver/EntryBytes.h"
#include "talos/FontLib/BmpFont.h"

using fontbuild::CharacterSet;

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

TEST(FontBuilder, TheBuiltFontLoadsWithItsGlyphsKeyedByShiftJis) {
    fontbuild::FontFace face(kFontFile);
    // A, あ, 漢, the space and the ideographic space.
    const CharacterSet characters = {U'A', U'\u3042', U'\u6F22', U' ', U'\u3000'};
    const std::vector<std::uint8_t> entry = fontbuild::BuildFontEntry(face, {22, true}, characters);

    FakeTextureMaker maker;
    RecordingSpriteSink sprites;
    Talos::FontLib::CBmpFont font;
    font.SetRenderer(&maker, &sprites);
    ASSERT_TRUE(font.Load(entry.data(), static_cast<std::uint32_t>(entry.size())));
    EXPECT_EQ(font.GetSize(), 22);
    EXPECT_EQ(font.GetPageCount(), 1);
    EXPECT_EQ(font.GetMaxAdvance(), 22);
    EXPECT_EQ(font.GetGlyphCount(), 5u);
    EXPECT_EQ(font.GetCharWidth('A'), 11u);
    ASSERT_NE(font.FindGlyph(0xA082), nullptr);  // あ
    ASSERT_NE(font.FindGlyph(0xBF8A), nullptr);  // 漢
    EXPECT_NE(font.FindGlyph(0x4081), nullptr);  // the ideographic space
    const Talos::FontLib::CharDesc& kan = *font.FindGlyph(0xBF8A);
    EXPECT_GT(kan.right - kan.left, 10);  // the glyph with its outline
    EXPECT_LT(kan.yOffset, 8);
    EXPECT_GE(font.GetLineHeight(), 22);
}

// So that the device keeps them as their alpha alone, no glyph's blending leaves a pixel off white.
TEST(FontBuilder, ThePagesOfTheWhiteVariantAreWhiteThroughout) {
    fontbuild::FontFace face(kFontFile);
    const CharacterSet characters = {U'A', U'g', U'\u3042', U'\u6F22', U'\u9B31'};
    const std::vector<std::uint8_t> entry = fontbuild::BuildFontEntry(face, {28, false}, characters);
    Talos::FileArchiver::TaArchiveManager archive;
    ASSERT_TRUE(
        Talos::FileArchiver::OpenInMemory(archive, entry.data(), static_cast<std::uint32_t>(entry.size())));
    const Talos::FileArchiver::TaEntryBytes page(archive, 1);
    const std::optional<platform::Image> image = platform::DecodeImage(page.Data(), page.Size());
    ASSERT_TRUE(image.has_value());
    const auto offWhite = std::count_if(image->argb.begin(), image->argb.end(), [](std::uint32_t pixel) {
        return (pixel & 0x00FFFFFFu) != 0x00FFFFFFu;
    });
    EXPECT_EQ(offWhite, 0);
    EXPECT_TRUE(std::any_of(image->argb.begin(), image->argb.end(), [](std::uint32_t pixel) {
        return (pixel >> 24) == 0xFF;
    })) << "the glyphs are drawn";
}

TEST(FontBuilder, TheBaseHoldsLevelOneKanjiAndTheKanaButNotLevelTwo) {
    const CharacterSet base = fontbuild::BaseCharacters();
    for (const char32_t c : {U'~', U'\uFF71', U'\u3042', U'\u30F6', U'\u2192', U'\u4E9C', U'\u8155'}) {
        EXPECT_TRUE(base.contains(c)) << static_cast<std::uint32_t>(c);  // ... ｱ あ ヶ → 亜 腕
    }
    for (const char32_t c : {U'\u5F0C', U'\u9B31', U'\u301C', U'\u00B5'}) {
        EXPECT_FALSE(base.contains(c)) << static_cast<std::uint32_t>(c);  // 弌 鬱, the wave dash, µ
    }
}

TEST(FontBuilder, ScanningTakesTheCharactersThatShiftJisHasOfEveryTextFile) {
    // Regression: only .lua, .txt, .cpp and .h files were scanned, so the item names of the .tsv
    // tables had no glyphs.
    TempDirectory dir;
    dir.Write("data/a.lua", Utf8(u8"text = \"鬱\""));
    dir.Write("data/items/weapon.tsv", Utf8(u8"Log\t凛\n"));
    dir.Write("code/b.cpp", Utf8(u8"// µ → 😀"));
    dir.Write("code/picture.png", std::string("\x89PNG\0", 5) + Utf8(u8"彗"));  // no text: a NUL byte
    dir.Write("code/packed.bin", "\x82\xA0");                                   // no UTF-8
    const CharacterSet found =
        fontbuild::ScanCharacters({dir.Path() / "data", dir.Path() / "code", dir.Path() / "none"});
    EXPECT_EQ(found, (CharacterSet{U'\u9B31', U'\u2192', U'\u51DB'}));
}

}  // namespace
