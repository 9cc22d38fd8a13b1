// Items falling onto the floor as the player sees them: the landing cell, the line after the
// flight, a lost item, power flying on to the player, and an unpaid ware leaving the shop.
#include <gtest/gtest.h>

#include "item/equipment/PowerAndStair.h"
#include "item/model/DungeonItemManager.h"
#include "map/Room.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

namespace {

// A shop room (1..3 × 1..2) with a corridor leading east from its door.
constexpr const char* kShopAndCorridor =
    "%%%%%%%%%%\n"
    "%...+####%\n"
    "%...%%%%%%\n"
    "%%%%%%%%%%\n";

// Drops items into the shop or the corridor and reads back where they lie, what was logged and
// what is owed. Actions that a drop starts alongside itself are sent to the same queue, so
// PlayQueue runs them too.
class Dropping : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout(kShopAndCorridor, {MakeRoom(eRoomType::Shop, 1, 1, 3, 2)});
    }
    IItemImpl& Loose(int category, int kind) { return ItemWorld::Make(category, kind); }
    bool Logged(std::u8string_view part) {
        for (const std::string& line : BacklogLines()) {
            if (line.find(Utf8(part)) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Answers null when no item lies on the cell; the cell itself must exist.
    IGameObj* FloorItemAt(TaPoint cell) {
        return map->GetCell(cell.x, cell.y)->GetOccupant(eGameObjType::Item);
    }

    // Installed while the fixture is being constructed. The queue belongs to the base class and so
    // exists by then, and since derived members are destroyed first, the services are gone before
    // the queue is.
    ScopedItemActionServices parallel{ParallelQueue()};
    ItemActionServices ParallelQueue() {
        ItemActionServices services;
        services.pushParallel = [this](CAction* action) { return queue.PushParallel(action); };
        return services;
    }
};

TEST_F(Dropping, ItemsLandOnFreeCellsAroundTheCentreAndTheLineFollowsTheFlight) {
    Place(0, eActorCategory::Player, {1, 1});
    IItemImpl& first = Loose(eItemCategory::Drug, 2);
    IItemImpl& second = Loose(eItemCategory::Drug, 3);
    // Both drops name the same cell before either is played. Only one item can lie there, so the
    // other has to move on, and the two end up owned by different floor objects.
    queue.Push(new CDropItemAction({2, 1}, &first, 0.1f));
    queue.Push(new CDropItemAction({2, 1}, &second, 0.1f));
    PlayQueue(0.01f);
    EXPECT_EQ(first.Location(), ItemLocation::Floor);
    EXPECT_EQ(second.Location(), ItemLocation::Floor);
    ASSERT_NE(FloorItemAt({2, 1}), nullptr);
    EXPECT_NE(first.Owner(), second.Owner()) << "the second item takes the next free cell";
    EXPECT_TRUE(Logged(u8"は地面に落ちた"));
    IGameObj* landed = FloorItemAt({2, 1});
    // Column 2 begins at pixel 200, as cells are 100 pixels wide; the object's own draw offset
    // comes on top.
    EXPECT_FLOAT_EQ(landed->GetPixelPosition()[0], 200 + landed->GetDrawOffset()[0])
        << "it came down on its cell";
}

TEST_F(Dropping, AnItemWithNoCellLeftIsLostAndDeleted) {
    // The map has a single floor cell. The player standing on it does not keep the first item from
    // landing, but that item leaves no room for a second.
    Layout("%%%\n%.%\n%%%\n");
    Place(0, eActorCategory::Player, {1, 1});
    IItemImpl& lying = Loose(eItemCategory::Drug, 2);
    queue.Push(new CDropItemAction({1, 1}, &lying, 0));
    PlayQueue(0.01f);
    ASSERT_EQ(lying.Location(), ItemLocation::Floor);
    // Kept as a pointer because playback deletes the item; its fields must not be read after that.
    IItemImpl* lost = &Loose(eItemCategory::Drug, 3);
    queue.Push(new CDropItemAction({1, 1}, lost, 0));
    PlayQueue(0.01f);
    EXPECT_TRUE(Logged(u8"はなくなってしまった"));
    EXPECT_FALSE(Dungeon().Owns(*lost));
}

TEST_F(Dropping, PowerDroppedNextToThePlayerFillsItsCountersAtOnce) {
    CActor* player = Place(0, eActorCategory::Player, {2, 1});
    auto& power = static_cast<CPowerImpl&>(Loose(eItemCategory::Power, 0));
    power.SetAmount(10);
    // Emptying the stocks first makes the values checked below exactly what the power added.
    for (int level = 0; level < 4; ++level) {
        player->SetBarrageStock(level, 0);
    }
    EXPECT_FALSE(queue.Push(new CDropItemAction({3, 1}, &power, 0)));
    PlayQueue(0.01f);
    // An amount of 10 is not shared out between the levels: level 0 ends at 5 and levels 1 to 3
    // get the full 10 each, 35 in all.
    EXPECT_EQ(player->BarrageStock(0), 5);
    EXPECT_EQ(player->BarrageStock(1), 10);
    EXPECT_EQ(player->BarrageStock(2), 10);
    EXPECT_EQ(player->BarrageStock(3), 10);
    EXPECT_EQ(FloorItemAt({3, 1}), nullptr);
    ASSERT_FALSE(player->GetPopups().empty());
    EXPECT_EQ(player->GetPopups().back().kind, PopupPower);
}

TEST_F(Dropping, AnUnpaidWareKnockedIntoTheCorridorIsOwed) {
    Place(0, eActorCategory::Player, {1, 1});
    IItemImpl& ware = Loose(eItemCategory::Drug, 2);
    ware.SetForSale();
    // The price is read while the item is still a ware, because the drop is going to end that.
    const int price = ware.GetBuyPrice();
    // Column 7 lies in the corridor, which runs from 5 to 8 behind the door at column 4. Landing
    // there ends the sale and books the price as a debt.
    queue.Push(new CDropItemAction({7, 1}, &ware, 0, nullptr));
    PlayQueue(0.01f);
    EXPECT_FALSE(ware.IsForSale());
    EXPECT_EQ(shopDebts, std::vector<int>{price});

    IItemImpl& kept = Loose(eItemCategory::Drug, 3);
    kept.SetForSale();
    // Cell {2, 2} is inside the shop's 1..3 × 1..2, so no second debt may appear.
    queue.Push(new CDropItemAction({2, 2}, &kept, 0));
    PlayQueue(0.01f);
    EXPECT_TRUE(kept.IsForSale()) << "inside the shop it stays a ware";
    EXPECT_EQ(shopDebts.size(), 1u);
}

}  // namespace
