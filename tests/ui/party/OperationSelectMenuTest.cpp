// The tactics panel over live actors: an order for the whole party, the way back to each partner's
// standing order, summoned allies left alone, and what the panel shows.
#include "ui/party/OperationSelectMenu.h"

#include <gtest/gtest.h>

#include "FakePartyRuns.h"
#include "script/enums/ActorEnums.h"
#include "support/ActorFixtures.h"
#include "support/MenuFixtures.h"
#include "ui/menu/MenuManager.h"
#include "ui/party/TacticsOrders.h"

namespace {

// Opens the tactics panel through the menu manager, feeds it sets of held buttons frame by frame,
// and reads the outcome from the actors' tactics and from what the screen, run and party world
// record. SetUp gives the four actors known tactics and one of them a standing order. The tests
// that give orders then go through Order and compare one four-number vector, while the drawing
// test steps the frames itself because it has to look at the panel while it is open.
constexpr int kUp = 0;
constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kLeft = 3;
constexpr int kMenuButton = 4;
constexpr int kCancel = 6;
constexpr int kSummonedType = 31;

class OperationSelectMenuTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        player = Make(0, eActorCategory::Player);
        listed = Make(0, eActorCategory::Friend);
        unlisted = Make(3, eActorCategory::Friend);
        summoned = Make(kSummonedType, eActorCategory::Friend);
        summoned->GetStatus().stateFlags |= ActorKeepTactics;
        player->GetStatus().tactics = 1;
        listed->GetStatus().tactics = 1;
        unlisted->GetStatus().tactics = 2;
        summoned->GetStatus().tactics = 3;
        tactics.partners = {listed.get(), unlisted.get(), summoned.get()};
        // Only type 0 gets an entry, so the listed partner has a standing order to go back to and
        // the unlisted one, type 3, has none. The value 2 differs from the listed partner's live
        // tactic 1 and from the 0 that kUp gives, so a restore can be told from no change.
        tactics.progress.GetOrAddActorEntry(0).tactic = 2;
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            if (type == COperationSelectMenu::kType) {
                return std::make_unique<COperationSelectMenu>(screen, run, tactics);
            }
            return nullptr;
        });
        manager.Bind(player.get());
    }

    // Opens the panel, presses the buttons together in one frame and plays on until it has closed.
    void Order(std::set<int> buttons) {
        manager.Open(COperationSelectMenu::kType, 0);
        Frame(std::move(buttons));
        // The closing takes some frames. The cap of 20 keeps a panel that stays open from hanging
        // the test, but the helper does not report it.
        for (int frame = 0; frame < 20 && manager.IsMenuOpen(); ++frame) {
            Frame({});
        }
    }
    void Frame(std::set<int> down) { RunFrame(screen, manager, std::move(down)); }
    // The order is player, listed, unlisted, summoned, which the expected vectors below rely on.
    std::vector<int> Tactics() const {
        return {player->GetStatus().tactics, listed->GetStatus().tactics, unlisted->GetStatus().tactics,
                summoned->GetStatus().tactics};
    }

    std::unique_ptr<CActor> player, listed, unlisted, summoned;
    FakeMenuScreen screen;
    FakePartyRun run;
    FakePartyWorld tactics;
    // Declared after the screen it is built from, so it is also destroyed before the screen, the
    // run and the party world that its menu works on.
    MenuManager manager{screen};
};

TEST_F(OperationSelectMenuTest, EachDirectionGivesEveryoneButTheSummonedItsTacticAndNamesItInTheLog) {
    const struct {
        int button;
        int tactic;
        // The voice is not simply the tactic plus one: tactic 2 goes with voice 4 and tactic 3
        // with voice 3.
        int voice;
        const char* name;
    } cases[] = {{kUp, 0, 1, "『同行』"},
                 {kLeft, 1, 2, "『応戦』"},
                 {kRight, 2, 4, "『探索』"},
                 {kDown, 3, 3, "『待機』"}};
    for (const auto& c : cases) {
        tactics.log.clear();
        tactics.voices.clear();
        Order({c.button});
        // The summoned ally keeps its 3 throughout. In the kDown case the order is 3 as well, so
        // it is the other three cases that show it was passed over.
        EXPECT_EQ(Tactics(), (std::vector<int>{c.tactic, c.tactic, c.tactic, 3})) << c.name;
        ASSERT_EQ(tactics.log.size(), 1u);
        EXPECT_EQ(tactics.log[0],
                  std::string(player->GetDisplayName()) + "はパートナー全員に" + c.name + "の指示を出した");
        EXPECT_TRUE(tactics.shared);
        EXPECT_EQ(tactics.voices, (std::vector<std::pair<int, int>>{{11, c.voice}}))
            << "heads names the order";
    }
    tactics.heads = false;
    tactics.voices.clear();
    Order({kUp});
    EXPECT_EQ(tactics.voices, (std::vector<std::pair<int, int>>{{11, 0}})) << "tails plays the plain line";
}

TEST_F(OperationSelectMenuTest, TheMenuButtonRestoresStandingOrdersAndWinsOverCancelInTheSameFrame) {
    Order({kUp});
    ASSERT_TRUE(tactics.shared);
    tactics.log.clear();
    Order({kMenuButton, kCancel});
    // After kUp the first three stand at 0. The listed partner goes to 2 from its entry, not to
    // the 1 it had before the order. The unlisted one stays at 0 rather than returning to 2, and
    // the player stays at 0 although its type has an entry.
    EXPECT_EQ(Tactics(), (std::vector<int>{0, 2, 0, 3}))
        << "the listed partner takes its entry's order; the unlisted one and the player keep theirs";
    EXPECT_EQ(tactics.log, std::vector<std::string>{"全体さくせんの指示前の個別さくせんに戻った！"});
    EXPECT_FALSE(tactics.shared);
    EXPECT_EQ(screen.sounds.back(), 1) << "the cancel still sounds";
}

TEST_F(OperationSelectMenuTest, CancellingWithoutAnOrderChangesNothing) {
    Order({kCancel});
    EXPECT_EQ(Tactics(), (std::vector<int>{1, 1, 2, 3}));
    EXPECT_TRUE(tactics.log.empty());
    EXPECT_TRUE(tactics.voices.empty());
    EXPECT_TRUE(tactics.stopped.empty());
    EXPECT_FALSE(manager.IsMenuOpen());
}

TEST_F(OperationSelectMenuTest, ThePanelShowsThePlayersTacticAtOpeningAndPinsTheFacesWhileOpen) {
    manager.Open(COperationSelectMenu::kType, 0);
    EXPECT_TRUE(run.faces.IsPinned());
    screen.fonts.sprites.quads.clear();
    manager.Draw();
    Frame({kLeft});  // the order being chosen does not change the panel
    manager.Draw();
    // The bar is recognised only by its top left corner, so moving it in the layout means changing
    // these two numbers.
    const auto bar = std::find_if(screen.Quads().begin(), screen.Quads().end(), [](const DrawnQuad& quad) {
        return quad.destination.left == 897 && quad.destination.top == 120;
    });
    ASSERT_NE(bar, screen.Quads().end());
    EXPECT_FLOAT_EQ(bar->color.g, tactics::TintOf(1).green) << "the bar shows the player's tactic at opening";
    EXPECT_FLOAT_EQ(bar->color.r, tactics::TintOf(1).red);
    for (int frame = 0; frame < 20 && manager.IsMenuOpen(); ++frame) {
        Frame({});
    }
    EXPECT_FALSE(run.faces.IsPinned()) << "unpinned again as at opening";
}
// Valid tactics run from 0 to 3. The values 4 and -1 lie just outside, and for them the lookup
// gives an empty text instead of failing.
TEST(TacticsLabels, OnlyTheFourTacticsHaveLabelsAndLogLines) {
    EXPECT_EQ(tactics::Label(3), "そこで待ってて");
    EXPECT_TRUE(tactics::Label(4).empty());
    EXPECT_TRUE(tactics::Label(-1).empty());
    EXPECT_TRUE(tactics::OrderLine(255, "x").empty());
}

}  // namespace
