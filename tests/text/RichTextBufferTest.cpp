#include "text/RichTextBuffer.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "tests/text/RichTextTestSupport.h"
#include "text/RichTextMarkup.h"

using Talos::Graphics::DrawColor;

namespace {

constexpr DrawColor kWhite{1, 1, 1, 1};
constexpr DrawColor kRed{1, 0, 0, 1};
constexpr DrawColor kGreen{0, 1, 0, 1};
constexpr DrawColor kBlack{0, 0, 0, 1};

// What a test expects of a block: the font is an index into the fixture's fonts, -1 for none.
struct Expected {
    std::string text;
    float x;
    float y;
    int font = 0;
    DrawColor color = kWhite;
    std::uint16_t kind = 0;  // TextBlock::kIcon, TextBlock::kRuby or 0
    int reveal = -1;         // not checked when negative
};

class RichTextBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(buffer.Init(fonts.Fonts()));
        buffer.charsPerLine = 10;  // a width limit of 100 pixels with font 0
        buffer.lineStep = 20;
        buffer.rubyFont = &fonts.Fonts()[2];
    }

    int FontIndex(const Talos::FontLib::CBmpFont* font) const {
        for (int i = 0; i < 3; ++i) {
            if (font == &fonts.Fonts()[i]) {
                return i;
            }
        }
        return -1;
    }

    std::string Describe(const TextBlock& block) const {
        std::ostringstream out;
        out << '"' << platform::SjisToUtf8(block.text) << "\" at (" << block.x << ", " << block.y << ") font "
            << FontIndex(block.font) << " colour (" << block.color.r << ", " << block.color.g << ", "
            << block.color.b << ", " << block.color.a << ") flags 0x" << std::hex << block.flags;
        return out.str();
    }

    std::string Describe(const RichTextLine& line) const {
        std::string text;
        for (const TextBlock& block : line) {
            text += "  " + Describe(block) + "\n";
        }
        return text;
    }

    void ExpectBlocks(const RichTextLine& line, const std::vector<Expected>& expected,
                      const std::string& what) {
        ASSERT_EQ(line.blockCount, expected.size()) << what << "\n" << Describe(line);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const TextBlock& block = line.blocks[i];
            const Expected& e = expected[i];
            const bool same = block.text == e.text && block.x == e.x && block.y == e.y &&
                              FontIndex(block.font) == e.font && block.color.r == e.color.r &&
                              block.color.g == e.color.g && block.color.b == e.color.b &&
                              block.color.a == e.color.a &&
                              (block.flags & (TextBlock::kIcon | TextBlock::kRuby)) == e.kind &&
                              (e.reveal < 0 || block.RevealIndex() == e.reveal);
            EXPECT_TRUE(same) << what << ": block " << i << " is " << Describe(block) << "\n"
                              << Describe(line);
        }
    }

    // The texts of the rows of the newest `records` records, oldest first, a record's rows joined by "|".
    std::vector<std::string> RecordTexts(int records) const {
        std::vector<std::string> texts;
        for (int age = records - 1; age >= 0; --age) {
            std::vector<std::string> rows(static_cast<std::size_t>(buffer.GetLine(age)->RowCount()));
            for (const TextBlock& block : *buffer.GetLine(age)) {
                if (!block.IsRuby() && !block.IsIcon() && block.Row() < static_cast<int>(rows.size())) {
                    rows[static_cast<std::size_t>(block.Row())] += block.text;
                }
            }
            std::string joined;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                joined += (i > 0 ? "|" : "") + rows[i];
            }
            texts.push_back(joined);
        }
        return texts;
    }

    RichTextFonts fonts;
    RichTextBuffer buffer;
};

TEST_F(RichTextBufferTest, EachTagLaysOutAsItSays) {
    struct Case {
        const char* text;
        std::vector<Expected> blocks;
    };
    const DrawColor dim{10 / 255.0f, 0, 0, 1};
    const std::vector<Case> cases = {
        {"abc", {{"abc", 0, 0}}},
        {"abc<color = 255, 0, 0>def</color>ghi",
         {{"abc", 0, 0, 0, kWhite, 0, 0}, {"def", 30, 0, 0, kRed, 0, 3}, {"ghi", 60, 0, 0, kWhite, 0, 6}}},
        {"<color=10>x", {{"x", 0, 0, 0, dim}}},
        // The offset halves truncating toward zero: (12 - 24 + 1) / 2 is -5, once shifted to -6.
        {"a<font=1>b</font>c", {{"a", 0, 0}, {"b", 10, -5, 1}, {"c", 30, 0}}},
        {"a<font = 7>b", {{"a", 0, 0}, {"b", 10, 0}}},
        {"a<bold>b</bold>c", {{"abc", 0, 0}}},
        {"<ruby=\x82\xA9\x82\xF1\x82\xB6>\x8A\xBF\x8E\x9A</ruby>\x82\xC5\x82\xB7",  // かんじ, 漢字, です
         {{"\x8A\xBF\x8E\x9A\x82\xC5\x82\xB7", 0, 0, 0, kWhite, 0, 0},
          {"\x82\xA9\x82\xF1\x82\xB6", 2, -12, 2, kWhite, TextBlock::kRuby, 3}}},
        {"a<right>bc</right>", {{"a", 0, 0}, {"bc", 80, 0}}},
        {"<center>abcdefgh</center>", {{"abcdefgh", 10, 0}}},
        {"a<pitch=5>bc</pitch>d", {{"a", 0, 0}, {"bc", 10, 0}, {"d", 40, 0}}},
        {"<color=0,255,0>a<font=1>b</color>c</font>d",
         {{"a", 0, 0, 0, kGreen}, {"b", 10, -5, 1, kGreen}, {"c", 30, -5, 1}, {"d", 50, 0}}},
        {"a<\x82\xA0>b", {{"a<\x82\xA0>b", 0, 0}}},  // a '<' before a two-byte character is text
        {"a<<b>c", {{"a<b>c", 0, 0}}},               // a doubled '<' is one
        {"abc<color", {{"abc", 0, 0}, {"", 30, 0, 0, kBlack}}},
        {"a<linespace=5>b", {{"ab", 0, 0}}},
    };
    for (const Case& c : cases) {
        buffer.Clear();
        ASSERT_EQ(buffer.AddText(c.text, false), 1) << c.text;
        ExpectBlocks(*buffer.GetLine(0), c.blocks, platform::SjisToUtf8(c.text));
    }
}

// A block that follows another on its row starts where the earlier block's text measures as the
// font measures it, whatever was placed into it: pitches either way (a negative sum is held at 0),
// icons, a lone lead byte at the end, the speech's brackets.
TEST_F(RichTextBufferTest, ABlockStartsWhereTheTextBeforeItMeasures) {
    buffer.flags |= RichTextBuffer::kUnlimitedWidth;
    const std::vector<std::string> texts = {
        "ab<pitch=3>cde<color=255,0,0>fg</color>h",
        "abc<pitch=-30>de<color=255,0,0>f</color>g",
        "<font=1>ab<pitch=-4>c</font>d<font=2>ef</font>g",
        "a\x82\xA0<pitch=2>bc<color=1>d",
        "<icon=0>ab<icon=1>c<color=1>d",
        "ab\x82",
    };
    buffer.iconRects = SquareIcons(2, 7);
    for (const bool speech : {false, true}) {
        for (const std::string& text : texts) {
            buffer.Clear();
            ASSERT_EQ(speech ? buffer.AddSpeech(text, std::nullopt, -1) : buffer.AddText(text, false), 1);
            const RichTextLine& line = *buffer.GetLine(0);
            for (std::size_t i = 1; i < line.blockCount; ++i) {
                const TextBlock& before = line.blocks[i - 1];
                const TextBlock& block = line.blocks[i];
                if (before.IsIcon() || before.IsRuby() || block.IsRuby() || before.font == nullptr) {
                    continue;
                }
                EXPECT_EQ(block.x,
                          before.x + static_cast<float>(before.font->GetTextWidth(before.text, before.pitch)))
                    << platform::SjisToUtf8(text) << (speech ? " as speech" : "") << ": block " << i << "\n"
                    << Describe(line);
            }
        }
    }
}

// A huge linespace number used to overflow the row step where it is added and multiplied by the
// row; the step is now held at 32767 pixels either way.
TEST_F(RichTextBufferTest, AHugeLineSpaceIsHeldToWhatALayoutHolds) {
    buffer.maxRows = 3;
    const struct {
        const char* text;
        float lastRowY;
    } cases[] = {
        {"<linespace=2147483647>a\nb", 32767},
        {"<linespace=1000000000>a\nb\nc", 65534},
        {"<linespace=-1000000000>a\nb\nc", -65534},
        {"<linespace=30>a\nb\nc", 100},  // within the limit: the buffer's 20 plus 30
    };
    for (const auto& c : cases) {
        buffer.Clear();
        ASSERT_EQ(buffer.AddText(c.text, false), 1) << c.text;
        const RichTextLine& line = *buffer.GetLine(0);
        EXPECT_EQ(line.blocks[line.blockCount - 1].y, c.lastRowY) << c.text;
    }
}

TEST_F(RichTextBufferTest, RevealLengthCountsTheTextBytesButNotTheRuby) {
    buffer.AddText("abc<color=255,0,0>def</color>ghi", false);
    EXPECT_EQ(buffer.GetLine(0)->revealLength, 9);
    buffer.AddText("<ruby=\x82\xA9\x82\xF1>\x8A\xBF</ruby>x", false);
    EXPECT_EQ(buffer.GetLine(0)->revealLength, 3);
}

TEST_F(RichTextBufferTest, IconsTakeTheirWidthAndSitCentredOnTheRow) {
    buffer.iconRects = SquareIcons(3, 36);
    const std::vector<std::pair<const char*, std::vector<Expected>>> cases = {
        {"a<icon=1>b", {{"a", 0, 0}, {"", 10, -12, -1, kWhite, TextBlock::kIcon}, {"b", 46, 0}}},
        {"<color=255,0,0><icon = 2>b", {{"", 0, -12, -1, kRed, TextBlock::kIcon}, {"b", 36, 0, 0, kRed}}},
        {"<icon=9>b", {{"", 0, 6, -1, kWhite, TextBlock::kIcon}, {"b", 0, 0}}},  // no such icon
    };
    for (const auto& [text, blocks] : cases) {
        buffer.Clear();
        buffer.AddText(text, false);
        ExpectBlocks(*buffer.GetLine(0), blocks, text);
    }
    EXPECT_EQ(buffer.GetLine(0)->blocks[0].pitch, 9);  // the icon's index

    buffer.iconRects.clear();
    buffer.AddText("a<icon=1>b", false);
    ExpectBlocks(*buffer.GetLine(0), {{"ab", 0, 0}}, "without icons");
}

TEST_F(RichTextBufferTest, RowsBreakByTheLineBreakingRules) {
    struct Case {
        const char* text;
        std::vector<std::string> records;  // rows of each record, joined by "|"
    };
    const std::vector<Case> cases = {
        {"abcdefghij", {"abcdefghij"}},
        {"abcdefghijk", {"abcdefghij|k"}},
        {"ab\ncd", {"ab|cd"}},
        // 。 and 、 may stand beyond the limit rather than begin a row.
        {"abcdefghij\x81\x42", {"abcdefghij\x81\x42"}},
        {"abcdefghij\x81\x41\x81\x41z", {"abcdefghij\x81\x41\x81\x41|z"}},
        {"abcdefghij)k", {"abcdefghij)|k"}},
        // 「 within one glyph advance of the limit begins the next row; further before, it stays.
        {"abcdefghi\x81\x75z", {"abcdefghi|\x81\x75z"}},
        {"abcdefgh\x81\x75z", {"abcdefgh\x81\x75z"}},
        {"abcdefghi(z", {"abcdefghi|(z"}},
        // A third row begins a new record.
        {"abcdefghijklmnopqrstuvw", {"abcdefghij|klmnopqrst", "uvw"}},
        {"a\nb\nc\n", {"a|b", "c|"}},  // the last break starts a second, empty row
    };
    for (const Case& c : cases) {
        buffer.Clear();
        EXPECT_EQ(buffer.AddText(c.text, false), static_cast<int>(c.records.size())) << c.text;
        EXPECT_EQ(RecordTexts(static_cast<int>(c.records.size())), c.records) << platform::SjisToUtf8(c.text);
    }
}

TEST_F(RichTextBufferTest, ALongMessageFillsOneRowRecordsThatCarryTheOpenStyle) {
    buffer.maxRows = 1;
    EXPECT_EQ(buffer.AddText("<color=255,0,0>abcdefghijklmnopqrstuvwxy", false), 3);
    EXPECT_EQ(RecordTexts(3), (std::vector<std::string>{"abcdefghij", "klmnopqrst", "uvwxy"}));
    for (int age = 0; age < 3; ++age) {
        EXPECT_EQ(buffer.GetLine(age)->RowCount(), 1);
    }
    ExpectBlocks(*buffer.GetLine(0), {{"uvwxy", 0, 0, 0, kRed}}, "last record");
    EXPECT_EQ(buffer.GetLine(0)->height, 20);

    // A line break that ends a full record is consumed and makes no empty record.
    buffer.Clear();
    EXPECT_EQ(buffer.AddText("abcdefghij\n", false), 1);
}

TEST_F(RichTextBufferTest, IndentStartsLaterRowsUnderItsPoint) {
    EXPECT_EQ(buffer.AddText("ab<indent>cdefghijklmnop", false), 1);
    const RichTextLine& line = *buffer.GetLine(0);
    ExpectBlocks(line, {{"ab", 0, 0}, {"cdefghij", 20, 0}, {"klmnop", 20, 20}}, "indent");
    EXPECT_EQ(line.blocks[2].Row(), 1);
}

TEST_F(RichTextBufferTest, AlignmentShiftsEachRowOfTheRun) {
    buffer.charsPerLine = 20;  // 200 pixels
    buffer.AddText("<center>abcdefgh</center>", false);
    ExpectBlocks(*buffer.GetLine(0), {{"abcdefgh", 60, 0}}, "centred");

    buffer.charsPerLine = 10;
    buffer.flags = 2 << RichTextBuffer::kAlignShift;  // right by default
    buffer.AddText("abc", false);
    ExpectBlocks(*buffer.GetLine(0), {{"abc", 70, 0}}, "right by default");
    buffer.AddText("abcdefghijkl", false);
    ExpectBlocks(*buffer.GetLine(0), {{"abcdefghij", 0, 0}, {"kl", 80, 20}}, "right on both rows");
}

TEST_F(RichTextBufferTest, RingOverwritesTheOldestRecord) {
    for (int i = 0; i < 256; ++i) {
        buffer.AddText(std::to_string(i), i == 255);
    }
    EXPECT_EQ(buffer.GetCount(), 255);
    EXPECT_EQ(RecordTexts(1), std::vector<std::string>{"255"});
    EXPECT_TRUE(buffer.GetLine(0)->IsMarked());
    EXPECT_FALSE(buffer.GetLine(1)->IsMarked());
    EXPECT_EQ(buffer.GetLine(254)->blocks[0].text, "1");
    EXPECT_EQ(buffer.GetLine(900)->blocks[0].text, "1");  // an age past the oldest is the oldest
    EXPECT_EQ(buffer.GetLine(-1), nullptr);
}

TEST_F(RichTextBufferTest, NothingIsAddedToAnEmptyTextOrABufferNotSetUp) {
    EXPECT_EQ(buffer.AddText("", false), 0);
    EXPECT_EQ(buffer.AddText(std::string_view("\0abc", 4), false), 0);
    RichTextBuffer unset;
    EXPECT_EQ(unset.AddText("abc", false), 0);
    EXPECT_EQ(unset.GetLine(0), nullptr);
    buffer.Release();
    EXPECT_EQ(buffer.AddText("abc", false), 0);
    EXPECT_FALSE(RichTextBuffer().Init(nullptr));
}

// Regression: a width limit no character fits in (no characters per line, or a limit below one
// advance before a bracket) ended every row before its first character, so adding the message
// never ended.
TEST_F(RichTextBufferTest, EveryRowTakesAtLeastOneCharacter) {
    buffer.maxRows = 1;
    buffer.charsPerLine = 0;
    EXPECT_EQ(buffer.AddText("abc", false), 3);
    buffer.charsPerLine = 1;
    EXPECT_EQ(buffer.AddText("\x81\x75\x81\x75", false), 2);
}

TEST_F(RichTextBufferTest, SpeechRepeatsTheNameAndWrapsTheBodyInBrackets) {
    buffer.iconRects = SquareIcons(1, 8);
    // 名前 says こんにちは in 「」 with voice 7.
    EXPECT_EQ(buffer.AddSpeech("\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD", "\x96\xBC\x91\x4F", 7), 1);
    const RichTextLine& line = *buffer.GetLine(0);
    EXPECT_EQ(line.speakerId, 7);
    EXPECT_EQ(line.nameWidth, 20);
    EXPECT_TRUE(line.IsMarked());
    ExpectBlocks(line,
                 {{"\x96\xBC\x91\x4F", 0, 0},
                  {"", 25, 4, -1, kWhite, TextBlock::kIcon},
                  {"\x81\x75\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD\x81\x76", 0, 0}},
                 "speech");
    EXPECT_FALSE(line.blocks[0].IsBody());
    EXPECT_TRUE(line.blocks[2].IsBody());

    buffer.AddSpeech("x", std::nullopt, -5);
    EXPECT_EQ(buffer.GetLine(0)->speakerId, -1);
    ExpectBlocks(*buffer.GetLine(0), {{"\x81\x75x\x81\x76", 0, 0}}, "no name, no voice");
}

TEST(RichTextMarkup, EscapedTextReadsBackAsItWas) {
    const std::string outside = "<color=255,0,0>\x82\xA0<<\x81<";  // ends in a lead byte before '<'
    EXPECT_EQ(EscapeMarkup(outside), "<<color=255,0,0>\x82\xA0<<<<\x81<");
    RichTextFonts fonts;
    RichTextBuffer buffer;
    ASSERT_TRUE(buffer.Init(fonts.Fonts()));
    buffer.AddText("[" + EscapeMarkup(outside) + "]", false);
    std::string shown;
    for (const TextBlock& block : *buffer.GetLine(0)) {
        shown += block.text;
    }
    EXPECT_EQ(shown, "[" + outside + "]");
}

TEST(RichTextMarkup, NumbersAndColoursReadAsTheRulesSay) {
    EXPECT_EQ(MarkupNumber("42"), 42);
    EXPECT_EQ(MarkupNumber("-7"), -7);
    EXPECT_EQ(MarkupNumber("4-2x"), -42);
    EXPECT_EQ(MarkupNumber("x5"), 0);
    EXPECT_EQ(MarkupNumber("99999999999"), 2147483647);
    const DrawColor color = MarkupColor("300; 0,51 x 102");
    EXPECT_EQ(color.r, 1);
    EXPECT_EQ(color.g, 0);
    EXPECT_FLOAT_EQ(color.b, 0.2f);
    EXPECT_FLOAT_EQ(color.a, 0.4f);
}

}  // namespace
