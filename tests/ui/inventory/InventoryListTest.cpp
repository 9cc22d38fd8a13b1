/*
 * Checks which items the inventory menu lists, in which order, and how its cursor, tabs, marks and
 * stack of selections behave. The tests fill the bag and containers, open the menu in a mode and
 * compare the list by item pointer. Pushing a selection records the command and the item at the
 * cursor and then shows another list; popping goes back to that item. Since rows are looked up in
 * the current list, the cursor must be set after the list that contains the item has been built.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "InventoryFixture.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ItemEnums.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

namespace Mode = InventoryListMode;

class InventoryList : public InventoryTest {
protected:
    // The cast is to a reference, so a kind that is no container throws at once instead of giving
    // a null pointer.
    CSukimaImpl& CarryContainer(int kind, int capacity) {
        auto& container = dynamic_cast<CSukimaImpl&>(Carry(eItemCategory::Sukima, kind));
        container.SetCapacity(capacity);
        return container;
    }
    // The item goes straight into the container and never through the bag. The container must hand
    // back the same pointer, because the tests later search for the item by address.
    IItemImpl& PutInto(CSukimaImpl& container, int category, int kind) {
        IItemImpl& item = ItemWorld::Make(category, kind);
        item.Identify();
        EXPECT_EQ(container.InsertItem(&item), &item);
        return item;
    }
};

TEST_F(InventoryList, TheAllTabKeepsTheBagOrderAndACategoryTabSortsAndReachesIntoContainers) {
    IItemImpl& secondSword = Carry(eItemCategory::Weapon, 3);
    IItemImpl& firstSword = Carry(eItemCategory::Weapon, 1);
    IItemImpl& food = Carry(eItemCategory::Food, 0);
    CSukimaImpl& preserve = CarryContainer(eSukimaType::PreserveSukima, 3);
    IItemImpl& stored = PutInto(preserve, eItemCategory::Weapon, 2);
    OpenWith(Mode::kBag);
    EXPECT_THAT(menu->GetList(), ElementsAre(&secondSword, &firstSword, &food, &preserve));
    // The kinds 3, 1 and 2 come out as 1, 2, 3, with the stored sword sorted in between those from
    // the bag.
    Press(10);  // the weapon tab
    EXPECT_EQ(menu->GetTab(), 1);
    EXPECT_THAT(menu->GetList(), ElementsAre(&firstSword, &stored, &secondSword));
    // The first press goes from tab 1 to 0, the second from 0 to the last tab, 10.
    Press(8);
    Press(8);  // wraps back past 0 to the Other tab
    EXPECT_EQ(menu->GetTab(), 10);
    EXPECT_THAT(menu->GetList(), IsEmpty());
}

TEST_F(InventoryList, AnOrbBeingUsedListsOnlyWhatTakesItsSealAndContainersThatGiveBack) {
    IItemImpl& orb = Carry(eItemCategory::Orb, 94);
    IItemImpl& sword = Carry(eItemCategory::Weapon, 0);
    IItemImpl& food = Carry(eItemCategory::Food, 0);
    CSukimaImpl& preserve = CarryContainer(eSukimaType::PreserveSukima, 3);
    CSukimaImpl& storage = CarryContainer(eSukimaType::StorageSukima, 3);
    // These two checks secure the premise: if the food took the seal as well, the expected list
    // would be wrong.
    ASSERT_EQ(sword.CanAddSeal(94), true);
    ASSERT_FALSE(food.CanAddSeal(94));
    OpenWith(Mode::kBag);
    menu->SetCursor(RowOf(orb));
    // The list is built in bag mode, but the recorded command narrows it. The orb itself, the food
    // and the storage container all drop out.
    menu->PushSelection(InventoryCommand::kUse, Mode::kBag);
    EXPECT_THAT(menu->GetList(), ElementsAre(&sword, &preserve));
    (void)storage;
}

TEST_F(InventoryList, TheSpareContainerLooksIntoEveryOtherContainerOfTheBag) {
    CSukimaImpl& spare = CarryContainer(eSukimaType::SpareSukima, 5);
    CSukimaImpl& preserve = CarryContainer(eSukimaType::PreserveSukima, 3);
    CSukimaImpl& shelter = CarryContainer(eSukimaType::ShelterSukima, 3);
    IItemImpl& a = PutInto(preserve, eItemCategory::Food, 0);
    IItemImpl& b = PutInto(shelter, eItemCategory::Drug, 0);
    IItemImpl& own = PutInto(spare, eItemCategory::Food, 1);
    OpenWith(Mode::kBag);
    menu->SetCursor(RowOf(spare));
    menu->PushSelection(InventoryCommand::kLookInside, Mode::kSukima);
    // The spare container's own food is missing: it shows what the others hold, in the order of
    // those containers.
    EXPECT_THAT(menu->GetList(), ElementsAre(&a, &b));
    // Back to the bag list first; the other container has no row in the list of contents, and
    // RowOf would give -1.
    menu->PopSelection();
    menu->SetCursor(RowOf(preserve));
    menu->PushSelection(InventoryCommand::kLookInside, Mode::kSukima);
    EXPECT_THAT(menu->GetList(), ElementsAre(&a));
    (void)own;
}

TEST_F(InventoryList, ThePickerModesListTheirCategoriesFromTheBagAndRetrievableContainers) {
    IItemImpl& sword = Carry(eItemCategory::Weapon, 0);
    IItemImpl& shield = Carry(eItemCategory::Shield, 0);
    IItemImpl& amulet = Carry(eItemCategory::Amulet, 0);
    IItemImpl& food = Carry(eItemCategory::Food, 0);
    CSukimaImpl& preserve = CarryContainer(eSukimaType::PreserveSukima, 3);
    CSukimaImpl& storage = CarryContainer(eSukimaType::StorageSukima, 3);  // no RETRIEVE
    IItemImpl& kept = PutInto(preserve, eItemCategory::Food, 1);
    // Not kept in a variable, as no case expects it: the food list has to leave it out because its
    // container does not give items back.
    PutInto(storage, eItemCategory::Food, 2);
    struct Case {
        int mode, tab;
        std::vector<IItemImpl*> expected;
    };
    // The last case lists the storage container too, since putting something in does not require
    // that it can be taken out again.
    const Case cases[] = {
        {Mode::kWeaponShield, 0, {&sword, &shield}},
        {Mode::kWeaponShield, 2, {&shield}},
        {Mode::kWeaponShieldAmulet, 0, {&sword, &shield, &amulet}},
        {Mode::kWeaponShieldAmulet, 3, {&amulet}},
        {Mode::kFood, 0, {&food, &kept}},
        {Mode::kInsertTarget, 0, {&preserve, &storage}},
    };
    for (const Case& c : cases) {
        OpenWith(c.mode);
        // Steps are counted from tab 0, so this relies on the open dropping the tab that the case
        // before left behind.
        for (int t = 0; t < c.tab; ++t) {
            Press(10);
        }
        EXPECT_EQ(menu->GetList(), c.expected) << c.mode << " " << c.tab;
    }
}

TEST_F(InventoryList, PagingMovesTheWindowAndTheCursorTogether) {
    for (int i = 0; i < 9; ++i) {
        Carry(eItemCategory::Food, 0);
    }
    OpenWith(Mode::kBag);
    ASSERT_EQ(menu->GetCursor(), 0);
    // Nine items in a window of eight rows leave only the tops 0 and 1. The page of 8 is cut to 1,
    // and the cursor moves by that same 1.
    menu->ScrollPage(8);
    EXPECT_EQ(menu->GetTop(), 1);
    EXPECT_EQ(menu->GetCursor(), 1);
    menu->ScrollPage(-8);
    EXPECT_EQ(menu->GetTop(), 0);
    EXPECT_EQ(menu->GetCursor(), 0);
    menu->ScrollPage(8);
    menu->ScrollPage(8);  // already at the last window: the cursor goes to the last item
    EXPECT_EQ(menu->GetCursor(), 8);
    // Moving up past the first row wraps to the last; the window follows the cursor.
    menu->SetCursor(0);
    EXPECT_EQ(menu->GetTop(), 0);
    // The last item is 8 and the window shows eight rows, so its top becomes 8 - 7 = 1.
    menu->SetCursor(-1);
    EXPECT_EQ(menu->GetCursor(), 8);
    EXPECT_EQ(menu->GetTop(), 1);
}

TEST_F(InventoryList, MarksRenumberWithoutGapsAndAFullTargetRefusesMore) {
    IItemImpl& a = Carry(eItemCategory::Food, 0);
    IItemImpl& b = Carry(eItemCategory::Food, 1);
    IItemImpl& c = Carry(eItemCategory::Drug, 0);
    OpenWith(Mode::kBag);
    menu->ToggleMark(0);
    // The second toggle takes the mark off again, so the next item marked gets number 0.
    menu->ToggleMark(0);
    menu->ToggleMark(1);
    menu->ToggleMark(2);
    EXPECT_THAT(menu->GetMarked(), ElementsAre(&b, &c));
    // One entry for each row of the list: -1 for an unmarked row, otherwise the place in the
    // marking order, counted from 0.
    EXPECT_THAT(menu->GetMarkNumbers(), ElementsAre(-1, 0, 1));
    EXPECT_TRUE(menu->GetFlags() & CInventoryMenu::kMarked);
    menu->ToggleMark(1);
    menu->ToggleMark(2);
    EXPECT_FALSE(menu->GetFlags() & CInventoryMenu::kMarked);

    CSukimaImpl& preserve = CarryContainer(eSukimaType::PreserveSukima, 1);
    // The container was added while the menu was open. Without a rebuild it would have no row yet.
    menu->BuildList();
    menu->SetCursor(RowOf(preserve));
    menu->PushSelection(InventoryCommand::kInsert, Mode::kBag);
    menu->ToggleMark(RowOf(a));
    menu->ToggleMark(RowOf(b));  // the container has one place
    EXPECT_THAT(menu->GetMarked(), ElementsAre(&a));
}

TEST_F(InventoryList, CancelPopsBackToTheItemAndReopeningResumesTheFirstRecord) {
    Carry(eItemCategory::Food, 0);
    IItemImpl& card = Carry(eItemCategory::Card, eCardType::Seeker);
    CSukimaImpl& preserve = CarryContainer(eSukimaType::PreserveSukima, 3);
    OpenWith(Mode::kBag);
    menu->SetCursor(RowOf(card));
    menu->PushSelection(InventoryCommand::kUse, Mode::kBag);
    menu->SetCursor(RowOf(preserve));
    menu->PushSelection(InventoryCommand::kLookInside, Mode::kSukima);
    // Two records now: the card with its use, and on top of it the container being looked into.
    ASSERT_EQ(menu->GetStack().size(), 2u);
    // With a record on the stack cancel only goes back one step; the menu stays open.
    EXPECT_EQ(Press(6), MenuResult::kStay);
    EXPECT_EQ(menu->GetCurrentItem(), &preserve);
    // Open again at the remembered place: the first record is resumed, not the latest.
    menu->SetCursor(RowOf(preserve));
    menu->PushSelection(InventoryCommand::kLookInside, Mode::kSukima);
    menu->Close();
    OpenWith(Mode::kRestore);
    // Resuming takes the first record off and drops the one above it, so the menu is at the card
    // in the bag list with nothing left to go back to.
    EXPECT_THAT(menu->GetStack(), IsEmpty());
    EXPECT_EQ(menu->GetSelection(), Mode::kBag);
    EXPECT_EQ(menu->GetCurrentItem(), &card);
    // With the stack empty the same button now leaves the menu.
    EXPECT_EQ(Press(6), MenuResult::kCancel);
}

TEST_F(InventoryList, AnArgumentOutsideTheModesOpensTheBagAndBindForgetsTheStack) {
    IItemImpl& food = Carry(eItemCategory::Food, 0);
    // Values below, between and above the modes that can be opened this way; each falls back to
    // the bag.
    for (int argument : {8, 10, -3, 200}) {
        OpenWith(argument);
        EXPECT_EQ(menu->GetSelection(), Mode::kBag) << argument;
        EXPECT_THAT(menu->GetList(), ElementsAre(&food));
    }
    menu->PushSelection(InventoryCommand::kInsert, Mode::kInsertTarget);
    // Binding the same player again is enough to clear the stack.
    menu->Bind(player.get());
    EXPECT_THAT(menu->GetStack(), IsEmpty());
}

TEST_F(InventoryList, AUsedUpItemLeavesTheStackWhenTheMenuOpensAgain) {
    IItemImpl& card = Carry(eItemCategory::Card, eCardType::Seeker);
    Carry(eItemCategory::Food, 0);
    OpenWith(Mode::kBag);
    menu->SetCursor(RowOf(card));
    menu->PushSelection(InventoryCommand::kUse, Mode::kBag);
    menu->Close();
    // Carried first, so it is at index 0. The stack still has a record for it, which the next open
    // has to drop instead of resuming.
    player->Inventory().DeleteAt(0);  // the card was used up meanwhile
    OpenWith(Mode::kRestore);
    EXPECT_THAT(menu->GetStack(), IsEmpty());
    EXPECT_EQ(menu->GetList().size(), 1u);
}

TEST_F(InventoryList, TheRememberedTabAndCursorComeBackOnlyWithRemindSelect) {
    for (int i = 0; i < 3; ++i) {
        Carry(eItemCategory::Food, i);
    }
    OpenWith(Mode::kBag);
    // One press for each tab: four steps from tab 0 reach tab 4.
    Press(10);
    Press(10);
    Press(10);
    Press(10);  // the food tab
    // The button is held for two frames, yet the cursor moves by one row only, to 1.
    Press(2);
    menu->Close();
    OpenWith(Mode::kBag);
    EXPECT_EQ(menu->GetTab(), 4);
    EXPECT_EQ(menu->GetCursor(), 1);
    menu->Close();
    // Changed after the close, so it is the opening that decides whether to use the remembered
    // place.
    floor.settings.remindSelect = false;
    OpenWith(Mode::kBag);
    EXPECT_EQ(menu->GetTab(), 0);
    EXPECT_EQ(menu->GetCursor(), 0);
}

TEST_F(InventoryList, TidySortsTheBagEquippedFirstAndTheToggleOfButton11IsSavedOnClose) {
    IItemImpl& food = Carry(eItemCategory::Food, 0);
    IItemImpl& sword = Carry(eItemCategory::Weapon, 0);
    IItemImpl& shield = Carry(eItemCategory::Shield, 0);
    shield.Equip();
    OpenWith(Mode::kBag);
    Press(12);
    // The worn shield comes before the sword although weapons sort before shields otherwise. The
    // bag itself is reordered, not just the list shown.
    EXPECT_THAT(player->Inventory().Items(), ElementsAre(&shield, &sword, &food));
    EXPECT_THAT(menu->GetList(), ElementsAre(&shield, &sword, &food));

    CarryContainer(eSukimaType::PreserveSukima, 3);
    menu->BuildList();
    // The container was added last, after the three sorted items, so it is in row 3.
    menu->SetCursor(3);
    Press(11);
    menu->Close();
    // The toggle alone saves nothing that the test counts separately; one save in total is
    // expected once the menu has closed.
    EXPECT_EQ(floor.saves, 1);
    EXPECT_FALSE(floor.settings.showSukimaList);
    OpenWith(Mode::kBag);
    EXPECT_FALSE(menu->GetFlags() & CInventoryMenu::kShowSukimaList);
}

TEST_F(InventoryList, TheUnderfootViewShowsTheFloorItemButNeverPowerOrStairs) {
    Carry(eItemCategory::Food, 0);
    IItemImpl& waffle = LayUnderfoot(eItemCategory::Food, eFoodType::BigWaffle);
    OpenWith(Mode::kBag);
    ASSERT_TRUE(menu->CanShowFloor());
    Press(7);
    EXPECT_EQ(menu->GetSelection(), Mode::kFloor);
    EXPECT_THAT(menu->GetList(), ElementsAre(&waffle));
    Press(7);
    EXPECT_EQ(menu->GetSelection(), Mode::kBag);

    // Replaces the waffle as the item underfoot.
    LayUnderfoot(eItemCategory::Stair, 0);
    OpenWith(Mode::kBag);
    EXPECT_FALSE(menu->CanShowFloor());
    // Opening the underfoot view directly gets past the check for the button, so the list itself
    // must leave the stairs out.
    OpenWith(Mode::kFloor);
    EXPECT_THAT(menu->GetList(), IsEmpty());
}

}  // namespace
