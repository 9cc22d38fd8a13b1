// What the floor's shop reaches of a visit through the population's run: the debt the items add,
// kept in the run record, and the theft's presentations on the visit's action queue, over the whole
// game started on the test's thread with the data set's home base.
#include <gtest/gtest.h>

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonMenus.h"
#include "dungeon/adapters/PopulationRun.h"
#include "dungeon/population/FloorPopulation.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/GameObjManager.h"
#include "media/AudioSystem.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/GameFolder.h"

namespace {

constexpr int kGuardRobot = 10;

class PopulationRunTest : public RealGameTest {
protected:
    void SetUp() override {
        RealGameTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(RunFrames(1));
        dungeon = game.GetDungeon();
        ASSERT_NE(dungeon, nullptr);
        ASSERT_TRUE(RunVisitUntil(*dungeon, [this] { return dungeon->GetPhase() == CDungeon::kFloorPlay; }));
        player = static_cast<CActor*>(dungeon->GetMap()->GetPlayer());
        ASSERT_NE(player, nullptr);
        ASSERT_NE(dungeon->GetPopulation(), nullptr);
    }

    // The index of a room the player does not stand in; −1 when the floor has none.
    int RoomAwayFromPlayer() const {
        const std::vector<CRoom>& rooms = dungeon->GetMap()->GetRooms();
        const TaPoint at = player->GetCellPosition();
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            if (!rooms[i].Contains(at.x, at.y, 0)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The guard robots on the floor (those shown only).
    int CountGuardRobots(bool shownOnly) const {
        int robots = 0;
        for (IGameObj* object : dungeon->GetObjects()->GetObjects(eGameObjType::Actor)) {
            const ActorStatus& status = static_cast<const CActor*>(object)->GetStatus();
            robots += status.type == kGuardRobot && status.category == eActorCategory::Enemy &&
                      (!shownOnly || object->IsVisible());
        }
        return robots;
    }

    CDungeon* dungeon = nullptr;
    CActor* player = nullptr;
};

// A debt the items add goes to the shop: kept in the run record, and, with the player outside the
// shop, the theft: its music, the cut-in and the chase queued; the chase makes six to ten guard
// robots, which show when its presentation reaches them.
TEST_F(PopulationRunTest, ADebtOutsideTheShopIsKeptInTheRecordAndTheTheftsChaseIsPresented) {
    CShop& shop = dungeon->GetPopulation()->GetShop();
    dungeon->AddShopDebt(50);
    EXPECT_EQ(dungeon->GetRecord().run_amount, 0u) << "no debt without a shop";

    const int room = RoomAwayFromPlayer();
    ASSERT_GE(room, 0) << "the base has a room the player is not in";
    shop.TakeRoom(room);
    const int robotsBefore = CountGuardRobots(false);
    dungeon->AddShopDebt(120);
    EXPECT_EQ(dungeon->GetRecord().run_amount, 120u);
    EXPECT_EQ(shop.GetUnpaidTotal(), 120);
    EXPECT_EQ(dungeon->GetRecord().floor_music, 9);
    EXPECT_EQ(dungeon->GetPresentations()->GetCutIns().GetId(), 8) << "the theft's cut-in plays";
    EXPECT_TRUE(dungeon->GetActions().HasPendingActions()) << "the cut-in and the chase are queued";
    const int made = CountGuardRobots(false) - robotsBefore;
    EXPECT_GE(made, 6);
    EXPECT_LE(made, 10);
    EXPECT_EQ(CountGuardRobots(true), robotsBefore) << "the robots show with the chase's presentation";

    ASSERT_TRUE(RunVisitUntil(*dungeon, [this] {
        return !dungeon->GetActions().HasPendingActions() && !dungeon->GetActions().IsBatchRunning();
    }));
    EXPECT_EQ(CountGuardRobots(true), robotsBefore + made);
    // A second check after the theft queues nothing more.
    EXPECT_TRUE(shop.CheckShoplifting());
    EXPECT_FALSE(dungeon->GetActions().HasPendingActions());
    // The theft is the floor's flag in the record, which a suspended floor saves and the actors read.
    EXPECT_NE(dungeon->GetRecord().floor_flags & 0x02, 0);
}

// The theft's music stops the keepers' voices; a step onto the stairs takes the player's room-dash
// guide off, as the start of its turn does.
TEST_F(PopulationRunTest, TheTheftStopsTheShopVoicesAndTheStairsClearTheRoomDashGuide) {
    VisitPopulationRun run(game, *dungeon);
    AudioSystem* audio = game.GetAudio();
    ASSERT_NE(audio, nullptr);
    const int welcome = audio->PlayVoice(1528);
    const int other = audio->PlayVoice(1588);
    ASSERT_TRUE(audio->IsPlaying(AudioSystem::kVoices, welcome));
    ASSERT_TRUE(audio->IsPlaying(AudioSystem::kVoices, other));
    run.StartTheftMusic();
    EXPECT_FALSE(audio->IsPlaying(AudioSystem::kVoices, welcome));
    EXPECT_TRUE(audio->IsPlaying(AudioSystem::kVoices, other)) << "a voice outside the shop's keeps playing";
    EXPECT_EQ(dungeon->GetRecord().floor_music, 9);

    DungeonMenus& menus = *dungeon->GetMenus();
    menus.ShowRoomDashGuide(true);
    ASSERT_NE(menus.GetStatusPanel().GetFlags() & HeadupDisplay::kShowLookMarker, 0u);
    run.ClearPlayerTurnFlag();
    EXPECT_EQ(menus.GetStatusPanel().GetFlags() & HeadupDisplay::kShowLookMarker, 0u);
}

// The money an item or the shop adds counts in the player character's statistics, saturating.
TEST_F(PopulationRunTest, SellingToTheShopCountsTheMoneyEarnedAndCapsTheWallet) {
    CShop& shop = dungeon->GetPopulation()->GetShop();
    const int room = RoomAwayFromPlayer();
    ASSERT_GE(room, 0);
    shop.TakeRoom(room);
    const CRoom& bounds = dungeon->GetMap()->GetRooms()[static_cast<std::size_t>(room)];
    IItemImpl* sold = nullptr;
    for (int y = bounds.top; y <= bounds.bottom && sold == nullptr; ++y) {
        for (int x = bounds.left; x <= bounds.right && sold == nullptr; ++x) {
            IItemImpl* item = GetDungeonItemManager()->CreateItem(eItemCategory::Weapon, 0);
            if (dungeon->GetMap()->PlaceItem({x, y}, item, 0) != nullptr) {
                sold = item;
            } else {
                GetDungeonItemManager()->RemoveItem(item, false);
            }
        }
    }
    ASSERT_NE(sold, nullptr);
    const int price = shop.GetFloorSellTotal();
    ASSERT_GT(price, 0);
    game.GetProgress().head.money = 999999999u - 1;
    const std::uint32_t earned = game.GetProgress().GetCurrentPlayerRecord().total_money;
    shop.SellItemsOnFloor();
    EXPECT_EQ(game.GetProgress().head.money, 999999999u);
    EXPECT_EQ(game.GetProgress().GetCurrentPlayerRecord().total_money, earned + static_cast<std::uint32_t>(price));
    EXPECT_TRUE(sold->IsForSale());
}

}  // namespace
