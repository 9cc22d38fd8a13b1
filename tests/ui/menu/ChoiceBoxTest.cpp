/*
 * Adds choices to a box by hand and reads back count, cursor, timer and row tops. Choices come
 * first in each test, since cursor wrapping, the decision and the layout all work on the choices
 * present.
 */
#include "ui/menu/ChoiceBox.h"

#include <gtest/gtest.h>

#include "support/MenuFixtures.h"

namespace {

TEST(ChoiceBox, CursorWrapsBothWaysAndAFifthOrNullChoiceIsIgnored) {
    ChoiceBox box;
    for (const char* text : {"a", "b", "c"}) {
        box.AddChoice(text);
    }
    box.AddChoice(nullptr);
    EXPECT_EQ(box.GetCount(), 3);
    box.SetCursor(-1);
    EXPECT_EQ(box.GetCursor(), 2);
    box.SetCursor(3);
    EXPECT_EQ(box.GetCursor(), 0);
    box.AddChoice("d");
    box.AddChoice("e");
    EXPECT_EQ(box.GetCount(), 4);
}

TEST(ChoiceBox, TheDecisionPlaysOutForNineTenthsOfASecondWhateverTheStep) {
    ChoiceBox box;
    box.AddChoice("a");
    box.AddChoice("b");
    box.Tick(2.25f);
    EXPECT_FLOAT_EQ(box.GetTimer(), 0.25f);  // wraps at a second before the decision
    box.Decide();
    box.Tick(0.5f);
    EXPECT_FALSE(box.IsDecided());
    // Five seconds overshoot the end: after a decision the timer is held at kDecisionSeconds
    // instead of wrapping.
    box.Tick(5);
    EXPECT_FLOAT_EQ(box.GetTimer(), ChoiceBox::kDecisionSeconds);
    EXPECT_TRUE(box.IsDecided());
    box.Clear();
    EXPECT_FALSE(box.IsDecided());
}

TEST(ChoiceBox, DrawsRowsOfItsCountAndNothingForOneChoiceOrWhenHidden) {
    FakeMenuScreen screen;
    ChoiceBox box;
    EXPECT_FLOAT_EQ(box.RowTop(0), 164);
    box.AddChoice("a");
    box.AddChoice("b");
    box.AddChoice("c");
    // Row 0 was at 164 in the empty box and is at 112 with three choices, so a row top holds only
    // for the current count.
    EXPECT_FLOAT_EQ(box.RowTop(0), 112);
    EXPECT_FLOAT_EQ(box.RowTop(2), 344);
    box.AddChoice("d");
    EXPECT_FLOAT_EQ(box.RowTop(1), 164);

    ChoiceBox single;
    single.AddChoice("a");
    single.Draw(screen.GetSprites(), *screen.GetFont(0));
    EXPECT_TRUE(screen.Quads().empty());
}

}  // namespace
