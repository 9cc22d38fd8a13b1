/*
 * Checks the equipment services from the fee to their effect on items, money and warehouse. The
 * fee is tested as a plain function, while the counter menu is driven by simulated button presses.
 * A typical test carries items, opens the counter on a service, answers its question and then
 * reads the counter's step and message lines, the progress, the warehouse and the log. The fake
 * run works on the fixture's own progress, so money set by a test is the money the counter takes.
 * Random rolls have to be queued before the press that pays for the service.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "item/model/ItemManagers.h"
#include "ui/flow/EquipmentService.h"
#include "ui/flow/ServiceMenu.h"
#include "ui/flow/ServiceRun.h"
#include "ui/inventory/InventoryFixture.h"
#include "ui/menu/MenuButtons.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

namespace Service = EquipmentService;

constexpr int kMarkButton = 4;

class FakeServiceRun : public IServiceRun {
public:
    explicit FakeServiceRun(GameData& progress) : progress_(progress) {}
    GameData& GetProgress() override { return progress_; }
    // The item world's warehouse, installed at the test's set-up.
    StorageItemManager& GetStorage() override { return *GetStorageItemManager(); }
    void AddLog(std::string_view line) override { log.emplace_back(line); }
    // The rolls are handed out in the order queued, and an empty queue gives 0, so tests that
    // don't care about chance need not fill it.
    std::uint32_t NextRandom() override {
        if (rolls.empty()) {
            return 0;
        }
        const std::uint32_t roll = rolls.front();
        rolls.pop_front();
        return roll;
    }

    std::vector<std::string> log;
    std::deque<std::uint32_t> rolls;

private:
    // Held by reference and not owned, so the progress has to outlive the run.
    GameData& progress_;
};

TEST(ServiceFeeTest, FeesGrowWithTheCountAndStopAtTheUnpayable) {
    // Null items will do, as these two fees depend only on how many there are. Removing seals is
    // priced by the items' seals and is tested with real items further down.
    IItemImpl* any = nullptr;
    // Strengthening n items costs 1000 x 1.2^(n-1) for each: for 3 that is 1440 x 3 = 4320, and
    // for 60 about 2.8 billion, which becomes the unpayable fee. Blessing grows by 1.1 and
    // multiplies by the count twice: 3 items cost 1210 x 3 x 3 = 10890. For 40 the base is rounded
    // to 41145 first, and 41145 x 40 x 40 gives 65832000.
    struct Case {
        int service;
        std::size_t count;
        std::int64_t fee;
    } const cases[] = {
        {Service::kStrengthen, 1, 1000},
        {Service::kStrengthen, 2, 2400},
        {Service::kStrengthen, 3, 4320},
        {Service::kBless, 1, 1000},
        {Service::kBless, 2, 4400},
        {Service::kBless, 3, 10890},
        {Service::kStrengthen, 60, kUnpayableFee},
        // 1.2^(n-1) x 1000 is far past 32 bits (and past any integer) here.
        {Service::kStrengthen, 300, kUnpayableFee},
        {Service::kBless, 40, 65832000},
        {Service::kBless, 200, kUnpayableFee},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "service " << c.service << ", " << c.count << " items");
        EXPECT_EQ(ServiceFee(c.service, std::vector<IItemImpl*>(c.count, any)), c.fee);
    }
}

class ServiceMenuTest : public InventoryTest {
protected:
    void SetUp() override {
        // The base set-up goes first because the counter is bound to the player of the base
        // fixture.
        InventoryTest::SetUp();
        counter =
            std::make_unique<CServiceMenu>(screen, run, std::make_unique<CInventoryMenu>(screen, floor));
        counter->Bind(player.get());
        progress.head.money = 100000;
    }
    void TearDown() override {
        // The counter refers to the base fixture's player and screen, so it goes before they are
        // torn down.
        counter.reset();
        InventoryTest::TearDown();
    }
    CEquipmentImpl& CarryWeapon(int correction = 0) {
        auto& weapon = dynamic_cast<CEquipmentImpl&>(Carry(eItemCategory::Weapon, 0));
        // Casting to a reference throws if the carried item is not equipment, so a wrong item ends
        // the test here.
        weapon.SetCorrection(correction);
        return weapon;
    }
    void OpenCounter(int service) {
        counter->Open(service);
        // Runs the opening transition in one go, so that the test's first press meets a counter
        // that is ready for input.
        counter->UpdateTransition(0.2f);
        screen.Idle();
    }
    // The button held for two frames, then released; the counter's first answer that is not Stay.
    int Tap(int button) {
        screen.device.down = {button};
        int answer = MenuResult::kStay;
        // Stopping at the first real answer keeps a second frame from overwriting it or acting on
        // a counter that has already finished.
        for (int frame = 0; frame < 2 && answer == MenuResult::kStay; ++frame) {
            screen.keys.Update();
            answer = counter->Update(1.0f / 60);
            counter->UpdateTransition(1.0f / 60);
        }
        screen.Idle();
        counter->UpdateTransition(1.0f / 60);
        return answer;
    }
    std::string Line(int i) const { return std::string(counter->GetMessageWindow().GetLine(i)); }

    FakeServiceRun run{progress};
    std::unique_ptr<CServiceMenu> counter;
};

TEST_F(ServiceMenuTest, AStrengtheningAsksTheFeePaysItAndRaisesTheCorrection) {
    CEquipmentImpl& sword = CarryWeapon(0);
    OpenCounter(Service::kStrengthen);
    run.rolls = {95};  // +3
    // Nothing is marked, so decide takes the item under the cursor.
    Tap(MenuButton::kDecide);
    ASSERT_EQ(counter->GetStep(), CServiceMenu::kAskingFee);
    EXPECT_EQ(Line(0), "装備強化の費用として、");
    EXPECT_EQ(Line(1), "1000円になります。");
    EXPECT_EQ(Tap(MenuButton::kDecide), MenuResult::kCloseAll);
    EXPECT_EQ(sword.Correction(), 3);
    EXPECT_EQ(progress.head.money, 99000u);
    EXPECT_EQ(progress.head.levelup_item_payment, 1000u);
    EXPECT_EQ(progress.head.levelup_service_count, 4u);
    ASSERT_EQ(run.log.size(), 1u);
    EXPECT_NE(run.log[0].find("は強化されて"), std::string::npos);
}

TEST_F(ServiceMenuTest, ABonusThatWouldPassTheMaximumStopsAtIt) {
    CEquipmentImpl& sword = CarryWeapon(0);
    const int maximum = sword.GetMaxCorrection();
    // One below the maximum, so a bonus of two or more would pass it.
    sword.SetCorrection(maximum - 1);
    run.rolls = {99};
    // Applies the service directly, without the counter, so no fee is asked or paid.
    ApplyService(Service::kStrengthen, {&sword}, run);
    EXPECT_EQ(sword.Correction(), maximum);
}

TEST_F(ServiceMenuTest, OnlyTheItemsThatQualifyAreCharged) {
    IItemImpl& blessed = Carry(eItemCategory::Food, 0);
    // An item that is already protected has nothing to gain from a blessing. It is marked below
    // but dropped from the chosen ones, so the fee is the 1000 of one item, not the 4400 of two.
    blessed.SetFlags(ItemFlag::Protected);
    IItemImpl& plain = Carry(eItemCategory::Food, 0);
    plain.SetFlags(ItemFlag::Cursed);
    OpenCounter(Service::kBless);
    Tap(kMarkButton);
    Tap(MenuButton::kDown);
    Tap(kMarkButton);
    Tap(MenuButton::kDecide);
    EXPECT_THAT(counter->GetChosen(), ElementsAre(&plain));
    EXPECT_EQ(Line(1), "1000円になります。");
    Tap(MenuButton::kDecide);
    EXPECT_TRUE(plain.HasFlag(ItemFlag::Protected));
    // The blessing lifts the curse as well as setting the protection.
    EXPECT_FALSE(plain.HasFlag(ItemFlag::Cursed));
    EXPECT_EQ(progress.head.bless_service_count, 4u);
}

TEST_F(ServiceMenuTest, NothingToServeOrAShortWalletIsToldAndTheListComesBack) {
    CEquipmentImpl& sword = CarryWeapon(0);
    // At its maximum correction the only weapon does not qualify, which leaves nothing to
    // strengthen.
    sword.SetCorrection(sword.GetMaxCorrection());
    OpenCounter(Service::kStrengthen);
    Tap(MenuButton::kDecide);
    ASSERT_EQ(counter->GetStep(), CServiceMenu::kNotice);
    EXPECT_EQ(Line(0), "強化するアイテムがありません。");
    // Decide dismisses the notice and leads back to choosing, without closing the counter.
    Tap(MenuButton::kDecide);
    EXPECT_EQ(counter->GetStep(), CServiceMenu::kChoosing);
    EXPECT_FALSE(counter->GetItemList().GetList().empty()) << "the list again";

    sword.SetCorrection(0);
    // One short of the 1000 that a single item costs.
    progress.head.money = 999;
    // The first press chooses the sword and brings up the fee; the wallet is checked only after
    // the second one agrees to it.
    Tap(MenuButton::kDecide);
    Tap(MenuButton::kDecide);  // yes
    ASSERT_EQ(counter->GetStep(), CServiceMenu::kNotice);
    EXPECT_EQ(Line(0), "お金が足りません。");
    EXPECT_EQ(progress.head.money, 999u);
    EXPECT_EQ(sword.Correction(), 0);
    EXPECT_EQ(progress.head.levelup_service_count, 5u);
}

TEST_F(ServiceMenuTest, RemovedSealsStackAsOrbsAndTheItemGoesToTheWarehouse) {
    CEquipmentImpl& sword = CarryWeapon(0);
    // Two equal seals, at 1000 each on a weapon, make the fee of 2000 and come off as two equal
    // orbs.
    SetSeals(sword, {94, 94});
    EXPECT_EQ(ServiceFee(Service::kRemoveSeals, {&sword}), 2000);
    OpenCounter(Service::kRemoveSeals);
    Tap(MenuButton::kDecide);
    EXPECT_EQ(Line(1), "2000円になります。");
    EXPECT_EQ(Tap(MenuButton::kDecide), MenuResult::kCloseAll);
    const auto& entries = Storage().Entries();
    // Three things arrive but take two entries: the orbs, stored first, share one, and the sword
    // has its own.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.front().item->Category(), eItemCategory::Orb);
    EXPECT_EQ(entries.front().count, 2u) << "the two equal orbs share one entry";
    EXPECT_EQ(entries.back().item, &sword);
    EXPECT_THAT(sword.Seals(), IsEmpty());
    EXPECT_THAT(player->Inventory().Items(), IsEmpty());
    EXPECT_EQ(progress.head.remove_orb_payment, 2000u);
    EXPECT_EQ(run.log.size(), 4u) << "taken off, two orbs sent, the item sent";
}

TEST_F(ServiceMenuTest, AFullWarehouseRefusesTheSealsBeforeAnythingIsPaidOrMade) {
    CEquipmentImpl& sword = CarryWeapon(0);
    SetSeals(sword, {94});
    // Cursed entries take no more: each food stored is an entry of its own.
    while (Storage().Entries().size() < StorageItemManager::kMaxEntries) {
        StorageDatum* entry = Storage().AddNewItem(eItemCategory::Food, 0);
        ASSERT_NE(entry, nullptr);
        entry->item->SetFlags(ItemFlag::Cursed);
    }
    OpenCounter(Service::kRemoveSeals);
    Tap(MenuButton::kDecide);
    ASSERT_EQ(counter->GetStep(), CServiceMenu::kNotice);
    // The room is checked before the fee is asked, so the seal and the money are both still there.
    EXPECT_EQ(Line(0), "倉庫がいっぱいです。");
    EXPECT_THAT(sword.Seals(), ElementsAre(94));
    EXPECT_EQ(progress.head.money, 100000u);
}

TEST_F(ServiceMenuTest, PartnerAccessorySkillsCostHalfTheSealsOfAWeapon) {
    IItemImpl& accessory = ItemWorld::Make(eItemCategory::Amulet, 38);
    for (int seal : {1, 2, 3, 4}) {
        accessory.AppendSeal(seal);
    }
    // Makes sure that all four seals were taken, since a fee of 2000 would mean half price only
    // for four.
    ASSERT_EQ(accessory.Seals().size(), 4u);
    CEquipmentImpl& sword = CarryWeapon(0);
    SetSeals(sword, {94, 95, 96, 97});
    // The accessory pays 500 a seal and the weapon 1000, so four seals cost 2000 and 4000.
    EXPECT_EQ(ServiceFee(Service::kRemoveSeals, {&accessory}), 2000);
    EXPECT_EQ(ServiceFee(Service::kRemoveSeals, {&sword}), 4000);
}

TEST_F(ServiceMenuTest, CancelInTheListGoesBackAndAnUnknownServiceLeavesAtOnce) {
    CarryWeapon(0);
    OpenCounter(Service::kStrengthen);
    EXPECT_EQ(Tap(MenuButton::kCancel), MenuResult::kBack);
    OpenCounter(7);
    // No button is needed: with service 7, which the counter does not know, the first update
    // already answers with back.
    EXPECT_EQ(counter->Update(1.0f / 60), MenuResult::kBack);
}

}  // namespace
