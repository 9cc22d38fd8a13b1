// A partner's page over live actors: which partner it opens on, the accessory chosen in the
// equipment list with its confirmation, the list's scrolling, a skill attached, cancel back to the
// selection.
#include "ui/party/PartnerMenu.h"

#include <gtest/gtest.h>

#include "FakePartyRuns.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"
#include "support/MenuFixtures.h"

namespace {

// Drives a partner's page with button presses over two live partners and items in the player's
// bag. A change takes three decisions: the first opens the list for the chosen window, the second
// picks a candidate, and the third confirms it and changes the partner. Settle has to run after a
// list opens or closes so that its transition is over before the next press. The list's state is
// read through the page that owns it.
constexpr int kUp = 0;
constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kDecide = 5;
constexpr int kCancel = 6;
constexpr int kAccessory = 38;
constexpr int kSkillOrb = 189;

class PartnerMenuTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        player = Make(0, eActorCategory::Player);
        for (const int type : {0, 3}) {
            // The party vector owns the actors and the party world only borrows them. The borrowed
            // pointers stay good when the vector grows, since only the owning pointers move. Type
            // 0 becomes index 0 and type 3 index 1.
            party.push_back(Make(type, eActorCategory::Friend));
            tactics.partners.push_back(party.back().get());
        }
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            if (type == CPartnerMenu::kType) {
                return std::make_unique<CPartnerMenu>(screen, tactics, world, manager);
            }
            return std::make_unique<ScriptedMenu>(type);
        });
        manager.Bind(player.get());
    }
    void Frame(std::set<int> down) { RunFrame(screen, manager, std::move(down)); }
    // Held for two frames because a cursor step comes on the second frame of a hold, then let go
    // so that the next press counts as a new one.
    void Press(int button) {
        Frame({button});
        Frame({button});
        Frame({});
    }
    // Opens the page and lets its list's transitions pass.
    void OpenPage(int index) {
        manager.Open(CPartnerMenu::kType, index);
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            Frame({});
        }
    }
    CPartnerMenu& Page() { return static_cast<CPartnerMenu&>(*manager.GetMenu(CPartnerMenu::kType)); }
    int CurrentType() const {
        return manager.GetCurrentMenu() != nullptr ? manager.GetCurrentMenu()->GetType() : -1;
    }

    std::unique_ptr<CActor> player;
    std::vector<std::unique_ptr<CActor>> party;
    FakeMenuScreen screen;
    FakePartyWorld tactics;
    FakeInventoryWorld world;
    MenuManager manager{screen};
};

TEST_F(PartnerMenuTest, OpensOnTheFirstStandingPartnerFromTheIndexAndClosesWithNoneStanding) {
    const struct {
        int index;
        int firstHitPoints;
        // Index 1 is taken as it is, while -1 and 7 lie outside the party and fall back to 0. In
        // the last case index 0 is valid but that partner has fallen, so the page moves on to 1.
        int shown;
    } cases[] = {{1, 10, 1}, {-1, 10, 0}, {7, 10, 0}, {0, 0, 1}};
    for (const auto& c : cases) {
        party[0]->GetStatus().hitPoints = static_cast<std::uint16_t>(c.firstHitPoints);
        manager.Open(CPartnerMenu::kType, c.index);
        EXPECT_EQ(Page().GetPartner(), c.shown) << "index " << c.index;
        manager.CloseAll();
        Settle();
    }
    party[0]->GetStatus().hitPoints = 0;
    party[1]->GetStatus().hitPoints = 0;
    manager.Open(CPartnerMenu::kType, 0);
    // With no one standing the page already has no partner after Open, but the closing is looked
    // for only after a frame has run.
    EXPECT_EQ(Page().GetPartner(), -1);
    Frame({});
    EXPECT_EQ(CurrentType(), -1) << "closed at once";
}

TEST_F(PartnerMenuTest, AnAccessoryChosenAndConfirmedIsWornAndTheSkillWindowTakesTheCursor) {
    IItemImpl& accessory = Give(*player, eItemCategory::Amulet, kAccessory);
    OpenPage(0);
    EXPECT_EQ(Page().GetWindow(), CPartnerMenu::kAccessoryWindow) << "nothing worn yet";
    Press(kDecide);
    Settle();
    ASSERT_TRUE(Page().GetEquipList().IsActive());
    Press(kDecide);
    EXPECT_TRUE(Page().GetEquipList().IsConfirming());
    EXPECT_EQ(party[0]->GetEquipment(SlotAmulet), nullptr) << "not before the confirmation";
    Press(kDecide);
    Settle();
    EXPECT_FALSE(Page().GetEquipList().IsActive());
    EXPECT_EQ(party[0]->GetEquipment(SlotAmulet), &accessory);
    // The cursor moves here by itself after the accessory is put on, and the next kDecide below
    // depends on it.
    EXPECT_EQ(Page().GetWindow(), CPartnerMenu::kSkillWindow);
    EXPECT_EQ(Page().GetNextSealSlot(), static_cast<int>(accessory.Seals().size()));

    // The orb arrives while the page is already open, so the skill candidates have to be gathered
    // when the list opens.
    Give(*player, eItemCategory::Orb, kSkillOrb);
    Press(kDecide);
    Settle();
    Press(kDecide);
    Press(kDecide);
    Settle();
    EXPECT_TRUE(accessory.HasSeal(kSkillOrb)) << "the skill is attached";
}

TEST_F(PartnerMenuTest, TheListScrollsToKeepTheCursorShownAndPagingStopsAtTheLast) {
    for (int i = 0; i < 11; ++i) {
        Give(*player, eItemCategory::Amulet, kAccessory);
    }
    OpenPage(0);
    Press(kDecide);
    Settle();
    // A reference to the page's own list, so the getters show its state after each press.
    const PartnerEquipList& list = Page().GetEquipList();
    ASSERT_EQ(list.GetCandidates().size(), 11u);
    Press(kUp);
    EXPECT_EQ(list.GetCursor(), 10) << "up from the first wraps to the last";
    // With the cursor on row 10 and the top at row 3, rows 3 to 10 are shown, eight of the eleven.
    EXPECT_EQ(list.GetTopRow(), 3);
    Press(kDown);
    EXPECT_EQ(list.GetCursor(), 0);
    EXPECT_EQ(list.GetTopRow(), 0);
    Press(kRight);
    Press(kRight);
    // Paging to the right ends on the last row, whereas a single step past either end wraps round.
    EXPECT_EQ(list.GetCursor(), 10);
    Press(kCancel);
    Settle();
    EXPECT_FALSE(list.IsActive());
    EXPECT_EQ(CurrentType(), CPartnerMenu::kType) << "the list's cancel keeps the page";
    Press(kCancel);
    EXPECT_EQ(CurrentType(), CPartnerMenu::kPartnerSelect);
}

TEST_F(PartnerMenuTest, TheSkillWindowBuzzesWithoutAnAccessory) {
    OpenPage(0);
    Press(kRight);
    ASSERT_EQ(Page().GetWindow(), CPartnerMenu::kSkillWindow);
    Press(kDecide);
    EXPECT_EQ(screen.sounds.back(), 3);
    EXPECT_FALSE(Page().GetEquipList().IsActive());
}

}  // namespace
