// The route selection and the challenge screen over a small route book: which routes a place
// lists and on which pages, the choice remembered per place, the challenge's checks of the player
// character and the party, and setting out.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "persist/CarryOver.h"
#include "persist/GameData.h"
#include "script/enums/DungeonEnums.h"
#include "support/MenuFixtures.h"
#include "ui/flow/ExtraRouteMenu.h"
#include "ui/flow/RouteChallenge.h"
#include "ui/flow/RouteHeader.h"
#include "ui/flow/RouteSelectMenu.h"
#include "ui/menu/MenuManager.h"

namespace {

// Button numbers as they go into the fake device's set of held buttons.
constexpr int kUp = 0;
constexpr int kRight = 1;
constexpr int kDecideButton = 5;
constexpr int kCancelButton = 6;
constexpr float kFrame = 1.0f / 60;

// The entry points are a bit mask of places: 3 puts a route in both the place opened with mask 1
// and the one opened with mask 2. An unlock flag of -1 leaves the route open from the start.
RouteInfo Route(int index, std::uint32_t entryPoints, int page = 0, int unlockFlag = -1) {
    RouteInfo route;
    route.index = index;
    route.name = "route";
    route.entryPoints = entryPoints;
    route.page = page;
    route.unlockFlag = unlockFlag;
    return route;
}

class FakeRouteBook : public IRouteBook {
public:
    // A gap in the indices gives an empty optional, which is how the menus learn that an index has
    // no route.
    std::optional<RouteInfo> FindRoute(int index) const override {
        const auto found = routes.find(index);
        return found != routes.end() ? std::optional<RouteInfo>(found->second) : std::nullopt;
    }
    int GetBeginId() const override { return beginId; }
    // One past the highest index, not the number of routes: with routes 0 and 6 alone this is 7,
    // so a walk up to the end also meets indices without a route.
    int GetRouteEnd() const override { return routes.empty() ? 0 : routes.rbegin()->first + 1; }
    GameData& GetProgress() override { return progress; }
    std::string_view GetActorName(int type) const override { return type == 51 ? "Tovelyn" : "someone"; }
    void SetStatusPanelHidden(bool hidden) override { panelHidden = hidden; }
    // Only records the index, so a test can see both which route was set out on and how often.
    void SetOut(int index) override { setOut.push_back(index); }

    std::map<int, RouteInfo> routes;
    int beginId = 2;
    GameData progress;
    bool panelHidden = false;
    std::vector<int> setOut;
};

void SetFlag(GameData& progress, int flag) {
    // Eight flags share a byte: flag 13 is bit 5 of byte 1, since 13 >> 3 is 1 and 13 & 7 is 5.
    progress.globalFlags[static_cast<std::size_t>(flag >> 3)] |= static_cast<std::uint8_t>(1u << (flag & 7));
}

std::vector<int> IndicesOf(const RoutePages& pages, int page) {
    std::vector<int> indices;
    for (const RouteEntry& entry : pages.Page(page)) {
        indices.push_back(entry.route.index);
    }
    return indices;
}

TEST(RoutePages, ListsTheUnlockedRoutesOfThePlaceFromTheFirstRouteOnByPage) {
    FakeRouteBook book;
    // Seen from place 1, route 3 belongs elsewhere, route 4 sits on page 2, and routes 5 and 6
    // wait for flags 12 and 13, of which only 13 is set below.
    book.routes = {{0, Route(0, 1)},    {2, Route(2, 1)},        {3, Route(3, 2)},
                   {4, Route(4, 1, 2)}, {5, Route(5, 3, 0, 12)}, {6, Route(6, 1, 0, 13)}};
    SetFlag(book.progress, 13);
    RoutePages pages;
    pages.Build(book, book.progress, 1);
    // The highest page in use sets the count: route 4 on page 2 makes three pages, although page 1
    // holds nothing.
    ASSERT_EQ(pages.PageCount(), 3);
    // The list starts at the book's begin id, 2, and runs to the end before it wraps round to the
    // routes below it, so route 0 comes last.
    EXPECT_EQ(IndicesOf(pages, 0), (std::vector<int>{2, 6, 0}));  // 5's unlock flag is clear
    EXPECT_TRUE(pages.Page(1).empty());
    EXPECT_EQ(IndicesOf(pages, 2), std::vector<int>{4});
    EXPECT_EQ(pages.RouteCount(), 4);
    // Empty pages are skipped either way; a lone page stays.
    EXPECT_EQ(pages.StepPage(0, +1), 2);
    EXPECT_EQ(pages.StepPage(0, -1), 2);
    EXPECT_EQ(pages.StepPage(2, +1), 0);
    // Place 2 has only route 3, as route 5 is still locked, so there is no other page to step to.
    pages.Build(book, book.progress, 2);
    EXPECT_EQ(pages.StepPage(0, +1), 0);
    // The hold mask keeps the low ten bits and drops the rest.
    EXPECT_EQ(RoutePages::HoldMask(0xFFFFF), 0x3FFu);
    // 0x28 is 101000 in binary, so its lowest set bit is bit 3.
    EXPECT_EQ(RoutePages::LowestBit(0x28), 3);
}

class RouteMenusTest : public ::testing::Test {
protected:
    RouteMenusTest() {
        // The carry-over is one instance shared by the whole process. It is reset before and after
        // each test, as a route choice remembered by one test would otherwise move the cursor in
        // the next.
        CarryOver::Instance().Reset();
        // The selection and the challenge are the real menus, while the ranking and the
        // organisation are scripted ones that only need to exist. Any other type yields no menu.
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            switch (type) {
                case RouteSelectMenu::kType:
                    return std::make_unique<RouteSelectMenu>(screen, book);
                case ExtraRouteMenu::kType:
                    return std::make_unique<ExtraRouteMenu>(screen, book, manager, nullptr);
                case ExtraRouteMenu::kRankingMenu:
                case ExtraRouteMenu::kOrganisationMenu:
                    return std::make_unique<ScriptedMenu>(type);
                default:
                    return nullptr;
            }
        });
    }
    ~RouteMenusTest() override { CarryOver::Instance().Reset(); }

    // The keys are updated before the menus, so a menu sees a press in the same frame. When the
    // manager's update returns true the menus are to be closed, which is left to the caller and
    // done here.
    void Frame(std::set<int> down) {
        screen.device.down = std::move(down);
        screen.keys.Update();
        if (manager.IsMenuOpen() && manager.Update(kFrame)) {
            manager.CloseAll();
        }
    }
    // The empty frame releases the button, so the next tap of the same button counts as a new
    // press.
    void Tap(int button) {
        Frame({button});
        Frame({});
    }
    // Held for two frames: a repeating direction moves on the second.
    void Hold(int button) {
        Frame({button});
        Tap(button);
    }
    // Idle frames until the closing menus have gone.
    void Settle() {
        // The limit of 20 frames lets a menu that never closes fail the following check instead of
        // hanging the test.
        for (int i = 0; i < 20 && manager.IsMenuOpen(); ++i) {
            Frame({});
        }
    }
    int CurrentType() const {
        return manager.GetCurrentMenu() != nullptr ? manager.GetCurrentMenu()->GetType() : -1;
    }
    // The cast relies on the factory above having made this very class for the type.
    RouteSelectMenu& Selection() {
        return static_cast<RouteSelectMenu&>(*manager.GetMenu(RouteSelectMenu::kType));
    }
    ExtraRouteMenu& Challenge() {
        return static_cast<ExtraRouteMenu&>(*manager.GetMenu(ExtraRouteMenu::kType));
    }
    // The selection opened at a place and its first frames run, buttons released.
    void OpenSelection(int mask) {
        manager.Open(RouteSelectMenu::kType, mask);
        Frame({});
        Frame({});
    }

    // The order matters: the manager is built from the screen, and being declared last it is
    // destroyed first, while the screen and the book that its menus refer to still exist.
    FakeMenuScreen screen;
    FakeRouteBook book;
    MenuManager manager{screen};
};

TEST_F(RouteMenusTest, APlaceWithoutRoutesClosesAndALoneRouteOpensItsChallengeWhoseCancelClosesAll) {
    // The route's mask is 2 and the place opened is 1, so nothing is listed and the selection
    // closes by itself.
    book.routes = {{2, Route(2, 2)}};
    OpenSelection(1);
    Settle();
    EXPECT_FALSE(manager.IsMenuOpen());

    book.routes = {{2, Route(2, 1)}};
    OpenSelection(1);
    // With a single route there is nothing to choose, so the challenge comes up without a button
    // being pressed.
    EXPECT_EQ(CurrentType(), ExtraRouteMenu::kType);
    EXPECT_EQ(Challenge().GetSelection(), 2);
    EXPECT_TRUE(book.panelHidden);
    Tap(kCancelButton);
    Settle();
    EXPECT_FALSE(manager.IsMenuOpen());
    // The status panel is hidden while the challenge is up and must be shown again once the menus
    // are gone.
    EXPECT_FALSE(book.panelHidden);
}

TEST_F(RouteMenusTest, TheChoiceIsRememberedPerPlaceAcrossPagesAndCancelReturnsToTheList) {
    book.routes = {{2, Route(2, 1)}, {3, Route(3, 1)}, {4, Route(4, 1, 1)}};
    OpenSelection(1);
    Hold(kUp);  // wraps to the last row
    EXPECT_EQ(Selection().GetCursor(), 1);
    Tap(kRight);
    // The selection's own number is the page, whereas the challenge's is the route index, which is
    // why the same route appears as page 1, row 0 here and as 4 below.
    EXPECT_EQ(Selection().GetSelection(), 1);
    EXPECT_EQ(Selection().GetCursor(), 0);
    Tap(kDecideButton);
    ASSERT_EQ(CurrentType(), ExtraRouteMenu::kType);
    EXPECT_EQ(Challenge().GetSelection(), 4);
    // The place opened with mask 1 uses slot 0, and what is kept is the route index, not the page
    // or row.
    EXPECT_EQ(CarryOver::Instance().lastRouteChoice[0], 4);
    Tap(kCancelButton);  // back to the list of the same place
    ASSERT_EQ(CurrentType(), RouteSelectMenu::kType);
    // Route 4 is found again from the remembered index; a fresh list would have started on page 0.
    EXPECT_EQ(Selection().GetSelection(), 1);
    EXPECT_EQ(Selection().GetCursor(), 0);
}

TEST_F(RouteMenusTest, TheChallengeAsksAndSetsOutOnlyOnYes) {
    book.routes = {{2, Route(2, 1)}, {3, Route(3, 1)}};
    OpenSelection(1);
    Tap(kDecideButton);
    ASSERT_EQ(CurrentType(), ExtraRouteMenu::kType);
    Frame({});
    Tap(kDecideButton);
    EXPECT_TRUE(manager.GetMessageWindow().IsShown());
    // How many presses the message takes is not fixed here, so cancel is tapped until the window
    // goes, at most 30 times.
    for (int i = 0; i < 30 && manager.GetMessageWindow().IsShown(); ++i) {
        Tap(kCancelButton);
    }
    EXPECT_FALSE(manager.GetMessageWindow().IsShown());
    EXPECT_EQ(CurrentType(), ExtraRouteMenu::kType);  // "no" stays
    Tap(kDecideButton);
    for (int i = 0; i < 30 && manager.GetMessageWindow().IsShown(); ++i) {
        Tap(kDecideButton);
    }
    Settle();
    // A single entry shows that the question answered with "no" did not set out and that "yes" did
    // so just once.
    EXPECT_EQ(book.setOut, std::vector<int>{2});
    EXPECT_FALSE(manager.IsMenuOpen());
}

TEST_F(RouteMenusTest, AnIndexWithoutARouteClosesAtOnceAndTheOptionsFollowTheMenusThatAreThere) {
    // The book is still empty, so index 9 finds no route and the challenge closes without input.
    manager.Open(ExtraRouteMenu::kType, 9);
    Settle();
    EXPECT_FALSE(manager.IsMenuOpen());

    RouteInfo solo = Route(2, 1);
    // Without partners in either run kind there is no party to arrange, so one option drops out;
    // route 3, with the default modes, gets all four low bits.
    solo.partnerModes = {PartnerMode::kNone, PartnerMode::kNone};
    book.routes = {{2, solo}, {3, Route(3, 1)}};
    manager.Open(ExtraRouteMenu::kType, 2);
    EXPECT_EQ(Challenge().GetOptions(),
              ExtraRouteMenu::kChallenge | ExtraRouteMenu::kCancel | ExtraRouteMenu::kRanking);
    manager.CloseAll();
    manager.Open(ExtraRouteMenu::kType, 3);
    EXPECT_EQ(Challenge().GetOptions(), 0x0F);
}

// The mode and the two limits go into slot 0 of the route's rules; a limit of 0 is no limit.
struct ChallengeCase {
    const char* what;
    int player;
    std::vector<std::uint16_t> party;
    int mode;
    int minimum;
    int maximum;
    int expected;
};

TEST(CheckChallenge, HoldsThePartyToTheRouteRuleOfItsRunKind) {
    // The pair is types 60 and 51. Player 51 may bring one of them but not both, another player
    // both or neither one alone. The pair's members are left out of the count: player 51 with 60
    // and 30 has one counted partner, which fits a minimum and maximum of 1, and so does 60, 51
    // and 30 under another player.
    const ChallengeCase cases[] = {
        {"within the maximum", 40, {30, 18, 58}, 0, 0, 3, RouteChallenge::kAllowed},
        {"above the maximum", 40, {30, 18, 58, 16}, 0, 0, 3, RouteChallenge::kPartyRefused},
        {"below the minimum", 40, {}, 0, 1, 0, RouteChallenge::kPartyRefused},
        {"player 51 with one of the pair",
         51,
         {60, 30},
         PartnerMode::kPairRule,
         1,
         1,
         RouteChallenge::kAllowed},
        {"player 51 with both", 51, {60, 51}, PartnerMode::kPairRule, 0, 0, RouteChallenge::kPartyRefused},
        {"another player with both", 40, {60, 51}, PartnerMode::kPairRule, 0, 0, RouteChallenge::kAllowed},
        {"another player with one", 40, {60}, PartnerMode::kPairRule, 0, 0, RouteChallenge::kPartyRefused},
        {"the pair outside the count",
         40,
         {60, 51, 30},
         PartnerMode::kPairRule,
         0,
         1,
         RouteChallenge::kAllowed},
    };
    for (const ChallengeCase& c : cases) {
        GameData progress;
        progress.head.player_type = static_cast<std::int16_t>(c.player);
        progress.partyTypes = c.party;
        RouteInfo route = Route(2, 1);
        // Only slot 0 is filled, because a route not yet cleared is judged by its first set of
        // rules.
        route.partnerModes[0] = c.mode;
        route.minimumPartners[0] = c.minimum;
        route.maximumPartners[0] = c.maximum;
        EXPECT_EQ(CheckChallenge(route, progress), c.expected) << c.what;
    }
}

TEST(CheckChallenge, TakesTheRulesAfterClearingAndRefusesOtherPlayersUntilRouteFiveIsCleared) {
    GameData progress;
    progress.head.player_type = 51;
    progress.partyTypes = {30, 18};
    RouteInfo route = Route(5, 1);
    route.clearFlag = 12;
    // Two partners are in the party, so the first rule, at most 3, lets them in and the second, at
    // most 1, does not.
    route.maximumPartners = {3, 1};
    const std::int16_t onlyFirst[] = {40};
    route.playerTypes = onlyFirst;
    // Player 51 is not in the route's list, which holds 40 alone, so the refusal is about the
    // player although the party would fit.
    EXPECT_EQ(CheckChallenge(route, progress), RouteChallenge::kPlayerRefused);
    // Once route five is cleared the list of player types no longer holds anyone back, though the
    // list itself is unchanged.
    SetFlag(progress, eGF::route_05_clear);
    EXPECT_EQ(CheckChallenge(route, progress), RouteChallenge::kAllowed);
    // Flag 12 is this route's own clear flag. Setting it turns the run kind to 1, so the same
    // party of two now meets the maximum of 1.
    SetFlag(progress, 12);
    EXPECT_EQ(RouteRunKind(route, progress), 1);
    EXPECT_EQ(CheckChallenge(route, progress), RouteChallenge::kPartyRefused);
}

}  // namespace
