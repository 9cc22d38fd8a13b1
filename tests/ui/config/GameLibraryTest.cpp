/*
 * Checks the library's figures in three layers: the formatting and summing functions alone, the
 * window that switches between the statistics and chart pages, and the chart's drawing. The window
 * calls a rebuild callback when it opens, which refills the shared list from a fake progress
 * record, and the chart reads that list. Tests therefore fill the progress or the player records
 * before they open the window or build the list. Input goes through Press, and results are read
 * from the pages' getters or from the quads the fake screen collected.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/FakeLibraryProgress.h"
#include "support/MenuFixtures.h"
#include "ui/config/GameLibraryWindow.h"
#include "ui/config/LibraryChartPage.h"
#include "ui/config/LibraryInfoPage.h"
#include "ui/config/LibraryStatistics.h"
#include "ui/library/LibraryPortraits.h"

namespace {

constexpr int kRight = 1;
constexpr int kLeft = 3;
constexpr int kButton9 = 9;
constexpr int kButton11 = 11;
constexpr float kFrame = 1.0f / 60;

TEST(LibraryStatistics, FiguresAreWrittenWithThousandsSeparatorsAndTheirUnits) {
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // The lowest 64-bit value is the edge case: its magnitude is one more than the largest
    // positive value, so it cannot simply be negated before the digits are grouped.
    for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234567, "1,234,567"},
                         Case{-1234, "-1,234"}, Case{INT64_MIN, "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(FormatThousands(c.value), c.text);
    }
    // The 61 seconds split into one minute and one second. A year counts as 31,536,000 seconds,
    // which is 365 days without leap days.
    EXPECT_EQ(FormatLibraryPlayTime(86400 + 3600 + 61), "0年 1日 1時間 1分 1秒");
    EXPECT_EQ(FormatLibraryPlayTime(2 * 31536000ull + 59), "2年 0日 0時間 0分 59秒");
    // No attempts must give zero and not divide by zero. For 1 of 3, 10000 / 3 gives 3333, written
    // as 33.33.
    EXPECT_EQ(FormatTheftRate(0, 0), "0.00％");
    EXPECT_EQ(FormatTheftRate(1, 3), "33.33％");
    EXPECT_EQ(FormatTheftRate(4000000000ll, 4000000000ll), "100.00％") << "successes x 10000 in 64 bits";
}

TEST(LibraryStatistics, SumsAreHeldAtTheCounterCapInsteadOfWrapping) {
    PlayerRecord a;
    a.turn_count = 600000000;
    a.player_kill_count = 4000000000u;
    a.partner_kill_count = 5;
    a.play_time = 10;
    PlayerRecord b = a;
    const LibraryStatistics sum = LibraryStatistics::Sum(std::vector<PlayerRecord>{a, b});
    // Twice 600,000,000 turns is 1,200,000,000, which passes the cap and is held there. The
    // player's defeats reach it as well, and adding the partner's 10 in TotalDefeats does not push
    // the total beyond it.
    EXPECT_EQ(sum.turns, LibraryStatistics::kCounterCap);
    EXPECT_EQ(sum.playerDefeats, LibraryStatistics::kCounterCap);
    EXPECT_EQ(sum.partnerDefeats, 10);
    EXPECT_EQ(sum.TotalDefeats(), LibraryStatistics::kCounterCap);
    EXPECT_EQ(sum.playSeconds, 20u);
}

using FakeProgress = FakeLibraryProgress;

// The library window with its chart and statistics pages over a progress record of the test's.
class GameLibraryTest : public ::testing::Test {
protected:
    GameLibraryTest() {
        GameLibraryWindow::Pages pages;
        auto chart = std::make_unique<LibraryChartPage>(screen, list);
        auto info = std::make_unique<LibraryInfoPage>(screen, data,
                                                      [](int type) { return "type" + std::to_string(type); });
        // The plain pointers are taken before the pages move into the window. They stay valid
        // because the window then owns the same objects.
        chart_ = chart.get();
        info_ = info.get();
        pages[GameLibraryWindow::kChartPage] = std::move(chart);
        pages[GameLibraryWindow::kStatisticsPage] = std::move(info);
        window = std::make_unique<GameLibraryWindow>(screen, std::move(pages), [this] {
            ++rebuilds;
            list.Build(kLibraryOrder, progress);
        });
        // Starts without player records, so a test has exactly those it puts in.
        data.playerRecords.clear();
    }
    // Held for two frames, which a pressed and a repeating button both read as one step.
    void Press(int button) {
        // Tick runs before Update in each frame. The idle frame afterwards releases the button, so
        // the next Press counts as a new one.
        for (int frame = 0; frame < 2; ++frame) {
            screen.Press(button);
            window->Tick(kFrame);
            window->Update(kFrame);
        }
        screen.Idle();
        window->Tick(kFrame);
        window->Update(kFrame);
    }

    // The window is declared after the screen, data and list its pages refer to, and so is
    // destroyed before them.
    FakeMenuScreen screen;
    GameData data;
    FakeProgress progress;
    LibraryList list;
    int rebuilds = 0;
    std::unique_ptr<GameLibraryWindow> window;
    LibraryChartPage* chart_ = nullptr;
    LibraryInfoPage* info_ = nullptr;
};

TEST_F(GameLibraryTest, TheFirstOpeningShowsTheTotalsAndLeftAndRightWrapThroughTheRecords) {
    PlayerRecord record;
    record.player_type = 40;
    record.turn_count = 1234567;
    data.playerRecords = {record};
    window->Open();
    EXPECT_EQ(window->GetPage(), GameLibraryWindow::kStatisticsPage);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(info_->GetHeading(), "総合データ");
    Press(kRight);
    EXPECT_EQ(info_->GetHeading(), "type40のデータ");
    EXPECT_EQ(info_->FigureTexts()[3], "1,234,567ターン");
    EXPECT_EQ(info_->FigureTexts()[7], "0.00％");
    // With one record there are two stops: -1 for the totals and 0 for the record. Right from 0
    // wraps to -1, and left from -1 wraps to 0.
    Press(kRight);
    EXPECT_EQ(info_->GetSelection(), -1);
    Press(kLeft);
    EXPECT_EQ(info_->GetSelection(), 0);
    EXPECT_EQ(screen.sounds, (std::vector<int>{0, 0, 0}));
}

TEST_F(GameLibraryTest, ButtonsNineAndElevenSwitchBetweenTheStatisticsAndTheChart) {
    window->Open();
    Press(kButton9);
    EXPECT_EQ(window->GetPage(), GameLibraryWindow::kChartPage);
    Press(kButton9);  // the character page has no page of its own yet
    EXPECT_EQ(window->GetPage(), GameLibraryWindow::kChartPage);
    Press(kButton11);
    EXPECT_EQ(window->GetPage(), GameLibraryWindow::kStatisticsPage);
    window->Open();
    EXPECT_EQ(window->GetPage(), GameLibraryWindow::kStatisticsPage) << "kept across openings";
    // Opening again keeps the page but still refills the list, so progress made in between is
    // picked up.
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(GameLibraryTest, TheChartFitsItsScaleToTheLargestBar) {
    // The largest value of each figure picks the scale: 600 against 3 for the times used, then
    // 1200 against 20 for the next mode. Scale 1 reaches higher than scale 2, so the index does
    // not rise with the range.
    progress.entries[87] = {12, 600, 20};
    progress.entries[30] = {99, 3, 1200};
    window->Open();
    Press(kButton9);
    EXPECT_EQ(chart_->GetScale(), 0);
    Press(kRight);
    EXPECT_EQ(chart_->GetMode(), LibraryChartPage::kTimesUsed);
    EXPECT_EQ(chart_->GetScale(), 2) << "600 opens at 999";
    Press(kRight);
    EXPECT_EQ(chart_->GetScale(), 1) << "1200 opens at 5000";
    Press(kRight);
    EXPECT_EQ(chart_->GetMode(), LibraryChartPage::kMaxLevel);
    EXPECT_EQ(chart_->GetScale(), 0);
    screen.sounds.clear();
    Press(0);  // up: the level has no other scale
    EXPECT_EQ(chart_->GetScale(), 0);
    EXPECT_TRUE(screen.sounds.empty());
}

TEST_F(GameLibraryTest, AChartWithoutRowsDrawsNoBars) {
    LibraryList empty;
    LibraryChartPage page(screen, empty);
    page.Enter();
    page.Tick(2);
    page.Draw(1);
    for (const DrawnQuad& quad : screen.Quads()) {
        // A bar is recognised by the fill texture together with a width of 13.5, since other parts
        // of the chart may use the same texture.
        EXPECT_FALSE(quad.texture == "fill" && quad.destination.right - quad.destination.left == 13.5f);
    }
}

TEST_F(GameLibraryTest, EachBarStandsOverItsCharactersPortraitOrThePlaceholder) {
    progress.entries[kLibraryOrder[1]] = {5, 0, 0};  // a new game's first row
    list.Build(kLibraryOrder, progress);
    chart_->Enter();
    chart_->Draw(1);
    std::vector<float> sources;
    for (const DrawnQuad& quad : screen.Quads()) {
        if (quad.texture == "portraits") {
            // Folds the left and top edge into one number so that cells can be compared with a
            // single value. Key below must use the same formula.
            sources.push_back(quad.source.left + 1000 * quad.source.top);
        }
    }
    // A new game lists 36 rows, and a row has one portrait whether it is registered or not. The
    // assertion stops the test before the list is indexed.
    ASSERT_EQ(sources.size(), 36u);
    const auto Key = [](int cell) {
        const Talos::Graphics::TaRect source = library_portraits::CellSource(cell);
        return source.left + 1000 * source.top;
    };
    EXPECT_EQ(sources[0], Key(1)) << "the registered character's own cell (library position 1)";
    EXPECT_EQ(sources[1], Key(library_portraits::kPlaceholderCell));
}

}  // namespace
