/*
 * Types names through simulated buttons and compares the text, the cursors and the page. Start
 * loads a text and puts the text cursor on its first cell; the grid cursor picks the character
 * that button 5 enters. Text is handled as two-byte Shift-JIS codes, so lengths in bytes are twice
 * the number of characters. The derived input counts its callbacks to show when a change or the
 * finish is announced.
 */
#include "ui/nameinput/NameInput.h"

#include <gtest/gtest.h>

#include "support/MenuFixtures.h"

namespace {

// A Shift-JIS code of a one-character literal.
std::uint16_t Code(const char* text) {
    // The first byte becomes the high half. Going through unsigned char keeps bytes from 0x80 up
    // from being sign-extended and spoiling the other half.
    return static_cast<std::uint16_t>((static_cast<unsigned char>(text[0]) << 8) |
                                      static_cast<unsigned char>(text[1]));
}

class CountingInput : public CNameInput {
public:
    using CNameInput::CNameInput;
    void OnTextChanged() override { ++changes; }
    void OnFinish() override { ++finishes; }
    int changes = 0;
    int finishes = 0;
};

class NameInput : public testing::Test {
protected:
    // The button held for two frames (the first repeat comes in the second), then released.
    bool Press(int button) {
        screen.device.down = {button};
        screen.keys.Update();
        bool running = input.Update();
        screen.keys.Update();
        // Update stands before running in this expression so that the second frame is run even
        // when the first has already ended the entry.
        running = input.Update() && running;
        screen.Idle();
        return running;
    }
    // The grid cell of a character on the current page.
    int CellOf(const char* text) {
        // Searches the current page, so a character of another page gives -1.
        for (int cell = 0; cell < CNameInput::kGridCells; ++cell) {
            if (CNameInput::GridChar(input.GetPage(), cell) == Code(text)) {
                return cell;
            }
        }
        return -1;
    }

    FakeMenuScreen screen;
    CountingInput input{screen};
};

TEST_F(NameInput, GridMovesPassOverTheEmptyCellsAndWrap) {
    input.Start("", 1);
    struct Case {
        const char* from;
        int button;
        const char* to;
    };
    // Buttons 1 and 3 move along a row, 0 and 2 between rows. From み, button 2 passes the empty
    // cell below and lands on り; from ご, button 1 wraps to あ.
    const Case cases[] = {
        {"や", 1, "ゆ"}, {"ゆ", 1, "よ"}, {"よ", 3, "ゆ"}, {"み", 2, "り"},
        {"あ", 0, "ぁ"}, {"ぁ", 2, "あ"}, {"ご", 1, "あ"}, {"あ", 3, "ご"},
    };
    for (const Case& c : cases) {
        input.SetGridCursor(CellOf(c.from));
        Press(c.button);
        EXPECT_EQ(CNameInput::GridChar(0, input.GetGridCursor()), Code(c.to)) << c.button;
    }
    EXPECT_EQ(screen.sounds.back(), 2);
}

TEST_F(NameInput, EnteringOnTheLastCellReplacesItAndTheCursorStays) {
    input.SetMaxLength(2);
    input.Start("", 1);
    input.SetGridCursor(CellOf("か"));
    Press(5);
    Press(5);
    EXPECT_EQ(input.GetTextCursor(), 1);
    input.SetGridCursor(CellOf("き"));
    Press(5);
    EXPECT_EQ(input.GetTextCursor(), 1);
    EXPECT_EQ(input.GetText(false), "かき");
    // Replacing a character counts as a change too: three presses, three calls, and none from
    // Start.
    EXPECT_EQ(input.changes, 3);
}

TEST_F(NameInput, FullWidthSpacesEmptyCellsAndComeBackBetweenCharacters) {
    input.Start("あ　い　　", 1);
    // A wide space is stored as 0. GetText(false) writes it back between characters but drops it
    // at the end, and GetText(true) leaves all of them out.
    EXPECT_EQ(input.CharAt(1), 0);
    EXPECT_EQ(input.GetText(false), "あ　い");
    EXPECT_EQ(input.GetText(true), "あい");
    // Single-byte letters take their wide form; a text is cut at 16 whole characters.
    input.SetText("ab");
    EXPECT_EQ(input.GetText(false), "ａｂ");
    input.SetText("ああああああああああああああああい");
    // Sixteen characters of two bytes make 32; the seventeenth, い, is cut.
    EXPECT_EQ(input.GetText(false).size(), 32u);
    // A lead byte without its second byte ends the text.
    input.SetText(std::string("う") + "\x82");
    EXPECT_EQ(input.GetText(false), "う");
}

TEST_F(NameInput, KanaConversionCyclesThroughTheFormsOfItsGroup) {
    struct Case {
        const char* from;
        std::vector<const char*> forms;
    };
    const Case cases[] = {
        {"は", {"ば", "ぱ", "は"}},
        {"つ", {"づ", "っ", "つ"}},
        {"や", {"ゃ", "や"}},
        {"カ", {"ガ", "カ"}},
        {"ａ", {"ａ"}},
        {"ん", {"ん"}},
    };
    for (const Case& c : cases) {
        std::uint16_t code = Code(c.from);
        for (const char* form : c.forms) {
            // Each form is fed back in, so the last one listed has to lead back to the start; a
            // character without other forms returns itself.
            code = CNameInput::NextKanaForm(code);
            EXPECT_EQ(code, Code(form)) << c.from;
        }
    }
    // The character before an empty cursor cell is converted.
    input.Start("か", 1);
    Press(10);
    Press(7);
    EXPECT_EQ(input.GetText(false), "が");
}

TEST_F(NameInput, SuggestionsCycleAndEndOnTheSavedText) {
    input.Start("ア", 1);
    input.SetSavedText("ア");
    input.SetSuggestions({"アイ", "アオ"});
    // The saved text comes after the last suggestion, so the fourth press is back at the first
    // one.
    for (const char* expected : {"アイ", "アオ", "ア", "アイ"}) {
        Press(4);
        EXPECT_EQ(input.GetText(false), expected);
    }
}

TEST_F(NameInput, DeleteShiftsTheRestLeftAndFinishEndsTheEntry) {
    input.Start("あいう", 1);
    // The text cursor goes from cell 0 to 1, so the delete takes い and う moves into its place.
    Press(10);
    Press(6);
    EXPECT_EQ(input.GetText(false), "あう");
    Press(10);  // past the text: an empty cell
    Press(6);   // steps back first
    EXPECT_EQ(input.GetText(false), "あ");
    Press(12);
    EXPECT_EQ(input.GetPage(), 1);
    // Button 13 is down for two updates, yet OnFinish runs once.
    EXPECT_FALSE(Press(13));
    EXPECT_EQ(input.finishes, 1);
    EXPECT_EQ(screen.guideRequests.back(), CNameInput::kGuideSet);
}

}  // namespace
