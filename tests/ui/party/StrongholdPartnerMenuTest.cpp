// A character's page at the base over the warehouse: the kept accessory chosen from the bag or a
// warehouse stack and given back, a skill attached from a stack of orbs, the turn to the next
// character met and the way back to the organisation.
#include "ui/party/StrongholdPartnerMenu.h"

#include <gtest/gtest.h>

#include "FakePartyRuns.h"
#include "item/carry/StorageItemManager.h"
#include "item/model/ItemImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"
#include "support/MenuFixtures.h"
#include "ui/library/GameDataLibraryView.h"
#include "ui/library/LibraryList.h"
#include "ui/party/PartnerOrganizationMenu.h"

namespace {

constexpr int kRight = 1;
constexpr int kMenuButton = 4;
constexpr int kDecide = 5;
constexpr int kCancel = 6;
constexpr int kStorageButton = 7;
constexpr int kNextButton = 10;
constexpr int kAccessory = 38;
constexpr int kSkillOrb = 189;

class StrongholdPartnerMenuTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        player = Make(40, eActorCategory::Player);
        GameData& progress = party.GetProgress();
        // The progress must name the same type as the player actor made above, 40.
        progress.head.player_type = 40;
        for (const std::int16_t type : {30, 87, 40}) {  // 80, between 30 and 87, is not met
            progress.GetOrAddActorEntry(type);
        }
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            switch (type) {
                case CStrongholdPartnerMenu::kType:
                    return std::make_unique<CStrongholdPartnerMenu>(screen, party, world, list, &Storage());
                case CPartnerOrganizationMenu::kType:
                    return std::make_unique<CPartnerOrganizationMenu>(screen, party, manager, list);
                default:
                    return std::make_unique<ScriptedMenu>(type);
            }
        });
        manager.Bind(player.get());
        // Built after the entries are added, because the view reads the progress, and before any
        // page opens, because RowOf looks its rows up here.
        list.Build(kLibraryOrder, GameDataLibraryView(progress));
    }
    void Frame(std::set<int> down = {}) { RunFrame(screen, manager, std::move(down)); }
    void Press(int button) {
        // Two frames held, one released, then ten idle ones, so the tests read the page only once
        // the effects of a press have had time to play out.
        Frame({button});
        Frame({button});
        Frame();
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            Frame();
        }
    }
    // The page of the library row of the type.
    void OpenPage(int type) {
        manager.Open(CStrongholdPartnerMenu::kType, RowOf(type));
        Settle();
    }
    // Gives -1 for a type without a row. OpenPage passes the result on unchecked, so ask only for
    // types the list holds.
    int RowOf(int type) const {
        for (int i = 0; i < list.GetRowCount(); ++i) {
            if (list.GetRow(i)->type == type) {
                return i;
            }
        }
        return -1;
    }
    CStrongholdPartnerMenu& Page() {
        return static_cast<CStrongholdPartnerMenu&>(*manager.GetMenu(CStrongholdPartnerMenu::kType));
    }
    // A warehouse stack of `count` items of the kind.
    StorageDatum& Stack(int category, int kind, int count) {
        // Each item is added singly and the entry of the last one is returned, which stands for
        // the whole stack only if they all merged. The count must be at least 1, or there is no
        // entry to return.
        StorageDatum* entry = nullptr;
        for (int i = 0; i < count; ++i) {
            entry = Storage().AddItem(&ItemWorld::Make(category, kind));
        }
        return *entry;
    }

    // The manager is bound to this actor by plain pointer. Being declared first, the player is
    // destroyed after it.
    std::unique_ptr<CActor> player;
    FakeMenuScreen screen;
    FakePartyWorld party;
    FakeInventoryWorld world;
    LibraryList list;
    MenuManager manager{screen};
};

TEST_F(StrongholdPartnerMenuTest,
       AnAmuletFromAWarehouseStackBecomesTheKeptAccessoryAndChoosingItAgainGivesItBack) {
    // The bag's amulet is of the same kind as the stack, so the candidates can be told apart only
    // by their addresses.
    IItemImpl& carried = Give(*player, eItemCategory::Amulet, kAccessory);
    StorageDatum& stack = Stack(eItemCategory::Amulet, kAccessory, 3);
    ASSERT_EQ(stack.count, 3u);
    OpenPage(30);
    EXPECT_EQ(Page().GetWindow(), CStrongholdPartnerMenu::kAccessoryWindow) << "nothing kept yet";
    Press(kDecide);
    const PartnerEquipList& equip = Page().GetEquipList();
    ASSERT_TRUE(equip.IsActive());
    EXPECT_EQ(equip.GetCandidates(), std::vector<IItemImpl*>{&carried}) << "the bag first";
    Press(kStorageButton);
    EXPECT_EQ(equip.GetMode(), partner_equip::kStoredAccessories);
    EXPECT_EQ(equip.GetCandidates(), std::vector<IItemImpl*>{stack.item});
    // Choosing takes two presses of decide, here and when the piece is given back. The kept
    // accessory is read after the second.
    Press(kDecide);
    Press(kDecide);
    IItemImpl* kept = Page().Kept();
    ASSERT_NE(kept, nullptr);
    // Keeping splits one piece off: it is an item of its own, the stack's item stays where it was,
    // and the count falls from 3 to 2.
    EXPECT_NE(kept, stack.item) << "one piece of the stack";
    EXPECT_EQ(stack.count, 2u);
    EXPECT_EQ(Page().GetWindow(), CStrongholdPartnerMenu::kSkillWindow);

    Press(kRight);  // back to the accessory window: the kept one is listed first and taken off
    Press(kDecide);
    ASSERT_EQ(equip.GetCurrent(), kept);
    Press(kDecide);
    Press(kDecide);
    EXPECT_EQ(Page().Kept(), nullptr);
    // The page and the warehouse must agree. The warehouse files the kept accessory under the
    // character's type, 30, not under its row.
    EXPECT_EQ(Storage().AccessoryOf(30), nullptr);
    EXPECT_EQ(stack.count, 3u) << "back on its stack";
}

TEST_F(StrongholdPartnerMenuTest, ASkillFromAWarehouseStackUsesOneOrbOfIt) {
    IItemImpl& amulet = ItemWorld::Make(eItemCategory::Amulet, kAccessory);
    // Kept before the page opens, which is why the page starts on the skill window and not on the
    // accessory window.
    Storage().KeepAccessory(30, &amulet);
    StorageDatum& orbs = Stack(eItemCategory::Orb, kSkillOrb, 3);
    // Noted before the skill is attached, so the last check can show that the stack still goes by
    // the same item afterwards.
    IItemImpl* stackItem = orbs.item;
    OpenPage(30);
    ASSERT_EQ(Page().GetWindow(), CStrongholdPartnerMenu::kSkillWindow);
    Press(kDecide);
    Press(kStorageButton);
    ASSERT_EQ(Page().GetEquipList().GetCandidates(), std::vector<IItemImpl*>{stackItem});
    Press(kDecide);
    Press(kDecide);
    // The skill is looked up on the accessory by the orb's own kind number.
    EXPECT_TRUE(Storage().AccessoryOf(30)->HasSeal(kSkillOrb));
    EXPECT_EQ(orbs.count, 2u);
    EXPECT_EQ(Storage().FindEntry(*stackItem), &orbs) << "the stack keeps its own item";
}

TEST_F(StrongholdPartnerMenuTest, TheNextCharacterSkipsThoseNotMetAndCancelGoesBackOnTheLastShown) {
    // Opened through the organisation, not with OpenPage, so that cancel has a menu to return to
    // and its cursor can be checked.
    manager.Open(CPartnerOrganizationMenu::kType, CPartnerOrganizationMenu::Argument(30, 0));
    Settle();
    // The reference is read again after the page has closed, so it counts on the manager keeping
    // the same menu object all along.
    auto& organisation = static_cast<CPartnerOrganizationMenu&>(*manager.GetCurrentMenu());
    ASSERT_EQ(list.GetRow(organisation.GetCursor())->type, 30);
    Press(kMenuButton);
    ASSERT_EQ(manager.GetCurrentMenu()->GetType(), CStrongholdPartnerMenu::kType);
    Press(kNextButton);
    EXPECT_EQ(list.GetRow(Page().GetRow())->type, 87) << "80 is not met";
    Press(kCancel);
    ASSERT_EQ(manager.GetCurrentMenu()->GetType(), CPartnerOrganizationMenu::kType);
    // The organisation's cursor stood on 30 when the page opened. It now follows the turn made
    // inside the page.
    EXPECT_EQ(list.GetRow(organisation.GetCursor())->type, 87);
}

}  // namespace
