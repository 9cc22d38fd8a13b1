#include "text/LogWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tests/text/RichTextTestSupport.h"
#include "text/LogDisplay.h"

namespace {

class LogWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(log.Init(fonts.Fonts(), settings)); }

    // A display over the on-screen log, made after the test has changed the settings.
    LogDisplay& Display() {
        if (!display) {
            display = std::make_unique<LogDisplay>(log.GetOnScreen(), settings, [this] { return turn; });
            log.AttachDisplay(display.get());
        }
        return *display;
    }

    void ExpectRows(int shown, int queued) {
        EXPECT_EQ(display->GetShown(), shown);
        EXPECT_EQ(display->GetQueued(), queued);
    }

    // Adds the messages one scroll step apart, so that each shows at once.
    void AddRested(int count) {
        Display();
        for (int i = 0; i < count; ++i) {
            log.AddMessage("a");
            display->Update(1);
        }
    }

    RichTextFonts fonts;
    RecordingSpriteSink& sprites = fonts.Sprites();
    GameSetting settings;
    LogWindow log;
    std::unique_ptr<LogDisplay> display;
    std::uint32_t turn = 1;
};

TEST_F(LogWindowTest, InitSetsTheOnScreenLogAndTheBacklogUp) {
    const RichTextBuffer& onScreen = log.GetOnScreen();
    EXPECT_EQ(onScreen.defaultFont, &fonts.Fonts()[1]);
    EXPECT_EQ(onScreen.rubyFont, &fonts.Fonts()[2]);
    EXPECT_EQ(onScreen.pitch, 3);
    EXPECT_EQ(onScreen.lineStep, 29);
    EXPECT_EQ(onScreen.charsPerLine, 20);
    EXPECT_EQ(onScreen.maxRows, 1);
    EXPECT_EQ(onScreen.flags, 2);
    const RichTextBuffer& backlog = log.GetBacklog();
    EXPECT_EQ(backlog.defaultFont, &fonts.Fonts()[0]);
    EXPECT_EQ(backlog.rubyFont, &fonts.Fonts()[2]);
    EXPECT_EQ(backlog.lineStep, 50);
    EXPECT_EQ(backlog.charsPerLine, 35);
    EXPECT_EQ(backlog.maxRows, 2);
    EXPECT_EQ(backlog.flags, 2);

    settings.logPosition = 1;
    settings.logFontType = 9;  // held to the last of the three fonts
    ASSERT_TRUE(log.Init(fonts.Fonts(), settings));
    EXPECT_EQ(log.GetOnScreen().flags, 2 | 2 << RichTextBuffer::kAlignShift);
    EXPECT_EQ(log.GetOnScreen().defaultFont, &fonts.Fonts()[2]);
    EXPECT_FALSE(LogWindow().Init(nullptr, settings));
}

// Regression: a scroll step that ran out exactly at 0 did not count as ended, so the waiting
// records never came into view.
TEST_F(LogWindowTest, MessagesOfOneStepScrollInOnePerStep) {
    Display();
    log.AddMessage("a");
    log.AddMessage("b");
    log.AddMessage("c");
    ExpectRows(1, 2);
    display->Update(0.1f);
    ExpectRows(1, 2);
    display->Update(0.1f);  // 0.2 - 0.1 - 0.1 is exactly 0
    ExpectRows(2, 1);
    display->Update(0.2f);
    ExpectRows(3, 0);
    display->Update(0.2f);
    EXPECT_LE(display->GetScrollTimer(), 0);
    display->Update(0.5f);
    EXPECT_FLOAT_EQ(display->GetShownTime(), 0.5f);
}

TEST_F(LogWindowTest, ALaterTurnDropsTheQueueOnlyWithSkipWait) {
    for (const bool skipWait : {false, true}) {
        settings.logSkipWait = skipWait;
        display.reset();
        Display();
        log.AddMessage("a");
        log.AddMessage("b");
        log.AddMessage("c");
        ++turn;
        log.AddMessage("d");
        if (skipWait) {
            ExpectRows(2, 0);  // the view jumps to the newest record
        } else {
            ExpectRows(1, 3);
        }
    }
}

TEST_F(LogWindowTest, LongMessagesFillSeveralRecords) {
    Display();
    const std::string long45(45, 'a');  // 20 characters a row
    log.AddMessage(long45);
    ExpectRows(3, 0);  // shown at once, the newest scrolling in
    log.AddMessage(long45);
    ExpectRows(3, 3);  // behind the running step: one per step
    display->Update(0.2f);
    ExpectRows(4, 2);
}

TEST_F(LogWindowTest, BacklogOnlyMessagesStayOffTheScreen) {
    Display();
    log.AddMessage("a", true);
    EXPECT_EQ(log.GetBacklog().GetCount(), 1);
    EXPECT_TRUE(log.GetBacklog().GetLine(0)->IsMarked());
    EXPECT_EQ(log.GetOnScreen().GetCount(), 0);
    ExpectRows(0, 0);
    log.AddMessage("b");
    EXPECT_FALSE(log.GetBacklog().GetLine(0)->IsMarked());
    EXPECT_EQ(log.GetOnScreen().GetCount(), 1);
}

TEST_F(LogWindowTest, TheViewShowsOneRowMoreThanTheRowCountDarkeningUpwards) {
    AddRested(20);
    sprites.quads.clear();
    display->Draw();
    ASSERT_EQ(sprites.quads.size(), 14u);
    // Newest first, from the lowest slot up; at rest the top slot is faded out.
    const DrawnQuad& newest = sprites.quads.front();
    EXPECT_EQ(newest.destination.left, 23);
    EXPECT_EQ(newest.destination.top, 140 + 29 * 13);
    EXPECT_EQ(newest.color.r, 1);
    EXPECT_EQ(newest.color.a, 1);
    EXPECT_FLOAT_EQ(sprites.quads[10].color.r, 1 - 0.6f * (10.0f / 13 - 0.7f) / 0.3f);
    const DrawnQuad& top = sprites.quads.back();
    EXPECT_EQ(top.destination.top, 140);
    EXPECT_FLOAT_EQ(top.color.r, 0.4f);
    EXPECT_EQ(top.color.a, 0);

    // Halfway through a step every row sits half a row lower; the new one half faded in.
    log.AddMessage("a");
    display->Update(0.1f);
    sprites.quads.clear();
    display->Draw();
    EXPECT_FLOAT_EQ(sprites.quads.front().destination.top, 140 + 29 * 13 + 14.5f);
    EXPECT_FLOAT_EQ(sprites.quads.front().color.a, 0.75f);
    EXPECT_FLOAT_EQ(sprites.quads.back().color.a, 0.25f);
}

TEST_F(LogWindowTest, QueuedRecordsStayHidden) {
    Display();
    log.AddMessage("a");
    log.AddMessage("bc");
    ExpectRows(1, 1);
    display->Draw();
    EXPECT_EQ(sprites.quads.size(), 1u);  // "a" only: "bc" waits
}

// A row count of 0 would leave no slot above the newest, and the darkening divides by that.
TEST_F(LogWindowTest, ARowCountOfZeroStillShowsTheNewestRow) {
    settings.logRowCount = 0;
    AddRested(5);
    sprites.quads.clear();
    display->Draw();
    ASSERT_EQ(sprites.quads.size(), 2u);
    for (const DrawnQuad& quad : sprites.quads) {
        EXPECT_TRUE(std::isfinite(quad.color.r));
        EXPECT_TRUE(std::isfinite(quad.color.a));
    }
    EXPECT_EQ(sprites.quads.front().color.a, 1);
}

TEST_F(LogWindowTest, AtTheRightEdgeTheLogIsRightAligned) {
    settings.logPosition = 1;
    ASSERT_TRUE(log.Init(fonts.Fonts(), settings));
    AddRested(1);
    sprites.quads.clear();
    display->Draw();
    ASSERT_EQ(sprites.quads.size(), 1u);
    const float width = 20 * (20 + 3);
    EXPECT_EQ(sprites.quads.front().destination.left, 1280 - 23 - width + (width - 23));
}

// Regression: after the on-screen log was emptied for a new floor, the next line showed in every
// slot the earlier lines had filled.
TEST_F(LogWindowTest, ALineAfterTheLogWasEmptiedShowsOnce) {
    AddRested(3);
    log.GetOnScreen().Clear();
    log.AddMessage("a");
    display->Update(1);
    sprites.quads.clear();
    display->Draw();
    EXPECT_EQ(sprites.quads.size(), 1u);
}

TEST_F(LogWindowTest, ResetForgetsTheRowsAndEmptiesTheOnScreenLog) {
    AddRested(3);
    display->Reset();
    ExpectRows(0, 0);
    EXPECT_EQ(log.GetOnScreen().GetCount(), 0);
    EXPECT_EQ(log.GetBacklog().GetCount(), 3);
}

TEST_F(LogWindowTest, TheIconTableHoldsSquaresSevenToARow) {
    log.SetDrawContext(&sprites, nullptr);
    const RichTextBuffer& onScreen = log.GetOnScreen();
    ASSERT_EQ(onScreen.iconRects.size(), 47u);
    EXPECT_EQ(onScreen.iconRects[12].left, 36 * 5);
    EXPECT_EQ(onScreen.iconRects[12].top, 36);
    EXPECT_EQ(onScreen.iconRects[12].right, 36 * 6);
    EXPECT_EQ(log.GetBacklog().iconRects.size(), 47u);

    Display();
    log.AddMessage("<icon = 12>a");
    display->Draw();
    EXPECT_EQ(sprites.quads.size(), 1u);  // without a sheet the icon is skipped, the text drawn
    EXPECT_EQ(sprites.quads.front().destination.left, 23 + 36);
}

}  // namespace

// The backlog lays its messages out only when it is read; it must then hold the very records that
// laying each message out as it came would have made, in an eager buffer of the same set-up.
class LogBacklogTest : public LogWindowTest {
protected:
    void SetUp() override {
        LogWindowTest::SetUp();
        ASSERT_TRUE(eager.Init(fonts.Fonts()));
        TakeTheBacklogsSetUp();
    }

    void TakeTheBacklogsSetUp() {
        const RichTextBuffer& backlog = log.GetBacklog();
        eager.defaultFont = backlog.defaultFont;
        eager.rubyFont = backlog.rubyFont;
        eager.lineStep = backlog.lineStep;
        eager.charsPerLine = backlog.charsPerLine;
        eager.pitch = backlog.pitch;
        eager.maxRows = backlog.maxRows;
        eager.flags = backlog.flags;
        eager.iconRects = backlog.iconRects;
    }

    // Messages of 0 to 89 letters with a tag in their middle, some cut short by a NUL, every
    // fifth for the backlog only.
    void AddMessages(int count) {
        static const std::string_view kTags[] = {
            "", "<icon = 3>", "<font=1>b</font>", "<color=0,255,0>c</color>", "<<",
            "<ruby=\x82\xA9\x82\xF1\x82\xB6>\x8A\xBF\x8E\x9A</ruby>"};
        for (int i = 0; i < count; ++i, ++added) {
            std::string text(static_cast<std::size_t>(added * 7 % 90), 'a');
            text.insert(text.size() / 2, kTags[added % std::size(kTags)]);
            if (added % 13 == 0) {
                text += std::string_view("\0unseen", 7);
            }
            const bool backlogOnly = added % 5 == 0;
            log.AddMessage(text, backlogOnly);
            eager.AddText(text, backlogOnly);
        }
    }

    void ExpectTheEagerRecords() {
        const RichTextBuffer& backlog = log.GetBacklog();
        ASSERT_EQ(backlog.GetCount(), eager.GetCount());
        for (int age = 0; age < eager.GetCount(); ++age) {
            SCOPED_TRACE(age);
            const RichTextLine& got = *backlog.GetLine(age);
            const RichTextLine& want = *eager.GetLine(age);
            EXPECT_EQ(got.rows, want.rows);
            EXPECT_EQ(got.height, want.height);
            EXPECT_EQ(got.revealLength, want.revealLength);
            ASSERT_EQ(got.blockCount, want.blockCount);
            for (std::uint16_t n = 0; n < want.blockCount; ++n) {
                const TextBlock& a = got.blocks[n];
                const TextBlock& b = want.blocks[n];
                EXPECT_EQ(a.font, b.font);
                EXPECT_EQ(a.text, b.text);
                EXPECT_EQ(a.x, b.x);
                EXPECT_EQ(a.y, b.y);
                EXPECT_EQ(a.pitch, b.pitch);
                EXPECT_EQ(a.flags, b.flags);
                EXPECT_EQ(a.color.r, b.color.r);
                EXPECT_EQ(a.color.g, b.color.g);
                EXPECT_EQ(a.color.b, b.color.b);
                EXPECT_EQ(a.color.a, b.color.a);
            }
        }
    }

    RichTextBuffer eager;
    int added = 0;
};

TEST_F(LogBacklogTest, ReadBackItHoldsTheRecordsOfAnEagerLayoutPastItsLimit) {
    AddMessages(40);
    ExpectTheEagerRecords();
    EXPECT_GT(eager.GetCount(), 40);  // long messages fill several records
    AddMessages(600);                 // more messages wait than the ring holds
    ExpectTheEagerRecords();
    EXPECT_EQ(eager.GetCount(), RichTextBuffer::kCapacity);
}

TEST_F(LogBacklogTest, ASetUpChangedBetweenMessagesLaysOutOnlyTheLaterOnesAnew) {
    AddMessages(30);
    RichTextBuffer& backlog = log.GetBacklog();
    backlog.charsPerLine = 12;
    backlog.defaultFont = &fonts.Fonts()[1];
    TakeTheBacklogsSetUp();
    AddMessages(30);
    log.SetDrawContext(&sprites, nullptr);  // icons take room from now on
    TakeTheBacklogsSetUp();
    AddMessages(30);
    ExpectTheEagerRecords();
}

TEST_F(LogBacklogTest, InitEmptiesTheBacklogOfTheMessagesWaitingForIt) {
    AddMessages(10);
    ASSERT_TRUE(log.Init(fonts.Fonts(), settings));
    EXPECT_EQ(log.GetBacklog().GetCount(), 0);
}
