// The party organisation over the character library's list and a progress record: the limit, the
// lead passed on among the six leading characters, and the party written when the player finishes.
#include "ui/party/PartnerOrganizationMenu.h"

#include <gtest/gtest.h>

#include "FakePartyRuns.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "support/ActorFixtures.h"
#include "support/MenuFixtures.h"
#include "ui/library/LibraryList.h"

namespace {

// Opens the party organisation over a library list and a progress record, presses its buttons and
// checks what reaches the record. Joining, leaving and passing the lead change only the menu's
// rows; the party and the new player are written when the finish button is accepted. Members and
// leaders are given as character types, while the menu speaks of rows, so the tests translate
// through the list that they share with the menu.
constexpr int kDecide = 5;
constexpr int kCancel = 6;
constexpr int kLeaderButton = 7;
constexpr int kAllButton = 12;
constexpr int kFinishButton = 13;

class PartnerOrganizationMenuTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        GameData& progress = party.GetProgress();
        // The menu opens with this character as the leader.
        progress.head.player_type = 51;
        progress.SetGlobalFlag(eGF::route_05_clear, true);  // the secret characters are listed
        // Each type of the library gets an entry, which gives the all button more than 30
        // characters to add.
        for (const std::int16_t type : kLibraryOrder) {
            progress.GetOrAddActorEntry(type);
        }
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            if (type == CPartnerOrganizationMenu::kType) {
                return std::make_unique<CPartnerOrganizationMenu>(screen, party, manager, list);
            }
            return std::make_unique<ScriptedMenu>(type);
        });
    }
    void Frame(std::set<int> down) { RunFrame(screen, manager, std::move(down)); }
    void Press(int button) { TapButton(screen, manager, button); }
    CPartnerOrganizationMenu& Organisation() {
        return static_cast<CPartnerOrganizationMenu&>(*manager.GetMenu(CPartnerOrganizationMenu::kType));
    }
    // GetLeaderRow is a position in the list and not a type, and the row must exist because it is
    // read without a check.
    int LeaderType() { return list.GetRow(Organisation().GetLeaderRow())->type; }
    void Stand(int type) {
        standing.push_back(Make(type, eActorCategory::NonPlayer));
        party.standing.push_back(standing.back().get());
    }

    FakeMenuScreen screen;
    FakePartyWorld party;
    LibraryList list;
    MenuManager manager{screen};
    std::vector<std::unique_ptr<CActor>> standing;
};

TEST_F(PartnerOrganizationMenuTest, OverTheLimitTheRemainderGoesNegativeAndFinishingBuzzes) {
    manager.Open(CPartnerOrganizationMenu::kType, CPartnerOrganizationMenu::Argument(30, 0));
    Frame({});
    EXPECT_EQ(Organisation().GetLimit(), 30);
    Press(kAllButton);
    // The limit does not stop characters from joining; it is applied when the player tries to
    // finish.
    EXPECT_GT(Organisation().GetMemberCount(), 30);
    Press(kFinishButton);
    EXPECT_EQ(screen.sounds.back(), 3);
    EXPECT_TRUE(manager.IsMenuOpen());
    EXPECT_TRUE(party.GetProgress().partyTypes.empty()) << "nothing written";
}

TEST_F(PartnerOrganizationMenuTest, TheLeadPassesRoundTheSixSkippingThoseNotStanding) {
    for (const int type : {51, 60, 18, 40, 30}) {  // 58 is not on the floor
        Stand(type);
    }
    manager.Open(CPartnerOrganizationMenu::kType, 0);
    Frame({});
    std::vector<int> leaders = {LeaderType()};
    for (int i = 0; i < 5; ++i) {
        Press(kLeaderButton);
        leaders.push_back(LeaderType());
    }
    // Four presses reach 30 and the fifth comes round to 51 again. Type 58 never gets the lead
    // because it was not made to stand.
    EXPECT_EQ(leaders, (std::vector<int>{51, 60, 18, 40, 30, 51}));
}

TEST_F(PartnerOrganizationMenuTest, FinishingWritesThePartyInItsOrderAndMakesTheLeaderThePlayer) {
    Stand(60);
    party.GetProgress().partyTypes = {30, 80};
    // The limit is 3 and the party ends with exactly three members, so reaching the limit is
    // allowed. The leader 60 is not counted among them.
    manager.Open(CPartnerOrganizationMenu::kType, CPartnerOrganizationMenu::Argument(3, 0));
    Frame({});
    Press(kLeaderButton);
    ASSERT_EQ(LeaderType(), 60);
    Press(kDecide);  // the cursor's row, the first of the library (45), joins at the end
    Press(kFinishButton);
    for (int i = 0; i < 10; ++i) {
        Frame({});
    }
    EXPECT_FALSE(manager.IsMenuOpen());
    EXPECT_EQ(party.GetProgress().partyTypes, (std::vector<std::uint16_t>{30, 80, 45}));
    EXPECT_EQ(party.madePlayer, std::vector<int>{60});
}

TEST_F(PartnerOrganizationMenuTest, CancellingAsksAndConfirmingLeavesWithoutChanges) {
    party.GetProgress().partyTypes = {30};
    manager.Open(CPartnerOrganizationMenu::kType, CPartnerOrganizationMenu::Argument(3, 0));
    Frame({});
    Press(kAllButton);
    Press(kCancel);
    // Must hold before the next press: with no question open, kDecide would act on the cursor's
    // row.
    ASSERT_TRUE(manager.GetMessageWindow().IsShown());
    Press(kDecide);
    for (int i = 0; i < 10; ++i) {
        Frame({});
    }
    EXPECT_FALSE(manager.IsMenuOpen());
    // The all button had changed the rows before the cancel, so the unchanged 30 shows that they
    // were dropped.
    EXPECT_EQ(party.GetProgress().partyTypes, std::vector<std::uint16_t>{30});
}

}  // namespace
