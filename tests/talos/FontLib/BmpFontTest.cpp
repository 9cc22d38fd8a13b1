#include "talos/FontLib/BmpFont.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <utility>

#include "support/FakeDrawing.h"
#include "support/FontFixtures.h"
#include "tools/packer/ArchiveWriter.h"

using fontbuild::BmFontDesc;
using fontbuild::BmGlyph;
using Talos::FontLib::CBmpFont;
using Talos::Graphics::DrawColor;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr DrawColor kRed{1, 0, 0, 1};

BmGlyph Glyph(std::uint32_t id, std::uint16_t x, std::int16_t advance, std::uint16_t width = 10,
              std::uint16_t height = 20) {
    BmGlyph glyph;
    glyph.id = id;
    glyph.x = x;
    glyph.y = 4;
    glyph.width = width;
    glyph.height = height;
    glyph.xOffset = 1;
    glyph.yOffset = 2;
    glyph.xAdvance = advance;
    return glyph;
}

// Size 20, line height 24, one page. Each glyph's x on the page tells it apart in the drawn quads.
BmFontDesc TestFont() {
    BmFontDesc font;
    font.face = "test";
    font.size = 20;
    font.lineHeight = 24;
    font.pageWidth = 1024;
    font.pageHeight = 64;
    font.pageNames = {"test_0.png"};
    font.glyphs = {Glyph('A', 0, 12), Glyph('B', 20, 13), Glyph('-', 40, 6)};
    for (int digit = 0; digit < 10; ++digit) {
        font.glyphs.push_back(Glyph('0' + digit, static_cast<std::uint16_t>(100 + 10 * digit), 8));
    }
    font.glyphs.push_back(Glyph(0x3042, 300, 20));        // あ
    font.glyphs.push_back(Glyph(0x3000, 320, 7));         // the ideographic space
    font.glyphs.push_back(Glyph(0xFF76, 340, 10));        // ｶ, one byte in Shift-JIS
    font.glyphs.push_back(Glyph(0x3001, 360, 20, 0, 0));  // 、 with an empty rectangle
    return font;
}

class BmpFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        font.SetRenderer(&maker, &sprites);
        ASSERT_TRUE(Load(FontEntry(TestFont())));
    }

    bool Load(const Bytes& entry) {
        return font.Load(entry.data(), static_cast<std::uint32_t>(entry.size()));
    }

    // The page x of each drawn glyph, in drawing order.
    std::vector<float> DrawnGlyphs() const {
        std::vector<float> xs;
        for (const DrawnQuad& quad : sprites.quads) {
            xs.push_back(quad.source.left);
        }
        return xs;
    }
    std::vector<float> DrawnLefts() const {
        std::vector<float> lefts;
        for (const DrawnQuad& quad : sprites.quads) {
            lefts.push_back(quad.destination.left);
        }
        return lefts;
    }

    FakeTextureMaker maker;
    RecordingSpriteSink sprites;
    CBmpFont font;
};

TEST_F(BmpFontTest, LoadReadsMetricsAndKeysGlyphsByShiftJis) {
    EXPECT_EQ(font.GetSize(), 20);
    EXPECT_EQ(font.GetLineHeight(), 24);
    EXPECT_EQ(font.GetMaxAdvance(), 20);
    EXPECT_EQ(font.GetPageCount(), 1);
    EXPECT_EQ(maker.Uploads(), 1);

    const Talos::FontLib::CharDesc* a = font.FindGlyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->left, 0);
    EXPECT_EQ(a->top, 4);
    EXPECT_EQ(a->right, 10);
    EXPECT_EQ(a->bottom, 24);
    EXPECT_EQ(a->xOffset, 1);
    EXPECT_EQ(a->yOffset, 2);
    EXPECT_EQ(a->xAdvance, 12);
    ASSERT_NE(font.FindGlyph(0xA082), nullptr);  // あ is 0x82 0xA0
    EXPECT_EQ(font.FindGlyph(0xA082)->left, 300);
    ASSERT_NE(font.FindGlyph(0x4081), nullptr);  // the ideographic space is 0x81 0x40
    ASSERT_NE(font.FindGlyph(0xB6), nullptr);    // a half-width katakana is its one byte
    EXPECT_EQ(font.FindGlyph(0x3042), nullptr);
}

TEST_F(BmpFontTest, LaterGlyphOfTheSameKeyReplacesTheEarlier) {
    BmFontDesc desc = TestFont();
    desc.glyphs.push_back(Glyph(0x301C, 400, 9));   // wave dash and
    desc.glyphs.push_back(Glyph(0xFF5E, 420, 11));  // full-width tilde are both 0x81 0x60
    desc.glyphs.push_back(Glyph('A', 440, 14));
    ASSERT_TRUE(Load(FontEntry(desc)));
    EXPECT_EQ(font.FindGlyph(0x6081)->left, 420);
    EXPECT_EQ(font.FindGlyph('A')->xAdvance, 14);
}

// A failed load leaves the font empty; the fonts below fail at one step each.
TEST_F(BmpFontTest, BadFontsFailToLoadAndLeaveTheFontEmpty) {
    const Bytes good = fontbuild::WriteBmFont(TestFont());
    const auto entry = [](Bytes file, int pages = 1) { return FontEntry(file, pages); };
    const auto withFile = [&](const std::function<void(Bytes&)>& change) {
        Bytes file = good;
        change(file);
        return entry(file);
    };
    BmFontDesc noiseChannel = TestFont();
    noiseChannel.glyphs[3].channel = 4;
    const std::size_t charsStart = [&] {  // the chars block is the last: its header is 5 bytes
        return good.size() - TestFont().glyphs.size() * 20 - 5;
    }();

    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"not an archive", Bytes{1, 2, 3}},
        {"other signature", withFile([](Bytes& f) { f[0] = 'X'; })},
        {"version 2", withFile([](Bytes& f) { f[3] = 2; })},
        {"glyph not in all channels", entry(fontbuild::WriteBmFont(noiseChannel))},
        {"block header cut off", withFile([&](Bytes& f) { f.resize(charsStart + 3); })},
        {"block longer than the file", withFile([&](Bytes& f) { f.resize(f.size() - 7); })},
        {"common block too short to hold the page count", withFile([](Bytes& f) {
             const std::size_t common = 4 + 5 + (f[5] | f[6] << 8);  // behind the info block
             f[common + 1] = 8;
             f[common + 2] = f[common + 3] = f[common + 4] = 0;
         })},
        {"page missing", entry(good, 0)},
        {"page no image", packer::BuildArchive({{"f", good}, {"p", Bytes{'n', 'o', 'p', 'e'}}}, {})},
    };
    for (const auto& [name, bytes] : cases) {
        ASSERT_TRUE(Load(FontEntry(TestFont()))) << name;
        EXPECT_FALSE(Load(bytes)) << name;
        EXPECT_EQ(font.GetSize(), 0) << name;
        EXPECT_EQ(font.GetLineHeight(), 0) << name;
        EXPECT_EQ(font.GetPageCount(), 0) << name;
        EXPECT_EQ(font.GetGlyphCount(), 0u) << name;
        EXPECT_EQ(font.FindGlyph('A'), nullptr) << name;
    }

    ASSERT_TRUE(Load(FontEntry(TestFont())));
    maker.refuseUploads = true;
    EXPECT_FALSE(Load(FontEntry(TestFont())));
    EXPECT_EQ(font.GetGlyphCount(), 0u);
}

TEST_F(BmpFontTest, WithoutATextureMakerLoadFailsAndKeepsTheFont) {
    font.SetRenderer(nullptr, &sprites);
    EXPECT_FALSE(Load(FontEntry(TestFont())));
    EXPECT_EQ(font.GetSize(), 20);
    EXPECT_NE(font.FindGlyph('A'), nullptr);
}

TEST_F(BmpFontTest, LineBreakReturnsToTheStartPlusOneLetterSpacing) {
    font.DrawText("A\nB", 100, 50, kRed, CBmpFont::kNoBound, 2, 3);
    ASSERT_EQ(sprites.quads.size(), 2u);
    EXPECT_EQ(sprites.quads[0].destination.left, 101);  // x offset 1
    EXPECT_EQ(sprites.quads[0].destination.top, 52);
    EXPECT_EQ(sprites.quads[0].destination.right, 111);
    EXPECT_EQ(sprites.quads[0].destination.bottom, 72);
    EXPECT_EQ(sprites.quads[1].destination.left, 103);  // B at 102
    EXPECT_EQ(sprites.quads[1].destination.top, 50 + 24 + 3 + 2);
    EXPECT_EQ(sprites.quads[1].color.r, 1);
    EXPECT_EQ(sprites.quads[1].color.g, 0);
    EXPECT_TRUE(sprites.IsReset());
}

TEST_F(BmpFontTest, SpacesAndMissingCharactersAdvanceBySizeWhenDrawnButMeasureAsTheRulesSay) {
    // あ, full-width space, あ, Z (not in the font), space, A
    font.DrawText("\x82\xA0\x81\x40\x82\xA0Z A", 0, 0, kRed, CBmpFont::kNoBound, 0, 0);
    EXPECT_EQ(DrawnGlyphs(), (std::vector<float>{300, 300, 0}));
    EXPECT_EQ(DrawnLefts(), (std::vector<float>{1, 41, 91}));  // 20 + 20, then 20 + 20 + 10

    EXPECT_EQ(font.GetCharWidth(0), 0u);
    EXPECT_EQ(font.GetCharWidth(' '), 10u);
    EXPECT_EQ(font.GetCharWidth(0x4081), 20u);  // not the glyph's 7
    EXPECT_EQ(font.GetCharWidth('Z'), 0u);
    EXPECT_EQ(font.GetTextWidth("\x82\xA0\x81\x40\x82\xA0Z A", 1), 20u + 20 + 20 + 0 + 10 + 12 + 6);
}

TEST_F(BmpFontTest, TextWidthAddsLinesUpAndHeightCountsLineBreaks) {
    EXPECT_EQ(font.GetTextWidth("A\nB", 1), 13u + 1 + 14);
    EXPECT_EQ(font.GetTextWidth("AB", -20), 0u);
    EXPECT_EQ(font.GetTextHeight("A", 3), 24u);
    EXPECT_EQ(font.GetTextHeight("A\nB\n", 3), 24u + 2 * 27);
    // A 0x0A as the second byte of a two-byte character is no line break.
    EXPECT_EQ(font.GetTextHeight("\x81\x0A", 3), 24u);
}

TEST_F(BmpFontTest, ByteBoundDrawsCharactersThatBeginBeforeIt) {
    const std::string text = "\x82\xA0\x82\xA0";
    for (const auto& [bound, drawn] :
         std::vector<std::pair<std::uint32_t, std::size_t>>{{0, 0}, {1, 1}, {2, 1}, {3, 2}}) {
        sprites.quads.clear();
        font.DrawText(text, 0, 0, kRed, bound, 0, 0);
        EXPECT_EQ(sprites.quads.size(), drawn) << bound;
    }
}

TEST_F(BmpFontTest, LeadByteAtTheEndAndEmptyGlyphsAreCharactersOfTheirOwn) {
    font.DrawText(
        "\x81\x41"
        "A\x82",
        0, 0, kRed, CBmpFont::kNoBound, 0, 0);  // 、 of size 0, A, a lone lead byte
    EXPECT_EQ(DrawnGlyphs(), (std::vector<float>{360, 0}));
    EXPECT_EQ(sprites.quads[0].destination.right, sprites.quads[0].destination.left);
    EXPECT_EQ(font.GetTextWidth("A\x82", 0), 12u);
}

// Digit d lies at page x 100 + 10 d and advances 8; '-' lies at 40 and advances 6.
TEST_F(BmpFontTest, NumbersDrawFromEitherEdgeAndReturnTheirWidth) {
    struct Case {
        std::int32_t value;
        std::vector<float> glyphs;  // left to right
        int width;                  // drawn from x to the right, the spacing of 2 after each
    };
    const std::vector<Case> cases = {
        {0, {100}, 10},
        {-45, {40, 140, 150}, 6 + 8 + 8 + 3 * 2},
        {2147483647, {120, 110, 140, 170, 140, 180, 130, 160, 140, 170}, 10 * 10},
        {INT_MIN, {40, 120, 110, 140, 170, 140, 180, 130, 160, 140, 180}, 6 + 2 + 10 * 10},
    };
    for (const Case& c : cases) {
        sprites.quads.clear();
        EXPECT_EQ(font.DrawNumber(c.value, 500, 0, kRed, 2), c.width) << c.value;
        EXPECT_EQ(DrawnGlyphs(), c.glyphs) << c.value;
        EXPECT_EQ(sprites.quads.front().destination.left, 501) << c.value;

        sprites.quads.clear();
        // Right-aligned, the spacing lies only between characters.
        EXPECT_EQ(font.DrawNumberRightAligned(c.value, 500, 0, kRed, 2), c.width - 2) << c.value;
        EXPECT_EQ(DrawnGlyphs(), std::vector<float>(c.glyphs.rbegin(), c.glyphs.rend())) << c.value;
        EXPECT_EQ(sprites.quads.front().destination.left, 500 - 8 + 1) << c.value;
        EXPECT_EQ(sprites.quads.back().destination.left, 500 - c.width + 2 + 1) << c.value;
        EXPECT_TRUE(sprites.IsReset());
    }
}

TEST_F(BmpFontTest, ScaledTextScalesGlyphsAndAdvancesButNotTheSpacing) {
    font.DrawTextScaled("AB\nA", 10, 10, kRed, 2, 1, 0);
    ASSERT_EQ(sprites.quads.size(), 3u);
    EXPECT_EQ(sprites.quads[0].destination.left, 12);
    EXPECT_EQ(sprites.quads[0].destination.right, 32);
    EXPECT_EQ(sprites.quads[0].destination.bottom, 14 + 40);
    EXPECT_EQ(sprites.quads[1].destination.left, 10 + 24 + 1 + 2);
    EXPECT_EQ(sprites.quads[2].destination.top, 10 + 48 + 4);
}

TEST_F(BmpFontTest, ReleasedPagesDrawNothingUntilLoadedAgain) {
    font.ReleasePages();
    font.DrawText("AB", 0, 0, kRed, CBmpFont::kNoBound, 0, 0);
    EXPECT_TRUE(sprites.quads.empty());
    EXPECT_EQ(font.GetTextWidth("AB", 0), 25u);

    const Bytes entry = FontEntry(TestFont());
    ASSERT_TRUE(font.LoadPages(entry.data(), static_cast<std::uint32_t>(entry.size())));
    EXPECT_EQ(maker.Uploads(), 2);
    font.DrawText("AB", 0, 0, kRed, CBmpFont::kNoBound, 0, 0);
    EXPECT_EQ(sprites.quads.size(), 2u);
}

TEST_F(BmpFontTest, AnEmptyFontDrawsNothing) {
    font.Release();
    font.DrawText("AB", 0, 0, kRed, CBmpFont::kNoBound, 0, 0);
    EXPECT_EQ(font.DrawNumber(12, 0, 0, kRed, 1), 2);
    EXPECT_TRUE(sprites.quads.empty());
    EXPECT_EQ(font.GetTextHeight("A\nB", 0), 0u);
}

}  // namespace

TEST_F(BmpFontTest, EveryCharacterMeasuresAsItsGlyphAlsoAfterAnotherFontIsLoaded) {
    const auto expectWidthsOfGlyphs = [&] {
        for (std::uint32_t key = 0; key < 0x20000; ++key) {
            const Talos::FontLib::CharDesc* glyph = font.FindGlyph(key);
            std::uint32_t expected = glyph != nullptr ? glyph->xAdvance : 0;
            if (key == ' ') {
                expected = font.GetSize() / 2u;
            } else if (key == 0x4081) {
                expected = font.GetSize();
            } else if (key == 0) {
                expected = 0;
            }
            ASSERT_EQ(font.GetCharWidth(key), expected) << std::hex << key;
        }
    };
    expectWidthsOfGlyphs();

    BmFontDesc other = TestFont();
    other.size = 16;
    other.glyphs = {Glyph('A', 0, 9), Glyph('A', 20, 11), Glyph(0x1F600, 40, 15), Glyph(0x3042, 60, 17)};
    ASSERT_TRUE(Load(FontEntry(other)));
    expectWidthsOfGlyphs();
    EXPECT_EQ(font.GetCharWidth('A'), 11u);  // the later glyph of a key
    EXPECT_EQ(font.GetCharWidth('B'), 0u);   // the first font's glyph is gone
    EXPECT_EQ(font.GetCharWidth(0x1F600), 15u);
    EXPECT_EQ(font.GetTextWidth("A\x82\xA0", 0), 11u + 17);
}
