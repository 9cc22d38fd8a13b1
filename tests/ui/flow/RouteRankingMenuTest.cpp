// The route ranking over a scripted route: its cursor walk, the page count, opening a result on the
// result screen and coming back to the same place, and where cancel leads.
#include "ui/flow/RouteRankingMenu.h"

#include <gtest/gtest.h>

#include "support/FakeResultRun.h"
#include "support/MenuFixtures.h"

namespace {

constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kDecide = 5;
constexpr int kCancel = 6;
constexpr int kEndButton = 7;
// A menu type, not a button, although it has the same number as the end button above.
constexpr int kChallenge = 7;
constexpr float kFrame = 1.0f / 60;

class FakeRankingRun : public IRankingRun {
public:
    RankingView GetRanking(int) const override {
        RankingView view;
        view.header.name = "route";
        // Places beyond the results keep their default and count as unfilled. The view points into
        // the results vector, so refilling that vector makes an older view's pointers invalid.
        for (std::size_t i = 0; i < results.size() && i < RankingView::kPlaces; ++i) {
            view.places[i] = &results[i];
        }
        return view;
    }
    std::vector<ResultSummary> results;
};

class RouteRankingMenuTest : public ::testing::Test {
protected:
    RouteRankingMenuTest() {
        results.covered = false;
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            switch (type) {
                case RouteRankingMenu::kType:
                    return std::make_unique<RouteRankingMenu>(screen, run, manager, panel);
                case CResultSummaryMenu::kType:
                    return std::make_unique<CResultSummaryMenu>(screen, results, manager);
                default:
                    // Any other type gets a scripted menu, which is enough for the challenge that
                    // the cancel test comes from.
                    return std::make_unique<ScriptedMenu>(type);
            }
        });
    }
    // The scores fall from 1000 by one per place, so the results are already in ranking order.
    void Fill(int count) {
        run.results.assign(static_cast<std::size_t>(count), ResultSummary{});
        for (int i = 0; i < count; ++i) {
            run.results[i].route = 0;
            run.results[i].score = static_cast<std::uint32_t>(1000 - i);
        }
    }
    void Frame(std::set<int> down = {}) {
        screen.device.down = std::move(down);
        screen.keys.Update();
        if (manager.IsMenuOpen() && manager.Update(kFrame)) {
            manager.CloseAll();
        }
    }
    void Tap(int button) {
        Frame({button});
        Frame();
    }
    void OpenRanking() {
        manager.Open(RouteRankingMenu::kType, 2);
        Frame();
    }
    RouteRankingMenu& Ranking() {
        return static_cast<RouteRankingMenu&>(*manager.GetMenu(RouteRankingMenu::kType));
    }
    int Current() const {
        return manager.GetCurrentMenu() != nullptr ? manager.GetCurrentMenu()->GetType() : -1;
    }

    FakeMenuScreen screen;
    FakeRankingRun run;
    FakeResultRun results;
    HeadupDisplay panel;
    MenuManager manager{screen};
};

TEST_F(RouteRankingMenuTest, TheCursorWalksTheFilledPlacesAcrossItsTwoPages) {
    struct Case {
        int filled;
        int from;
        int step;
        int expected;
    };
    // A single step wraps at the ends of the filled places: from 6 of 7 to 0, and from 0 back to
    // 6. A step of 5 turns the page and is held to the last filled place, so with 7 filled 3 goes
    // to 6, not 8. With 3 filled there is no second page and the cursor stays at 1.
    for (const Case c : {Case{3, 2, 1, 0}, Case{3, 1, 5, 1}, Case{7, 0, 5, 5}, Case{7, 3, 5, 6},
                         Case{7, 6, 1, 0}, Case{7, 0, -1, 6}, Case{10, 9, 1, 0}, Case{1, 0, 5, 0}}) {
        Fill(c.filled);
        OpenRanking();
        // The walk goes one place at a time and ends only if the start is a filled place, so each
        // case needs its start below its filled count.
        while (Ranking().GetCursor() != c.from) {
            Ranking().MoveCursor(1);
        }
        Ranking().MoveCursor(c.step);
        EXPECT_EQ(Ranking().GetCursor(), c.expected) << c.filled << " " << c.from << " " << c.step;
        EXPECT_EQ(Ranking().GetPage(), c.expected / RouteRankingMenu::kPageSize);
        manager.CloseAll();
        Tap(kCancel);
    }
}

TEST_F(RouteRankingMenuTest, DecideShowsTheResultAndItsEndComesBackToTheSamePlace) {
    Fill(3);
    OpenRanking();
    Tap(kDown);
    EXPECT_EQ(Ranking().GetCursor(), 1);
    Tap(kDecide);
    EXPECT_EQ(Current(), CResultSummaryMenu::kType);
    // One second of idle frames lets the change to the result screen finish before the end button
    // is pressed.
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    Tap(kEndButton);  // the viewed result shows at once: the end goes back
    // The way back takes some frames too; the limit keeps a failed return from looping for ever.
    for (int i = 0; i < 60 && Current() != RouteRankingMenu::kType; ++i) {
        Frame();
    }
    EXPECT_EQ(Current(), RouteRankingMenu::kType);
    EXPECT_EQ(Ranking().GetCursor(), 1);
}

TEST_F(RouteRankingMenuTest, CancelGoesBackToTheChallengeOnlyWhenItCameFromThere) {
    Fill(2);
    OpenRanking();
    // Opened directly, the ranking has no menu to go back to, so cancel leaves no current menu at
    // all.
    Tap(kCancel);
    EXPECT_EQ(Current(), -1);
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    // Switching from an open challenge, unlike opening the ranking by itself, gives cancel a menu
    // to return to.
    manager.Open(kChallenge, 0);
    manager.Switch(RouteRankingMenu::kType, 2);
    Frame();
    Tap(kCancel);
    EXPECT_EQ(Current(), kChallenge);
}

TEST_F(RouteRankingMenuTest, AnEmptyRankingTakesNoDecideOrStep) {
    // Nothing is filled in beforehand, so every place of the view is empty.
    OpenRanking();
    EXPECT_EQ(Ranking().GetFilled(), 0);
    Tap(kRight);
    Tap(kDecide);
    EXPECT_EQ(Current(), RouteRankingMenu::kType);
    // Refused input must also be silent: a sound here would mean that the step or the decide had
    // been taken.
    EXPECT_TRUE(screen.sounds.empty());
}

}  // namespace
