/*
 * Checks which commands the inventory menu offers for an item and what each one hands to the game.
 * The list depends on the item's category, whether it is worn or marked, and whether it lies in
 * the bag, in a container or underfoot. Executing a direct command pushes one request onto the
 * fake floor and marks the menu as done. Commands that need a second item open another selection
 * first, and ExecuteWithTarget then completes the request. Trap steps and pick-ups end the turn
 * without a request.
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
namespace Cmd = InventoryCommand;

class InventoryCommands : public InventoryTest {
protected:
    // The cast to a reference throws if the kind does not produce a container, so a wrong kind
    // ends the test here. The capacity is set outright, to let a test make a container full or
    // roomy at will.
    CSukimaImpl& CarryContainer(int kind, int capacity) {
        auto& container = dynamic_cast<CSukimaImpl&>(Carry(eItemCategory::Sukima, kind));
        container.SetCapacity(capacity);
        return container;
    }
    // Opens the command list on the row and decides on its command.
    bool Choose(int row, int command) {
        const std::vector<int> commands = CommandsAt(row);
        const auto found = std::find(commands.begin(), commands.end(), command);
        EXPECT_NE(found, commands.end()) << "command " << command << " not offered";
        // Each press moves the command cursor one down from the first entry. For the throw command
        // in a list of equip, throw and put, that is one press.
        for (auto i = commands.begin(); i != found; ++i) {
            Press(2);
        }
        // True means the choice is complete and the turn ends; false means the menu now waits for
        // a second item.
        return menu->ExecuteCommand();
    }
};

TEST_F(InventoryCommands, TheCategoryCommandsByCategoryAndPlace) {
    struct Case {
        int category, kind;
        std::vector<int> expected;
    };
    // The order counts as well as the content, since whole vectors are compared. Kinds can differ
    // within a category: amulet 38 cannot be equipped, and the shelter container offers use where
    // the preserving one offers insert.
    const Case cases[] = {
        {eItemCategory::Weapon, 0, {Cmd::kEquip, Cmd::kThrow, Cmd::kPut}},
        {eItemCategory::Amulet, 0, {Cmd::kEquip, Cmd::kThrow, Cmd::kPut}},
        {eItemCategory::Amulet, 38, {Cmd::kThrow, Cmd::kPut}},
        {eItemCategory::Food, 0, {Cmd::kEat, Cmd::kThrow, Cmd::kPut}},
        {eItemCategory::Drug, 0, {Cmd::kDrink, Cmd::kThrow, Cmd::kPut}},
        {eItemCategory::Card, 0, {Cmd::kUse, Cmd::kThrow, Cmd::kPut}},
        {eItemCategory::Tag, 0, {Cmd::kUse, Cmd::kStick, Cmd::kThrow, Cmd::kPut}},
        {eItemCategory::Orb, 94, {Cmd::kUse, Cmd::kThrow, Cmd::kPut}},
        {eItemCategory::Other, eOtherType::SurpriseBall, {Cmd::kUse, Cmd::kThrow, Cmd::kPut}},
        {eItemCategory::Other, 0, {Cmd::kThrow, Cmd::kPut}},
        {eItemCategory::Sukima,
         eSukimaType::PreserveSukima,
         {Cmd::kLookInside, Cmd::kInsert, Cmd::kThrow, Cmd::kPut}},
        {eItemCategory::Sukima,
         eSukimaType::ShelterSukima,
         {Cmd::kLookInside, Cmd::kUse, Cmd::kThrow, Cmd::kPut}},
    };
    for (const Case& c : cases) {
        // An empty bag puts the case's item in row 0.
        player->Inventory().Clear();
        Carry(c.category, c.kind);
        OpenWith(Mode::kBag);
        EXPECT_EQ(CommandsAt(0), c.expected) << c.category << " " << c.kind;
    }
}

TEST_F(InventoryCommands, AnEquippedWeaponInTheBagAndTheSameWeaponOnTheFloor) {
    IItemImpl& sword = Carry(eItemCategory::Weapon, 0);
    sword.Equip();
    OpenWith(Mode::kBag);
    EXPECT_THAT(CommandsAt(0), ElementsAre(Cmd::kRemove, Cmd::kThrow, Cmd::kPut));
    // The item underfoot adds the exchange to the bag's commands without reopening the menu,
    // because the list is built anew at each call.
    LayUnderfoot(eItemCategory::Food, 0);
    EXPECT_THAT(CommandsAt(0), ElementsAre(Cmd::kRemove, Cmd::kThrow, Cmd::kPut, Cmd::kExchange));
    // A heavy item underfoot cannot be swapped, so the exchange goes again.
    floor.heavy = true;
    EXPECT_THAT(CommandsAt(0), ElementsAre(Cmd::kRemove, Cmd::kThrow, Cmd::kPut));
    floor.heavy = false;

    IItemImpl& lying = LayUnderfoot(eItemCategory::Weapon, 0);
    OpenWith(Mode::kFloor);
    // Both weapons have the same category and kind, so only the address shows that the view holds
    // the one on the floor.
    ASSERT_EQ(menu->GetCurrentItem(), &lying);
    EXPECT_THAT(CommandsAt(0), ElementsAre(Cmd::kPickUp, Cmd::kThrow, Cmd::kExchange));
}

TEST_F(InventoryCommands, ATrapUnderfootOffersOnlyStepOnWhichEndsTheTurnWithoutAnAction) {
    LayUnderfoot(eItemCategory::Trap, 0);
    OpenWith(Mode::kFloor);
    EXPECT_THAT(CommandsAt(0), ElementsAre(Cmd::kStepOn));
    // The list was opened by the call above with the cursor on its single command.
    EXPECT_TRUE(menu->ExecuteCommand());
    EXPECT_TRUE(menu->IsDone());
    EXPECT_EQ(floor.trapSteps, 1);
    EXPECT_THAT(floor.pushed, IsEmpty());
}

TEST_F(InventoryCommands, MarkedItemsAreOfferedOnlyInsertAndOnlyWhenAContainerHasRoom) {
    Carry(eItemCategory::Food, 0);
    Carry(eItemCategory::Food, 1);
    OpenWith(Mode::kBag);
    menu->ToggleMark(0);
    menu->ToggleMark(1);
    EXPECT_THAT(CommandsAt(0), IsEmpty());  // no container
    // With a capacity of 0 the container has no room, and the list stays as empty as without one.
    CSukimaImpl& full = CarryContainer(eSukimaType::PreserveSukima, 0);
    EXPECT_THAT(CommandsAt(0), IsEmpty());
    full.SetCapacity(3);
    // Eating, throwing and putting down are gone while items are marked.
    EXPECT_THAT(CommandsAt(0), ElementsAre(Cmd::kInsert));
}

TEST_F(InventoryCommands, InsideAContainerThatGivesNothingBackItemsOfferNothing) {
    CSukimaImpl& storage = CarryContainer(eSukimaType::StorageSukima, 3);
    IItemImpl& food = ItemWorld::Make(eItemCategory::Food, 0);
    ASSERT_TRUE(storage.TryInsert(&food));
    OpenWith(Mode::kBag);
    // The cursor must be on the container before the selection is pushed, since the new view shows
    // what is inside the item under it.
    menu->SetCursor(RowOf(storage));
    menu->PushSelection(Cmd::kLookInside, Mode::kSukima);
    // Makes sure the food is listed; otherwise the empty command list below would prove nothing.
    ASSERT_THAT(menu->GetList(), ElementsAre(&food));
    EXPECT_THAT(CommandsAt(0), IsEmpty());
}

TEST_F(InventoryCommands, DirectCommandsPushTheirActionWithTheOwnersItem) {
    IItemImpl& sword = Carry(eItemCategory::Weapon, 0);
    OpenWith(Mode::kBag);
    EXPECT_TRUE(Choose(0, Cmd::kThrow));
    ASSERT_EQ(floor.pushed.size(), 1u);
    EXPECT_EQ(floor.pushed[0].command, Cmd::kThrow);
    EXPECT_EQ(floor.pushed[0].owner, player.get());
    EXPECT_THAT(floor.pushed[0].items, ElementsAre(&sword));
    // The item was not reached through a spare container, so none is named.
    EXPECT_EQ(floor.pushed[0].spare, nullptr);
    EXPECT_TRUE(menu->IsDone());
    // The done state stays until it is cleared explicitly.
    menu->ClearDone();
    EXPECT_FALSE(menu->IsDone());
}

TEST_F(InventoryCommands, EveryDirectCommandPushesItsRequestForTheItemAndEndsTheTurn) {
    struct Case {
        int category, kind;
        bool equipped;
        int command;
    };
    const Case cases[] = {
        {eItemCategory::Weapon, 0, false, Cmd::kEquip},
        {eItemCategory::Shield, 0, true, Cmd::kRemove},
        {eItemCategory::Food, 0, false, Cmd::kEat},
        {eItemCategory::Drug, 0, false, Cmd::kDrink},
        {eItemCategory::Tag, 0, false, Cmd::kUse},
        {eItemCategory::Tag, 0, false, Cmd::kStick},
        {eItemCategory::Other, eOtherType::SurpriseBall, false, Cmd::kUse},
        {eItemCategory::Card, 0, false, Cmd::kThrow},
        {eItemCategory::Amulet, 0, false, Cmd::kPut},
    };
    for (const Case& c : cases) {
        player->UnequipAll();  // the bag's items go: nothing worn may point at them
        player->Inventory().Clear();
        // Keeps the count at one and makes entry 0 the request of this case.
        floor.pushed.clear();
        IItemImpl& item = Carry(c.category, c.kind);
        if (c.equipped) {
            item.Equip();
        }
        OpenWith(Mode::kBag);
        EXPECT_TRUE(Choose(0, c.command)) << c.command;
        ASSERT_EQ(floor.pushed.size(), 1u) << c.command;
        EXPECT_EQ(floor.pushed[0].command, c.command);
        EXPECT_EQ(floor.pushed[0].items, std::vector<IItemImpl*>{&item});
        // These commands work on the item alone, so there is no target.
        EXPECT_EQ(floor.pushed[0].target, nullptr);
        EXPECT_TRUE(menu->IsDone());
        menu->ClearDone();
    }
}

TEST_F(InventoryCommands, AChosenCardIsUsedOnTheTargetPickedInTheBag) {
    IItemImpl& card = Carry(eItemCategory::Card, eCardType::Seeker);
    IItemImpl& sword = Carry(eItemCategory::Weapon, 0);
    OpenWith(Mode::kBag);
    // The card needs a second item, so nothing is pushed yet. The menu remembers the first choice
    // on its stack and lists the bag without the card itself.
    EXPECT_FALSE(Choose(RowOf(card), Cmd::kUse));
    ASSERT_EQ(menu->GetStack().size(), 1u);
    EXPECT_THAT(menu->GetList(), ElementsAre(&sword));
    // The target is no container: deciding completes the choice.
    EXPECT_FALSE(menu->BuildCommandList());
    EXPECT_TRUE(menu->ExecuteWithTarget());
    ASSERT_EQ(floor.pushed.size(), 1u);
    // The command comes from the first step, the target from the second.
    EXPECT_EQ(floor.pushed[0].command, Cmd::kUse);
    EXPECT_THAT(floor.pushed[0].items, ElementsAre(&card));
    EXPECT_EQ(floor.pushed[0].target, &sword);
}

TEST_F(InventoryCommands, FillingAContainerWithMarkedItemsInsertsThemAllAtOnce) {
    CSukimaImpl& preserve = CarryContainer(eSukimaType::PreserveSukima, 3);
    IItemImpl& a = Carry(eItemCategory::Food, 0);
    IItemImpl& b = Carry(eItemCategory::Drug, 0);
    OpenWith(Mode::kBag);
    // The container is chosen first here, yet it ends up as the request's target, with the marked
    // items as its contents to be.
    EXPECT_FALSE(Choose(RowOf(preserve), Cmd::kInsert));
    EXPECT_EQ(menu->GetSelection(), Mode::kBag);
    menu->ToggleMark(RowOf(a));
    menu->ToggleMark(RowOf(b));
    EXPECT_FALSE(menu->BuildCommandList());
    EXPECT_TRUE(menu->ExecuteWithTarget());
    ASSERT_EQ(floor.pushed.size(), 1u);
    EXPECT_EQ(floor.pushed[0].command, Cmd::kInsert);
    EXPECT_THAT(floor.pushed[0].items, ElementsAre(&a, &b));
    EXPECT_EQ(floor.pushed[0].target, &preserve);
}

TEST_F(InventoryCommands, MarkedBagItemsChooseTheirContainerInTheTargetList) {
    CSukimaImpl& preserve = CarryContainer(eSukimaType::PreserveSukima, 3);
    IItemImpl& a = Carry(eItemCategory::Food, 0);
    IItemImpl& b = Carry(eItemCategory::Drug, 0);
    OpenWith(Mode::kBag);
    menu->ToggleMark(RowOf(a));
    menu->ToggleMark(RowOf(b));
    // The same request as in the test before, reached the other way round: items first, container
    // second. The target list leaves out everything but the container, so its cursor already
    // stands on it.
    EXPECT_FALSE(Choose(RowOf(a), Cmd::kInsert));
    EXPECT_EQ(menu->GetSelection(), Mode::kInsertTarget);
    EXPECT_THAT(menu->GetList(), ElementsAre(&preserve));
    EXPECT_TRUE(menu->ExecuteWithTarget());
    ASSERT_EQ(floor.pushed.size(), 1u);
    EXPECT_THAT(floor.pushed[0].items, ElementsAre(&a, &b));
    EXPECT_EQ(floor.pushed[0].target, &preserve);
}

TEST_F(InventoryCommands, TakingOutThroughTheSpareContainerNamesItAsTheSpare) {
    CSukimaImpl& spare = CarryContainer(eSukimaType::SpareSukima, 5);
    CSukimaImpl& preserve = CarryContainer(eSukimaType::PreserveSukima, 3);
    IItemImpl& inside = ItemWorld::Make(eItemCategory::Food, 0);
    ASSERT_TRUE(preserve.TryInsert(&inside));
    OpenWith(Mode::kBag);
    EXPECT_FALSE(Choose(RowOf(spare), Cmd::kLookInside));
    // The spare container shows what another one holds: the food was put into the preserving
    // container.
    ASSERT_THAT(menu->GetList(), ElementsAre(&inside));
    EXPECT_THAT(CommandsAt(0), ElementsAre(Cmd::kEat, Cmd::kThrow, Cmd::kTakeOut, Cmd::kPut));
    EXPECT_TRUE(Choose(0, Cmd::kTakeOut));
    ASSERT_EQ(floor.pushed.size(), 1u);
    EXPECT_EQ(floor.pushed[0].command, Cmd::kTakeOut);
    EXPECT_THAT(floor.pushed[0].items, ElementsAre(&inside));
    // Unlike a request for a bag item, this one names the container through which the food was
    // reached.
    EXPECT_EQ(floor.pushed[0].spare, &spare);
}

TEST_F(InventoryCommands, SwappingFromTheUnderfootViewPicksTheCarriedItemNext) {
    IItemImpl& sword = Carry(eItemCategory::Weapon, 0);
    IItemImpl& waffle = LayUnderfoot(eItemCategory::Food, eFoodType::BigWaffle);
    OpenWith(Mode::kFloor);
    EXPECT_FALSE(Choose(0, Cmd::kExchange));
    EXPECT_EQ(menu->GetSelection(), Mode::kBag);
    // The floor item is already one half of the swap, so its view is closed off during the second
    // choice.
    EXPECT_FALSE(menu->CanShowFloor());
    EXPECT_TRUE(menu->ExecuteWithTarget());
    ASSERT_EQ(floor.pushed.size(), 1u);
    EXPECT_EQ(floor.pushed[0].command, Cmd::kExchange);
    // The roles are turned around compared with using a card: the item picked second becomes the
    // request's item, and the one chosen first its target.
    EXPECT_THAT(floor.pushed[0].items, ElementsAre(&sword));
    EXPECT_EQ(floor.pushed[0].target, &waffle);
}

TEST_F(InventoryCommands, PickingUpEndsTheTurnWithoutAnActionAndPickersOnlyReportTheChoice) {
    LayUnderfoot(eItemCategory::Food, 0);
    OpenWith(Mode::kFloor);
    EXPECT_TRUE(Choose(0, Cmd::kPickUp));
    // Picking up goes straight to the floor, which counts it, and not through the pushed requests.
    EXPECT_EQ(floor.pickUps, 1);
    EXPECT_TRUE(menu->IsDone());
    EXPECT_THAT(floor.pushed, IsEmpty());

    IItemImpl& sword = Carry(eItemCategory::Weapon, 0);
    OpenWith(Mode::kWeaponShield);
    // In a picker one press decides: no command list opens, and the caller reads the choice from
    // the current item.
    EXPECT_EQ(Press(5), MenuResult::kCloseAll);
    EXPECT_EQ(menu->GetCurrentItem(), &sword);
    // The pick-up above had set the done state, so this also shows that it does not survive
    // opening the menu again.
    EXPECT_FALSE(menu->IsDone());
}

TEST_F(InventoryCommands, DecidingThroughTheKeysOpensTheListAndItsCommandClosesTheMenu) {
    Carry(eItemCategory::Food, 0);
    OpenWith(Mode::kBag);
    EXPECT_EQ(Press(5), MenuResult::kStay);
    ASSERT_THAT(menu->GetCommands(), ElementsAre(Cmd::kEat, Cmd::kThrow, Cmd::kPut));
    Press(0);  // wraps to the last command
    EXPECT_EQ(menu->GetCommandCursor(), 2);
    // Leaving the list closes just the list; the menu stays open for the next press.
    Press(6);
    EXPECT_THAT(menu->GetCommands(), IsEmpty());
    // Opens the list afresh with the cursor back on the first command. Had it stayed on the third,
    // the last press would put the food down instead of eating it.
    Press(5);
    EXPECT_EQ(Press(5), MenuResult::kCloseAll);
    ASSERT_EQ(floor.pushed.size(), 1u);
    EXPECT_EQ(floor.pushed[0].command, Cmd::kEat);
}

}  // namespace
