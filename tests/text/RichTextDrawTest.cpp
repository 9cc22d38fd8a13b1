/*
 * Checks what a rich-text buffer draws by recording the quads it sends to a sprite sink rather
 * than rendering them. A typical test fills the buffer through AddText or AddSpeech, calls one of
 * the draw methods and compares the number, place and colour of the recorded quads. A visible
 * character gives one quad and so does an icon, which lets a quad count stand for a glyph count.
 * The sink keeps adding to its list, so a test that draws again clears the quads first.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/text/RichTextTestSupport.h"
#include "text/RichTextBuffer.h"

using Talos::Graphics::DrawColor;

namespace {

class RichTextDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(buffer.Init(fonts.Fonts()));
        // Font 0 is 10 pixels wide, so a row holds 100 pixels and the 15 characters of
        // "aaaaaaaaaabbbbb" break into rows of 10 and 5.
        buffer.charsPerLine = 10;
        buffer.lineStep = 20;
        buffer.spriteDrawer = &sprites;
    }

    // The quads drawn, counted by their top.
    std::map<float, int> QuadsByTop() const {
        std::map<float, int> tops;
        for (const DrawnQuad& quad : sprites.quads) {
            ++tops[quad.destination.top];
        }
        return tops;
    }

    RichTextFonts fonts;
    // Refers to the sink inside fonts, so fonts must stay declared before it: members are built in
    // this order.
    RecordingSpriteSink& sprites = fonts.Sprites();
    RichTextBuffer buffer;
};

TEST_F(RichTextDrawTest, FindRowCountsRowsUpFromTheNewestRecord) {
    EXPECT_EQ(buffer.FindRow(3).age, 0);
    EXPECT_EQ(buffer.GetTotalRows(), 0u);
    for (int i = 0; i < 6; ++i) {
        buffer.AddText("aaaaaaaaaabbbbb", false);  // two rows each
    }
    EXPECT_EQ(buffer.GetTotalRows(), 12u);
    // Ages 0 to 3 hold eight rows, so the ninth row up is the second row of age 4, and the row
    // above it is skipped.
    const RichTextBuffer::RowPosition nine = buffer.FindRow(9);
    EXPECT_EQ(nine.age, 4);
    EXPECT_EQ(nine.rowsToSkip, 1);
    // Asking for more than the 12 rows there are gives the start of the oldest record.
    const RichTextBuffer::RowPosition beyond = buffer.FindRow(40);
    EXPECT_EQ(beyond.age, 5);
    EXPECT_EQ(beyond.rowsToSkip, 0);
}

TEST_F(RichTextDrawTest, APageDrawsNineRowsFromTheFoundRow) {
    for (int i = 0; i < 6; ++i) {
        buffer.AddText("aaaaaaaaaabbbbb", false);
    }
    const RichTextBuffer::RowPosition start = buffer.FindRow(9);
    buffer.DrawPage(start.age, start.rowsToSkip);
    // The second row of age 4 (5 glyphs) at 187, then both rows of ages 3 to 0, 20 pixels apart.
    std::map<float, int> expected = {{187, 5}};
    for (int row = 1; row < 9; ++row) {
        // Row 1 is the first row of age 3, so odd rows have 10 glyphs and even ones 5. The tops
        // are whole numbers that a float holds exactly, so they can serve as map keys.
        expected[187.0f + 20 * row] = row % 2 == 1 ? 10 : 5;
    }
    EXPECT_EQ(QuadsByTop(), expected);
    EXPECT_EQ(sprites.quads.front().destination.left, 72);
    EXPECT_TRUE(sprites.IsReset());
}

TEST_F(RichTextDrawTest, ALineDrawsEveryBlockWithItsColourTimesTheFactor) {
    buffer.iconRects = SquareIcons(2, 36);
    buffer.iconTexture = [] { return std::make_shared<FakeTexture>("icons", 64, 64); };
    buffer.AddText("a<color=255,0,0,128>b<icon=1>", false);
    buffer.DrawLine(0, 100, 200, {1, 1, 1, 0.5f});
    // Ends the test on a wrong count, because the lines below index three quads.
    ASSERT_EQ(sprites.quads.size(), 3u);
    EXPECT_EQ(sprites.quads[0].color.a, 0.5f);
    EXPECT_EQ(sprites.quads[1].color.r, 1);
    EXPECT_EQ(sprites.quads[1].color.g, 0);
    EXPECT_FLOAT_EQ(sprites.quads[1].color.a, 128 / 255.0f / 2);
    const DrawnQuad& icon = sprites.quads[2];
    EXPECT_EQ(icon.texture, "icons");
    EXPECT_EQ(icon.source.left, 36);
    // The two letters before the icon take 20 pixels. Its top is centred on font 0's line height:
    // (12 - 36) / 2 = -12.
    EXPECT_EQ(icon.destination.left, 100 + 20);
    EXPECT_EQ(icon.destination.top, 200 - 12);
    EXPECT_EQ(icon.destination.right, 100 + 20 + 36);
    EXPECT_TRUE(sprites.IsReset());

    // A busy icon sheet skips the icon for the frame and nothing else.
    sprites.quads.clear();
    buffer.iconTexture = [] { return nullptr; };
    buffer.DrawLine(0, 100, 200, {1, 1, 1, 1});
    EXPECT_EQ(sprites.quads.size(), 2u);
}

TEST_F(RichTextDrawTest, TheBodyRevealsByteByByteAndTheRubyOnceItsBaseBegins) {
    buffer.rubyFont = &fonts.Fonts()[2];
    // ab, 漢字 with the ruby かん, cd
    buffer.AddText("ab<ruby=\x82\xA9\x82\xF1>\x8A\xBF\x8E\x9A</ruby>cd", false);
    const std::uint32_t length = buffer.GetRevealLength(0);
    EXPECT_EQ(length, 8u);
    // Pairs of bytes revealed and quads drawn. Byte 3 is the first half of 漢 and already draws the
    // whole glyph, so byte 4 adds nothing. Byte 5 draws 字 and, along with it, the two ruby glyphs.
    const std::vector<std::pair<std::uint32_t, std::size_t>> cases = {
        {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 4 + 2}, {length, 6 + 2}};
    for (const auto& [revealed, quads] : cases) {
        sprites.quads.clear();
        buffer.DrawBodyRevealed(0, revealed);
        EXPECT_EQ(sprites.quads.size(), quads) << revealed;
    }
    EXPECT_EQ(sprites.quads.front().destination.left, 88);
    EXPECT_EQ(sprites.quads.front().destination.top, 583);

    buffer.flags |= RichTextBuffer::kHideRuby;
    sprites.quads.clear();
    buffer.DrawBodyRevealed(0, length);
    EXPECT_EQ(sprites.quads.size(), 6u);
}

TEST_F(RichTextDrawTest, NameAndStoryBacklogDrawTheirPartsOfSpeechRecords) {
    buffer.AddSpeech("xy", "ab", -1);
    buffer.AddSpeech("z", "ab", -1);
    buffer.DrawName(0, 10, 20);
    ASSERT_EQ(sprites.quads.size(), 2u);
    EXPECT_EQ(sprites.quads[0].destination.left, 10);

    sprites.quads.clear();
    buffer.DrawStoryBacklog(5, 0, 0);  // held to the two records there are
    // Oldest first: its name at y 60, its body 55 lower; the newest 180 further down, in green.
    std::map<float, int> expected = {{60, 2}, {60 + 55, 4}, {240, 2}, {240 + 55, 3}};
    EXPECT_EQ(QuadsByTop(), expected);
    EXPECT_EQ(sprites.quads.back().color.r, 0);
    EXPECT_EQ(sprites.quads.back().color.g, 1);
    EXPECT_EQ(sprites.quads.front().color.r, 1);
}

TEST_F(RichTextDrawTest, AnEmptyBufferDrawsNothing) {
    buffer.DrawLine(0, 0, 0, {1, 1, 1, 1});
    buffer.DrawPage(0, 0);
    buffer.DrawName(0, 0, 0);
    buffer.DrawBodyRevealed(0, 100);
    buffer.DrawStoryBacklog(3, 0, 0);
    buffer.AddText("abc", false);
    // The buffer holds a record by now, so it is the negative age that keeps this from drawing.
    buffer.DrawLine(-1, 0, 0, {1, 1, 1, 1});
    EXPECT_TRUE(sprites.quads.empty());
    EXPECT_EQ(buffer.GetRevealLength(-1), 0u);
}

}  // namespace
