// The shop's money: paying, selling, buying, the wares of the floor script, the stock read back, and
// theft.
#include <gtest/gtest.h>

#include <lua.hpp>

#include "persist/Serializer.h"

#include "PopulationFixture.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "persist/GameData.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

// Each test starts with the player at (10, 5), inside room 1 (9..13, 5..8), which is the shop. The
// package and layout are loaded first because MakeShopRoom draws on both.
class ShopTest : public PopulationTest {
protected:
    void SetUpFloor() override {
        LoadPackage(GreenTeaShopChunk(), {FloorFields()});
        Layout(kTwoRoomFloor, TwoRooms());
        player = PlacePlayer({10, 5});
        ASSERT_TRUE(population->MakeShopRoom(1));
    }

    CShop& Shop() { return population->GetShop(); }
    // The first ware lying in the shop, picked up into the player's bag.
    IItemImpl& TakeWare() {
        IGameObj* item = objects.GetObjects(eGameObjType::Item).Head();
        auto* ware = const_cast<IItemImpl*>(world.ContentOf(*item));
        world.AddToBag(*player, *ware);
        // Detaches the ware from the floor object before that object is removed, so the item
        // belongs to the bag alone and the returned reference stays usable.
        static_cast<TestObj*>(item)->creation_.content = nullptr;
        map.RemoveObject(*item);
        return *ware;
    }
    // Runs the text in the dungeon's own Lua state, where CreateMerchandise then looks for the
    // function. The check is an EXPECT because a gtest ASSERT can't be used in a function that
    // returns a value.
    lua_State* Script(const std::string& source) {
        lua_State* state = dungeonScripts.GetState();
        EXPECT_EQ(luaL_dostring(state, source.c_str()), 0) << source;
        return state;
    }

    IGameObj* player = nullptr;
};

}  // namespace

TEST_F(ShopTest, PayingExactlyWhatIsOwedLeavesNoMoneyAndNoDebt) {
    IItemImpl& ware = TakeWare();
    world.debt = 30;
    const int owed = Shop().GetUnpaidTotal();
    EXPECT_EQ(owed, ware.GetBuyPrice() + 30);
    // One coin short must refuse the whole payment and leave the ware for sale. The exact sum then
    // has to bring the unsigned money to 0 and clear the debt along with the ware.
    progress.head.money = static_cast<std::uint32_t>(owed - 1);
    EXPECT_FALSE(Shop().Pay()) << "short of money";
    EXPECT_TRUE(ware.IsForSale());
    progress.head.money = static_cast<std::uint32_t>(owed);
    EXPECT_TRUE(Shop().Pay());
    EXPECT_EQ(progress.head.money, 0u);
    EXPECT_EQ(world.debt, 0);
    EXPECT_FALSE(ware.IsForSale());
    EXPECT_EQ(Shop().GetUnpaidTotal(), 0);
}

// A debt added to one near the cap stops at the cap, never wrapping round.
TEST_F(ShopTest, ADebtAddedNearTheCapStopsAtIt) {
    // Plain addition would give 999999998 + 500 = 1000000498, which is past the cap.
    world.debt = 999999999 - 1;
    Shop().AddDebt(500);
    EXPECT_EQ(world.debt, 999999999);
}

TEST_F(ShopTest, SellingTheFloorsItemsCapsTheMoney) {
    std::vector<IItemImpl*> wares;
    for (IGameObj* item : objects.GetObjects(eGameObjType::Item)) {
        auto* ware = const_cast<IItemImpl*>(world.ContentOf(*item));
        // The floor starts with the shop's own wares. Clearing the mark turns them into goods the
        // player can sell, which is what makes the sell total positive.
        ware->ClearForSale();
        wares.push_back(ware);
    }
    const int total = Shop().GetFloorSellTotal();
    ASSERT_GT(total, 0);
    progress.head.money = 999999999 - 1;
    Shop().SellItemsOnFloor();
    // The money has room for one coin only, yet the world is told the full total as earned: the
    // cap applies to the purse, not to the record of the sale.
    EXPECT_EQ(progress.head.money, 999999999u);
    EXPECT_EQ(world.earned, total);
    for (IItemImpl* ware : wares) {
        EXPECT_TRUE(ware->IsForSale()) << "the shop's own now";
    }
}

TEST_F(ShopTest, LeavingWithUnpaidGoodsIsTheftAndASecondCheckQueuesNoSecondChase) {
    TakeWare();
    EXPECT_FALSE(Shop().CheckShoplifting()) << "still inside the shop";
    // The post (9, 7) is the shop cell directly beside the entrance at (8, 7).
    EXPECT_EQ(Shop().DutyOf(*Shop().GetKeepers()[0])->GetCurrentPost(), (TaPoint{9, 7}))
        << "the keeper blocks the door";
    // Cell (3, 2) lies in room 0, so the player is now outside with the ware unpaid.
    map.PlaceObject(3, 2, *player);
    EXPECT_TRUE(Shop().CheckShoplifting());
    EXPECT_TRUE(world.theft);
    EXPECT_TRUE(Shop().DutyOf(*Shop().GetKeepers()[0])->IsPursuing());
    EXPECT_EQ(world.cutIns, std::vector<int>{8});
    EXPECT_EQ(world.theftMusic, 1);
    ASSERT_EQ(world.chases.size(), 1u);
    // The theft also replaces the floor's enemy table with a single guard robot row, so later
    // reinforcements are robots too.
    ASSERT_EQ(package.GetFloorDesc().enemies.size(), 1u);
    EXPECT_EQ(package.GetFloorDesc().enemies[0].type, CShop::kGuardRobotType);
    // The second check still reports theft, but the chase and the cut-in stay at one each.
    EXPECT_TRUE(Shop().CheckShoplifting());
    EXPECT_EQ(world.chases.size(), 1u);
    EXPECT_EQ(world.cutIns.size(), 1u);
}

// Cell (13, 8) is the far corner of room 1, so the player hasn't left the shop. Only the staircase
// under the player makes this theft.
TEST_F(ShopTest, StandingOnTheStaircaseInsideTheShopWithUnpaidGoodsIsTheft) {
    Floor({13, 8}, eItemCategory::Stair, 0);
    TakeWare();
    map.PlaceObject(13, 8, *player);
    EXPECT_TRUE(Shop().CheckShoplifting());
}

TEST_F(ShopTest, TheChaseTurnsEnemiesIntoGuardRobotsAndMakesNoneWhenTheyAreEradicated) {
    // The first pass runs with -1, which matches no type, the second with the guard robots
    // themselves eradicated.
    for (int eradicated : {-1, CShop::kGuardRobotType}) {
        SCOPED_TRACE(eradicated);
        world.changes.clear();
        world.eradicated = eradicated;
        IGameObj* enemy = Actor({2, 3}, eActorCategory::Enemy, 12);
        world.theft = false;
        // Only the first pass takes a ware. It is never paid for, so it still makes the player a
        // thief in the second pass, once the theft mark above is reset.
        if (world.chases.empty()) {
            TakeWare();
        }
        map.PlaceObject(3, 2, *player);
        // Drops the chase left from the pass before, so the one counted below was queued by this
        // check.
        world.chases.clear();
        ASSERT_TRUE(Shop().CheckShoplifting());
        ASSERT_EQ(world.chases.size(), 1u);
        // Counted just before the chase runs, so the difference holds new actors only. The type 12
        // enemy is changed in place and doesn't add to it.
        const std::size_t before = ActorsOf(eActorCategory::Enemy).size();
        world.chases[0]();
        // The standing enemy is changed in both passes; eradication only stops new robots from
        // being made.
        EXPECT_EQ(world.changes,
                  (std::vector<std::pair<int, int>>{{enemy->GetId(), CShop::kGuardRobotType}}));
        const std::size_t robots = ActorsOf(eActorCategory::Enemy).size() - before;
        if (eradicated < 0) {
            EXPECT_GE(robots, 6u);
            EXPECT_LE(robots, 10u);
        } else {
            EXPECT_EQ(robots, 0u);
        }
        map.RemoveObject(*enemy);
    }
}

TEST_F(ShopTest, AJudgeInThePartyCallsTheJudgementInsteadOfTheChase) {
    IGameObj* judge = Actor({3, 3}, eActorCategory::Friend, CShop::kJudgePartnerType);
    // The judge has to be a party member as well as stand on the floor. The check still returns
    // true, but it calls one judgement and queues no chase.
    map.AddPartyMember(judge);
    TakeWare();
    map.PlaceObject(3, 2, *player);
    EXPECT_TRUE(Shop().CheckShoplifting());
    EXPECT_EQ(world.judgements, 1);
    EXPECT_TRUE(world.chases.empty());
}

TEST_F(ShopTest, TheScriptsWaresAreCheckedRowByRowAndTheGlobalIsCleared) {
    // Two of the six rows are good. The others have an unknown category (-1 and 99), no kind, or
    // aren't a table, and each is skipped without stopping the rows after it.
    lua_State* state = Script(
        "function create_merchandise() return { { eItemCategory.Drug, eDrugType.GreenTea },"
        " { -1, 3 }, { eItemCategory.Drug }, 'junk', { 99, 1 }, { eItemCategory.Food, eFoodType.Waffle } } "
        "end");
    Shop().CreateMerchandise(state);
    ASSERT_EQ(Shop().GetStock().size(), 2u);
    for (IItemImpl* ware : Shop().GetStock()) {
        EXPECT_TRUE(ware->IsForSale());
        EXPECT_EQ(ware->Location(), ItemLocation::Held);
    }
    // The function is removed once used, so the next call in the same state finds none and can't
    // repeat these wares.
    lua_getglobal(state, "create_merchandise");
    EXPECT_TRUE(lua_isnil(state, -1));
    lua_pop(state, 1);

    // No function, or one that fails, leaves the stock empty.
    Shop().CreateMerchandise(state);
    EXPECT_TRUE(Shop().GetStock().empty());
    Shop().CreateMerchandise(Script("function create_merchandise() error('broken') end"));
    EXPECT_TRUE(Shop().GetStock().empty());
}

TEST_F(ShopTest, ATagWareIsAStackOfTheRowsSheetsOneWhenTheRowGivesNone) {
    Shop().CreateMerchandise(
        Script("function create_merchandise() return { { eItemCategory.Tag, eTagType.FreezeTag, 3 },"
               " { eItemCategory.Tag, eTagType.FreezeTag } } end"));
    ASSERT_EQ(Shop().GetStock().size(), 2u);
    // Adding 0 charges changes nothing and returns the count: 3 sheets from the first row, 1 from
    // the row without a third value.
    EXPECT_EQ(Shop().GetStock()[0]->AddCharges(0), 3);
    EXPECT_EQ(Shop().GetStock()[1]->AddCharges(0), 1);
    EXPECT_GT(Shop().GetStock()[0]->GetBuyPrice(), Shop().GetStock()[1]->GetBuyPrice());
}

TEST_F(ShopTest, BuyingTheTwentyFirstItemLeavesTheWareInTheStockAndTheMoneyAsItWas) {
    Shop().CreateMerchandise(
        Script("function create_merchandise() return { { eItemCategory.Drug, "
               "eDrugType.GreenTea }, { eItemCategory.Drug, eDrugType.GreenTea } } end"));
    IItemImpl& ware = *Shop().GetStock()[0];
    progress.head.money = 100000;
    // Fills the bag by count alone: the same ware is listed 20 times and its location stays Held,
    // so the later checks can tell that the refused purchase moved nothing.
    for (int i = 0; i < 20; ++i) {
        world.bags[player->GetId()].push_back(&ware);
    }
    EXPECT_FALSE(Shop().BuyMerchandise(ware, *player));
    EXPECT_EQ(Shop().GetStock().size(), 2u);
    EXPECT_EQ(progress.head.money, 100000u);
    EXPECT_EQ(ware.Location(), ItemLocation::Held);

    world.bags.clear();
    EXPECT_TRUE(Shop().BuyMerchandise(ware, *player));
    EXPECT_EQ(progress.head.money, static_cast<std::uint32_t>(100000 - ware.GetBuyPrice()));
    EXPECT_EQ(Shop().GetStock().size(), 1u);
    EXPECT_FALSE(ware.IsForSale());
    // Bag space is there again, so the refusal comes from the ware having left the stock with the
    // first purchase.
    EXPECT_FALSE(Shop().BuyMerchandise(ware, *player)) << "no longer in the stock";
}

// The list names the loose item twice, a carried item and an id that belongs to no item. Only one
// entry may remain: the loose item, once.
TEST_F(ShopTest, StockIdsNamingItemsPlacedElsewhereAreSkipped) {
    IItemImpl* loose = GetDungeonItemManager()->CreateItem(eItemCategory::Drug, 0);
    IItemImpl& carried = TakeWare();
    Serializer numbering;  // the item section numbers the items as a save does
    // Must run before the SerialId calls below, since the ids are given out here.
    GetDungeonItemManager()->Serialize(numbering);
    Shop().RelinkStock({static_cast<std::uint32_t>(loose->SerialId()),
                        static_cast<std::uint32_t>(carried.SerialId()),
                        static_cast<std::uint32_t>(loose->SerialId()), 123456u});
    ASSERT_EQ(Shop().GetStock().size(), 1u);
    EXPECT_EQ(Shop().GetStock()[0], loose);
    EXPECT_EQ(carried.Location(), ItemLocation::Bag);
}

TEST_F(ShopTest, AResumedFloorOnlySetsItsShopUpAgainWithTheKeepersOnTheFloor) {
    const int objectsBefore =
        objects.GetObjects(eGameObjType::Actor).Count() + objects.GetObjects(eGameObjType::Item).Count();
    // Clear makes the shop forget its room and keepers but leaves the objects on the floor.
    // Resuming must find room 1 and the same owner again, and the unchanged object count shows
    // that nothing was spawned twice.
    Shop().Clear();
    population->PopulateResumedFloor();
    EXPECT_EQ(Shop().GetRoom(), 1);
    ASSERT_EQ(Shop().GetKeepers().size(), 1u);
    EXPECT_EQ(world.TypeOf(*Shop().GetKeepers()[0]), CShop::kOwnerType);
    EXPECT_EQ(
        objects.GetObjects(eGameObjType::Actor).Count() + objects.GetObjects(eGameObjType::Item).Count(),
        objectsBefore);

    // After a theft the floor's reinforcements are guard robots and no keeper is taken back.
    world.theft = true;
    population->PopulateResumedFloor();
    EXPECT_TRUE(Shop().GetKeepers().empty());
    ASSERT_EQ(package.GetFloorDesc().enemies.size(), 1u);
    EXPECT_EQ(package.GetFloorDesc().enemies[0].type, CShop::kGuardRobotType);
}

// A keeper that left the floor without its own farewell (a forced death) is dropped before the shop
// next asks its guards anything.
TEST_F(ShopTest, AKeeperGoneFromTheFloorLeavesTheListBeforeItIsUsed) {
    ASSERT_EQ(Shop().GetKeepers().size(), 1u);
    IGameObj* keeper = Shop().GetKeepers()[0];
    // Takes the keeper off its cell, out of the object list and out of the graveyard. The pointer
    // must not be used after that, by the test or by the shop.
    map.RemoveObject(*keeper);
    objects.RemoveObject(keeper);
    objects.FlushGraveyard(nullptr);
    EXPECT_FALSE(Shop().CheckShoplifting());
    EXPECT_TRUE(Shop().GetKeepers().empty());
}
