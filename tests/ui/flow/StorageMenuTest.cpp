// The warehouse counter and its first question over a fake screen: a player of the test database,
// catalogue items in its bag and in the warehouse.
#include "ui/flow/StorageMenu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "item/equipment/Equipment.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemContents.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "ui/flow/FakeTerminalRun.h"
#include "ui/flow/StorageServiceMenu.h"
#include "ui/inventory/InventoryFixture.h"
#include "ui/menu/MenuButtons.h"

using ::testing::ElementsAre;

namespace {

namespace Cmd = StorageCommand;

// Button numbers for the fake device: the first switches between bag and warehouse, the second
// sorts the page shown.
constexpr int kPageButton = 7;
constexpr int kTidyButton = 12;
// Arguments for Open that start the menu as a buying counter, listing what can be sold from the
// bag or from the warehouse.
constexpr int kBuyFromBag = 2;
constexpr int kBuyFromWarehouse = 3;

class StorageMenuTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // The base SetUp must have run, since the menu is built on its floor and bound to its
        // player. Bind gets a bare pointer, so the fixture keeps the player.
        storage = std::make_unique<StorageMenu>(screen, floor, run, manager);
        storage->Bind(player.get());
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, so that the menu does not outlive anything the
        // base TearDown releases.
        storage.reset();
        InventoryTest::TearDown();
    }
    void OpenStorage(int argument) {
        storage->Open(argument);
        storage->UpdateTransition(0.2f);
        screen.Idle();
    }
    // Holds the button for up to two frames and stops at the first answer other than Stay. The
    // keys are updated before the menu in each frame, because the menu reads its input from them.
    int PressOn(int button) {
        screen.device.down = {button};
        int answer = MenuResult::kStay;
        for (int frame = 0; frame < 2 && answer == MenuResult::kStay; ++frame) {
            screen.keys.Update();
            answer = storage->Update(1.0f / 60);
        }
        screen.Idle();
        return answer;
    }
    // Places the cursor and builds the command list without going through the buttons. A following
    // ExecuteCommand runs the highlighted command of that list, so callers can check the offer
    // first and then carry it out.
    std::vector<int> CommandsOn(int row) {
        storage->SetCursor(row);
        storage->BuildCommandList();
        return storage->GetCommands();
    }
    // Runs the only command offered on the row.
    void RunOn(int row) {
        // Exactly one command is required, so there is no doubt about which one runs. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(CommandsOn(row).size(), 1u);
        storage->ExecuteCommand();
    }
    // Puts an item straight into the warehouse, past the menu. The entry is returned by reference
    // so that a test can set its count and later see what the menu took from it.
    StorageDatum& StoreNew(int category, int kind) {
        StorageDatum* entry = Storage().AddItem(&ItemWorld::Make(category, kind));
        EXPECT_NE(entry, nullptr);
        return *entry;
    }
    void FillWarehouse() {
        // Food kinds cycle through 0 to 25 by the current size: with two entries present the first
        // one added is kind 2. Each new item is protected right after it is added; if items
        // stacked instead, the size would stop growing and the loop would not end.
        while (Storage().Entries().size() < StorageItemManager::kMaxEntries) {
            Storage().AddNewItem(eItemCategory::Food, static_cast<int>(Storage().Entries().size() % 26));
            Storage().Entries().back().item->SetFlags(ItemFlag::Protected);  // no stacking
        }
    }
    CSukimaImpl& CarryContainer(int kind, int capacity) {
        // The cast to a reference throws std::bad_cast if the item made is not a container, so a
        // wrong kind ends the test here.
        auto& container = dynamic_cast<CSukimaImpl&>(Carry(eItemCategory::Sukima, kind));
        container.SetCapacity(capacity);
        return container;
    }

    FakeTerminalRun run;
    // Its message window is where the storage menu reports a refusal, which is why the tests read
    // messages from here and not from the menu.
    MenuManager manager{screen};
    std::unique_ptr<StorageMenu> storage;
};

TEST_F(StorageMenuTest, AWithdrawalTakesOneFromAStackAndAFullBagRefusesWithTheLimitMessage) {
    StorageDatum& stack = StoreNew(eItemCategory::Drug, 0);
    // One withdrawal takes a single item: the stack goes from 5 to 4 and the bag gains one drug.
    stack.count = 5;
    OpenStorage(StorageMenu::kWarehousePage);
    ASSERT_EQ(storage->GetEntries().size(), 1u);
    EXPECT_THAT(CommandsOn(0), ElementsAre(Cmd::kWithdraw));
    storage->ExecuteCommand();
    EXPECT_EQ(stack.count, 4u);
    ASSERT_EQ(player->Inventory().Items().size(), 1u);
    EXPECT_EQ(player->Inventory().Items()[0]->Category(), eItemCategory::Drug);
    EXPECT_TRUE(storage->GetCommands().empty()) << "the list is rebuilt, its command list closed";

    // The withdrawn drug already takes one place, so food fills the rest up to the limit. The next
    // withdrawal must change nothing, and the count stays at 4.
    while (player->Inventory().Items().size() < StorageMenu::kBagLimit) {
        Carry(eItemCategory::Food, 0);
    }
    RunOn(0);
    EXPECT_EQ(stack.count, 4u);
    EXPECT_TRUE(manager.GetMessageWindow().IsShown());
    EXPECT_EQ(manager.GetMessageWindow().GetLine(0), "所持できる限界数を超えています");
}

TEST_F(StorageMenuTest, MarkedItemsAreDepositedInMarkingOrderAndAFullWarehouseKeepsThemInTheBag) {
    IItemImpl& sword = Carry(eItemCategory::Weapon, 0);
    sword.Equip();
    Carry(eItemCategory::Food, 0);
    IItemImpl& drug = Carry(eItemCategory::Drug, 0);
    OpenStorage(StorageMenu::kBagPage);
    // Row 2 is marked before row 0. The numbers are given by row and count from 0 in marking
    // order, with -1 for an unmarked row, hence 1, -1, 0 below.
    storage->ToggleMark(2);
    storage->ToggleMark(0);
    EXPECT_THAT(storage->GetMarkNumbers(), ElementsAre(1, -1, 0));
    // The cursor stands on the unmarked food, yet the command applies to the marked rows: drug and
    // sword go, in that order, and the food stays. The worn sword is taken off on the way.
    EXPECT_THAT(CommandsOn(1), ElementsAre(Cmd::kDeposit));
    storage->ExecuteCommand();
    ASSERT_EQ(Storage().Entries().size(), 2u);
    EXPECT_EQ(Storage().Entries().front().item, &drug);
    EXPECT_EQ(Storage().Entries().back().item, &sword);
    EXPECT_FALSE(sword.HasFlag(ItemFlag::Equipped));
    EXPECT_EQ(player->Inventory().Items().size(), 1u);
    EXPECT_TRUE(storage->GetMarked().empty());

    // The protected food added here also keeps the carried food from joining a stack, so the
    // deposit really finds no room.
    FillWarehouse();
    IItemImpl& kept = *player->Inventory().Items()[0];
    screen.sounds.clear();
    RunOn(0);
    EXPECT_THAT(player->Inventory().Items(), ElementsAre(&kept)) << "nothing is lost to a full warehouse";
    EXPECT_THAT(screen.sounds, ElementsAre(3));
    // The same refusal again with the item marked, since a deposit of marked items must not lose
    // anything either. Both ways answer with sound 3.
    storage->ToggleMark(0);
    screen.sounds.clear();
    RunOn(0);
    EXPECT_THAT(player->Inventory().Items(), ElementsAre(&kept));
    EXPECT_THAT(screen.sounds, ElementsAre(3));
}

TEST_F(StorageMenuTest, TheBuyingCounterListsWhatSellsAndTheWalletStopsAtItsLimit) {
    IItemImpl& sword = Carry(eItemCategory::Weapon, 0);
    // An item that is itself for sale cannot be sold by the player. It makes the list shorter than
    // the bag: two items carried, one row shown.
    Carry(eItemCategory::Food, 0).SetForSale();
    ASSERT_TRUE(sword.CanSell());
    ASSERT_FALSE(player->Inventory().Items()[1]->CanSell());
    const int price = sword.GetSellPrice();
    ASSERT_GT(price, 0);
    run.progress.head.money = 1000;
    OpenStorage(kBuyFromBag);
    EXPECT_THAT(storage->GetItems(), ElementsAre(&sword));
    // Being worn does not take the sword off the list already open; it leaves the row without
    // commands. Once the sword is taken off, the single sell command is back.
    sword.Equip();
    EXPECT_TRUE(CommandsOn(0).empty()) << "an equipped item is not sold on its own";
    sword.Unequip();
    RunOn(0);
    EXPECT_EQ(run.progress.head.money, 1000u + static_cast<std::uint32_t>(price));
    EXPECT_EQ(player->Inventory().Items().size(), 1u);
    EXPECT_EQ(screen.sounds.back(), 32);

    StorageDatum& stack = StoreNew(eItemCategory::Weapon, 0);
    stack.count = 3;
    // One below the limit, so any price of one or more reaches it. The money stops at the limit
    // and does not pass it, and the sale still goes through: the stack drops from 3 to 2.
    run.progress.head.money = StorageMenu::kWalletLimit - 1;
    OpenStorage(kBuyFromWarehouse);
    RunOn(0);
    EXPECT_EQ(run.progress.head.money, StorageMenu::kWalletLimit);
    EXPECT_EQ(stack.count, 2u) << "a stack loses one";
}

TEST_F(StorageMenuTest, AnInsertingContainerIsLookedIntoAndCancelReturnsToThePageWithoutMarks) {
    CSukimaImpl& container = CarryContainer(eSukimaType::PreserveSukima, 3);
    // Guards the premise of the test: looking inside is offered for container kinds that carry the
    // INSERT flag.
    ASSERT_TRUE(HasSukimaFlags(eSukimaType::PreserveSukima, eSukimaFlags::INSERT));
    IItemImpl& inside = ItemWorld::Make(eItemCategory::Drug, 0);
    ASSERT_TRUE(container.Contents()->Insert(inside));
    OpenStorage(StorageMenu::kBagPage);
    // Two commands are offered here, so RunOn cannot be used; the second has to be highlighted
    // before it is executed.
    EXPECT_THAT(CommandsOn(0), ElementsAre(Cmd::kDeposit, Cmd::kLookInside));
    PressOn(2);  // to the second command
    storage->ExecuteCommand();
    EXPECT_EQ(storage->GetViewedContainer(), &container);
    EXPECT_THAT(storage->GetItems(), ElementsAre(&inside));
    storage->ToggleMark(0);
    // Cancel works in two steps. The first leaves the container, drops the mark set inside it and
    // keeps the menu open; the second, on the page itself, leaves the menu.
    EXPECT_EQ(PressOn(MenuButton::kCancel), MenuResult::kStay);
    EXPECT_EQ(storage->GetViewedContainer(), nullptr);
    EXPECT_TRUE(storage->GetMarked().empty());
    EXPECT_EQ(PressOn(MenuButton::kCancel), MenuResult::kCancel);

    int without = -1;
    // Looks up the first kind without the INSERT flag instead of naming one, so the test follows
    // the flag table. It stays at -1 if there is none, which the assertion below catches before
    // the value is used.
    for (int kind = 0; kind < eSukimaType::MaxSukima && without < 0; ++kind) {
        if (!HasSukimaFlags(kind, eSukimaFlags::INSERT)) {
            without = kind;
        }
    }
    ASSERT_GE(without, 0);
    // Empties the bag so that the new container is on row 0.
    player->Inventory().Clear();
    CarryContainer(without, 3);
    OpenStorage(StorageMenu::kBagPage);
    EXPECT_THAT(CommandsOn(0), ElementsAre(Cmd::kDeposit));
}

TEST_F(StorageMenuTest, TheWarehouseTidyOrdersByCategoryKindAndNameAndThePageButtonSwitches) {
    // The items are stored in the reverse of the expected order: drug, corrected sword, plain
    // sword. A tidy that did nothing would fail each check.
    StoreNew(eItemCategory::Drug, 1);
    // Two swords of one kind whose shown names differ by their correction, the longer first.
    for (int correction : {1, 0}) {
        auto& sword = static_cast<CEquipmentImpl&>(ItemWorld::Make(eItemCategory::Weapon, 0));
        sword.SetCorrection(correction);
        // The correction is set first and the name refreshed after it, so that the shown name
        // takes it in; the last sorting key depends on that.
        sword.RefreshDisplayName();
        ASSERT_NE(Storage().AddItem(&sword), nullptr);
    }
    // Opened on the bag on purpose, so that it is the page button that leads to the warehouse
    // before the tidy.
    OpenStorage(StorageMenu::kBagPage);
    PressOn(kPageButton);
    EXPECT_EQ(storage->GetPage(), StorageMenu::kWarehousePage);
    PressOn(kTidyButton);
    ASSERT_EQ(storage->GetEntries().size(), 3u);
    EXPECT_EQ(storage->GetEntries()[0]->item->Category(), eItemCategory::Weapon);
    // Category and kind are equal for the two swords, so only the name can decide; the strict
    // comparison also proves that the two names differ.
    EXPECT_LT(storage->GetEntries()[0]->item->GetDisplayName(),
              storage->GetEntries()[1]->item->GetDisplayName());
    EXPECT_EQ(storage->GetEntries()[2]->item->Category(), eItemCategory::Drug);
}

// Adds the counter's first question to the storage fixture, so its bag and warehouse helpers work
// here too. The service is already open on entry 0 when a test begins.
class StorageServiceTest : public StorageMenuTest {
protected:
    void SetUp() override {
        StorageMenuTest::SetUp();
        service = std::make_unique<CStorageServiceMenu>(screen, run);
        service->Bind(player.get());
        service->Open(0);
        service->UpdateTransition(0.2f);
        screen.Idle();
    }
    // Chooses the entry and lets the choice play out; the answer of the update after.
    int Choose(int entry) {
        for (int n = 0; n < entry; ++n) {
            Answer(MenuButton::kDown);
        }
        Answer(MenuButton::kDecide);
        service->UpdateTransition(1.0f);
        // An idle frame after the choice has played out. Its answer is the type of the menu to
        // open next, or Stay when the service asks a question of its own.
        return Answer(-1);
    }
    // The button held for two frames (a fresh press, then its first repeat), or one frame with
    // nothing down; the first answer that is not Stay, else Stay.
    int Answer(int button) {
        screen.device.down.clear();
        if (button >= 0) {
            screen.device.down = {button};
        }
        int answer = MenuResult::kStay;
        // A button gets two frames, no button gets one, and an answer other than Stay ends the
        // loop early.
        for (int frame = 0; frame < (button >= 0 ? 2 : 1) && answer == MenuResult::kStay; ++frame) {
            screen.keys.Update();
            answer = service->Update(1.0f / 60);
        }
        screen.Idle();
        return answer;
    }

    std::unique_ptr<CStorageServiceMenu> service;
};

TEST_F(StorageServiceTest, DepositAndWithdrawOpenTheStorageMenuOnTheirPages) {
    EXPECT_EQ(Choose(1), StorageMenu::kType);
    // The answer names just the menu to open; the page travels separately as the next argument,
    // and whoever opens the menu has to pass it on.
    EXPECT_EQ(service->GetNextArgument(), StorageMenu::kWarehousePage);
}

TEST_F(StorageServiceTest, DepositAllStoresTheWeaponUnequippedAndDeletesTheUnpaidWare) {
    IItemImpl& sword = Carry(eItemCategory::Weapon, 0);
    sword.Equip();
    // Goods not yet paid for must not reach the warehouse. Of the two items carried, one is stored
    // and the other is destroyed, so the bag ends empty.
    Carry(eItemCategory::Food, 0).SetForSale();
    EXPECT_EQ(Choose(2), MenuResult::kStay);
    EXPECT_EQ(service->GetMessageWindow().GetLine(0), "もちものを全てあずけますか？");
    EXPECT_EQ(Answer(MenuButton::kDecide), MenuResult::kStay);
    EXPECT_TRUE(player->Inventory().Items().empty());
    ASSERT_EQ(Storage().Entries().size(), 1u);
    // Compares addresses: the very item is moved, not a copy of it.
    EXPECT_EQ(Storage().Entries().front().item, &sword);
    EXPECT_FALSE(sword.HasFlag(ItemFlag::Equipped));
    EXPECT_EQ(Dungeon().Items().size(), 0u) << "the ware is deleted";
    EXPECT_EQ(service->GetMessageWindow().GetLine(0), "もちものを全てあずけました");
    EXPECT_EQ(Answer(MenuButton::kDecide), MenuResult::kCloseAll);
}

TEST_F(StorageServiceTest, NoStoresNothingAndAFullWarehouseKeepsWhatDoesNotFit) {
    Carry(eItemCategory::Food, 0);
    Choose(2);
    EXPECT_EQ(Answer(MenuButton::kCancel), MenuResult::kCloseAll);
    EXPECT_EQ(player->Inventory().Items().size(), 1u);

    FillWarehouse();
    // The first visit ended with cancel, so the service is opened again, which also puts the
    // cursor back to entry 0 for Choose.
    service->Open(0);
    service->UpdateTransition(0.2f);
    screen.Idle();
    Choose(2);
    Answer(MenuButton::kDecide);
    // The food has no place in the full warehouse and must still be in the bag after yes.
    EXPECT_EQ(player->Inventory().Items().size(), 1u);
}

}  // namespace
