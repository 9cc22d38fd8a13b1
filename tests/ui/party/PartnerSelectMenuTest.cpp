// The partner selection over live actors: the cursor walks the standing partners, up and down step
// the chosen partner's own tactic, decide opens its page.
#include "ui/party/PartnerSelectMenu.h"

#include <gtest/gtest.h>

#include "FakePartyRuns.h"
#include "script/enums/ActorEnums.h"
#include "support/ActorFixtures.h"
#include "support/MenuFixtures.h"
#include "ui/menu/MenuManager.h"

namespace {

// The tests speak in raw button numbers. Frame puts them in the set of buttons held for that
// frame, and an empty set means everything is let go.
constexpr int kUp = 0;
constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kLeft = 3;
constexpr int kDecide = 5;
constexpr int kCancel = 6;

class PartnerSelectMenuTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        // Types 0, 3, 31 and 0 stand at indices 0 to 3. The party vector owns the actors and
        // tactics.partners holds plain pointers to them, in the same order.
        for (const int type : {0, 3, 31, 0}) {
            party.push_back(Make(type, eActorCategory::Friend));
            tactics.partners.push_back(party.back().get());
        }
        // With indices 0 and 3 at zero hit points, only 1 and 2 can take the cursor.
        party[0]->GetStatus().hitPoints = 0;
        party[3]->GetStatus().hitPoints = 0;
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            if (type == CPartnerSelectMenu::kType) {
                return std::make_unique<CPartnerSelectMenu>(screen, run, tactics);
            }
            return std::make_unique<ScriptedMenu>(type);
        });
    }

    void Frame(std::set<int> down) { RunFrame(screen, manager, std::move(down)); }
    // A press held two frames (the walk moves on a repeat), then let go.
    void Press(int button) {
        Frame({button});
        Frame({button});
        Frame({});
    }
    CPartnerSelectMenu& Select() {
        return static_cast<CPartnerSelectMenu&>(*manager.GetMenu(CPartnerSelectMenu::kType));
    }
    int CurrentType() const {
        return manager.GetCurrentMenu() != nullptr ? manager.GetCurrentMenu()->GetType() : -1;
    }

    // Members are destroyed in reverse order, so the manager goes first, before the screen, run,
    // tactics and actors its menus were given.
    std::vector<std::unique_ptr<CActor>> party;
    FakeMenuScreen screen;
    FakePartyRun run;
    FakePartyWorld tactics;
    MenuManager manager{screen};
};

TEST_F(PartnerSelectMenuTest, TheCursorStartsOnTheFirstStandingPartnerAndWalksPastTheFallen) {
    manager.Open(CPartnerSelectMenu::kType, -1);
    EXPECT_EQ(Select().GetCursor(), 1);
    EXPECT_TRUE(run.faces.IsPinned());
    Frame({});
    Press(kRight);
    EXPECT_EQ(Select().GetCursor(), 2);
    // From 2 the walk passes 3 and 0, both fallen, and lands on 1.
    Press(kRight);
    EXPECT_EQ(Select().GetCursor(), 1) << "past the fallen last, round to the first standing";
    Press(kLeft);
    EXPECT_EQ(Select().GetCursor(), 2);
}

TEST_F(PartnerSelectMenuTest, NoStandingPartnerLeavesNoCursor) {
    // Indices 0 and 3 fell in SetUp, so now all four are down. Neither the tactic step nor the
    // walk may then move the cursor off -1.
    party[1]->GetStatus().hitPoints = 0;
    party[2]->GetStatus().hitPoints = 0;
    manager.Open(CPartnerSelectMenu::kType, -1);
    EXPECT_EQ(Select().GetCursor(), -1);
    Frame({});
    Press(kDown);
    Press(kRight);
    EXPECT_EQ(Select().GetCursor(), -1);
}

TEST_F(PartnerSelectMenuTest, UpAndDownStepTheOwnTacticRoundFourAndWaitForTheBackOrderDuringAnOverallOrder) {
    // The entry is keyed by actor type, and 3 is the type of party[1]. The tactic lives both in
    // this entry and in the actor's live status, and the test follows the two separately.
    ActorEntry& entry = tactics.progress.GetOrAddActorEntry(3);
    entry.tactic = 0;
    manager.Open(CPartnerSelectMenu::kType, 1);
    Frame({});
    // Press holds the button for two frames, yet the tactic moves one step: two steps from 0 would
    // give 2, not 3.
    Press(kUp);
    EXPECT_EQ(entry.tactic, 3) << "0 - 1 is 3";
    EXPECT_EQ(party[1]->GetStatus().tactics, 3) << "taken at once";
    Press(kDown);
    EXPECT_EQ(entry.tactic, 0) << "3 + 1 is 0";
    EXPECT_EQ(party[1]->GetStatus().tactics, 0);

    // From here a step changes the stored entry alone, 0 to 1, while the live status keeps 0.
    run.shared = true;
    Press(kDown);
    EXPECT_EQ(entry.tactic, 1);
    EXPECT_EQ(party[1]->GetStatus().tactics, 0) << "the overall order stays in force";
}

TEST_F(PartnerSelectMenuTest, DecideOpensThePageOfThePartnerUnderTheCursorAndCancelClosesAll) {
    manager.Open(CPartnerSelectMenu::kType, 2);
    Frame({});
    Frame({kDecide});
    EXPECT_EQ(CurrentType(), CPartnerSelectMenu::kPartnerMenu);
    auto& page = static_cast<ScriptedMenu&>(*manager.GetMenu(CPartnerSelectMenu::kPartnerMenu));
    // The page receives the partner's index, 2, not its type, 31, and is opened just once.
    EXPECT_EQ(page.openedWith, std::vector<int>{2});

    manager.Open(CPartnerSelectMenu::kType, 2);
    Frame({});
    Frame({kCancel});
    EXPECT_EQ(CurrentType(), -1);
    EXPECT_EQ(screen.sounds.back(), 1);
}

}  // namespace
