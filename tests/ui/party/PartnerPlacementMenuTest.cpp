// The placement at the base: the player's own character stays, finishing writes the list and
// brings the base's characters in line with it, and the base's service characters are never taken.
#include "ui/party/PartnerPlacementMenu.h"

#include <gtest/gtest.h>

#include "FakePartyRuns.h"
#include "script/enums/ActorEnums.h"
#include "support/ActorFixtures.h"
#include "support/MenuFixtures.h"
#include "ui/library/LibraryList.h"

namespace {

constexpr int kDecide = 5;
constexpr int kAllButton = 12;
constexpr int kFinishButton = 13;

class PartnerPlacementMenuTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        GameData& progress = party.GetProgress();
        progress.head.player_type = 30;  // the first row the grid lists
        for (const int type : {30, 87, 43, 9}) {
            progress.GetOrAddActorEntry(static_cast<std::int16_t>(type));
        }
        progress.placementTypes = {87, 43};
        for (const int type : {87, 43, 60}) {  // 60 serves at the base and is no managed character
            standing.push_back(Make(type, eActorCategory::NonPlayer));
            party.nonPlayers.push_back(standing.back().get());
        }
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            if (type == CPartnerPlacementMenu::kType) {
                return std::make_unique<CPartnerPlacementMenu>(screen, party, manager, list);
            }
            return std::make_unique<ScriptedMenu>(type);
        });
    }
    void Frame(std::set<int> down) { RunFrame(screen, manager, std::move(down)); }
    void Press(int button) { TapButton(screen, manager, button); }
    CPartnerPlacementMenu& Placement() {
        return static_cast<CPartnerPlacementMenu&>(*manager.GetMenu(CPartnerPlacementMenu::kType));
    }

    FakeMenuScreen screen;
    FakePartyWorld party;
    LibraryList list;
    MenuManager manager{screen};
    std::vector<std::unique_ptr<CActor>> standing;
};

TEST_F(PartnerPlacementMenuTest, ThePlayersOwnCharacterCannotBeToggledAndTheListShowsThePlacedOnes) {
    manager.Open(CPartnerPlacementMenu::kType, 0);
    Frame({});
    EXPECT_EQ(Placement().GetPlacedCount(), 2);
    ASSERT_EQ(list.GetRow(Placement().GetCursor())->type, 30);
    Press(kDecide);
    EXPECT_EQ(screen.sounds.back(), 3);
    EXPECT_EQ(Placement().GetPlacedCount(), 2);
}

TEST_F(PartnerPlacementMenuTest, FinishingStandsTheNewlyPlacedAndTakesOffOnlyTheManagedOnesNoLongerPlaced) {
    manager.Open(CPartnerPlacementMenu::kType, 0);
    Frame({});
    Press(kAllButton);  // some are placed: every row leaves
    Press(kAllButton);  // none placed: every registered row is placed
    Press(kAllButton);
    EXPECT_EQ(Placement().GetPlacedCount(), 0);
    Press(kAllButton);
    EXPECT_EQ(Placement().GetPlacedCount(), 4);
    Press(kFinishButton);
    for (int i = 0; i < 10; ++i) {
        Frame({});
    }
    EXPECT_FALSE(manager.IsMenuOpen());
    EXPECT_EQ(party.GetProgress().placementTypes, (std::vector<std::uint16_t>{87, 43, 9}))
        << "the player's own character is not listed";
    EXPECT_EQ(party.stood, std::vector<int>{9});
    EXPECT_TRUE(party.removed.empty());

    manager.Open(CPartnerPlacementMenu::kType, 0);
    Frame({});
    Press(kAllButton);  // no one placed
    Press(kFinishButton);
    for (int i = 0; i < 10; ++i) {
        Frame({});
    }
    EXPECT_EQ(party.removed, (std::vector<int>{87, 43})) << "the service character 60 stays";
}

}  // namespace
