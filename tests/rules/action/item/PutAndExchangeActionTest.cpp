// Putting an item down and swapping a carried item with the one underfoot, as the player sees it.
#include <gtest/gtest.h>

#include "ItemActionFixture.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "rules/action/item/ExchangeItemAction.h"
#include "rules/action/item/PutItemAction.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

namespace {

// A container that records the items put into it.
class RecordingSukima final : public CSukimaImpl {
public:
    // Replaces the container's own reaction and does not call the base method, so inserting has no
    // other effect than these two records. Entries with the same index in both lists belong
    // together.
    void OnItemInserted(ItemCommandList&, IItemOwner*, IItemImpl& item, float delay) override {
        inserted.push_back(&item);
        delays.push_back(delay);
    }
    std::vector<IItemImpl*> inserted;
    std::vector<float> delays;
};

class PutAndExchange : public ItemActionTest {
protected:
    // Puts a new item on the player's own cell. EXPECT is used since a fatal ASSERT needs a
    // function returning void.
    IItemImpl& Underfoot(int category, int kind) {
        IItemImpl& item = ItemWorld::Make(category, kind);
        EXPECT_NE(map->PlaceItem(player->GetCellPosition(), &item, RPForce), nullptr);
        return item;
    }
    // Plays the action to its end and answers the newest backlog line, or an empty string when
    // nothing was logged.
    std::string Play(CAction* action) {
        queue.Push(action);
        PlayQueue(0.02f);
        const std::vector<std::string> lines = BacklogLines();
        return lines.empty() ? std::string() : lines.front();
    }
};

TEST_F(PutAndExchange, AnItemGoesDownOnTheNearestFreeCellAndAFullFloorRefusesIt) {
    IItemImpl& first = Carried(eItemCategory::Drug, 2);
    EXPECT_NE(Play(new CPutItemAction(player, &first, nullptr)).find(Utf8(u8"をおいた")), std::string::npos);
    EXPECT_EQ(first.Location(), ItemLocation::Floor);
    // An item on the floor is owned by the CItem that stands for it on the map, and that object
    // knows the cell.
    EXPECT_EQ(dynamic_cast<CItem*>(first.Owner())->GetCellPosition(), (TaPoint{1, 1}));
    IItemImpl& second = Carried(eItemCategory::Drug, 3);
    Play(new CPutItemAction(player, &second, nullptr));
    // The player has not moved and the first item still lies on {1, 1}, so the second one has to
    // go to a neighbouring cell.
    EXPECT_NE(dynamic_cast<CItem*>(second.Owner())->GetCellPosition(), (TaPoint{1, 1})) << "it slid aside";

    Layout("%%%\n%.%\n%%%\n");
    // The new layout needs the player placed on it again. With an item on its single cell there is
    // no free place left, and the third item must stay in the bag.
    map->PlaceObject(1, 1, *player);
    Underfoot(eItemCategory::Drug, 2);
    IItemImpl& third = Carried(eItemCategory::Drug, 2);
    EXPECT_NE(Play(new CPutItemAction(player, &third, nullptr)).find(Utf8(u8"ここにはおけない")),
              std::string::npos);
    EXPECT_EQ(third.Location(), ItemLocation::Bag);
}

TEST_F(PutAndExchange, PuttingDownFromASpareContainerCostsItAPlace) {
    auto& box = static_cast<CSukimaImpl&>(Carried(eItemCategory::Sukima, eSukimaType::SpareSukima));
    // Each item taken out of a spare container uses up one place for good: 4 places become 3 after
    // one item, even though the container is then empty.
    box.SetCapacity(4);
    IItemImpl& inside = ItemWorld::Make(eItemCategory::Drug, 2);
    // Fills the container directly, without an action, so the capacity is still 4 when the item is
    // put down.
    ASSERT_TRUE(box.TryInsert(&inside));
    Play(new CPutItemAction(player, &inside, &box));
    EXPECT_EQ(inside.Location(), ItemLocation::Floor);
    EXPECT_EQ(box.Capacity(), 3);
}

TEST_F(PutAndExchange, TheCarriedItemAndTheOneUnderfootChangePlaces) {
    IItemImpl& carried = Carried(eItemCategory::Drug, 2);
    IItemImpl& lying = Underfoot(eItemCategory::Weapon, 2);
    // The last argument names the container the item comes from; null is passed here because it
    // lies in the bag.
    const std::string line = Play(new CExchangeItemAction(player, &carried, &lying, nullptr));
    EXPECT_NE(line.find(Utf8(u8"をひろって")), std::string::npos) << line;
    EXPECT_EQ(carried.Location(), ItemLocation::Floor);
    EXPECT_EQ(lying.Location(), ItemLocation::Bag);

    IItemImpl& cursed = Carried(eItemCategory::Weapon, 0);
    cursed.SetFlags(ItemFlag::Cursed);
    // Equips the item directly, as only the refusal is of interest. After the first exchange the
    // drug is the one on the floor, so it now serves as the item underfoot.
    cursed.Equip();
    ASSERT_TRUE(cursed.HasFlag(ItemFlag::Equipped));
    EXPECT_NE(Play(new CExchangeItemAction(player, &cursed, &carried, nullptr)).find(Utf8(u8"はずせない")),
              std::string::npos);
    EXPECT_EQ(cursed.Location(), ItemLocation::Bag);
}

TEST_F(PutAndExchange, AContainerUnderfootCannotBeSwappedIntoAnotherContainer) {
    auto& box = static_cast<CSukimaImpl&>(Carried(eItemCategory::Sukima, eSukimaType::SpareSukima));
    box.SetCapacity(3);
    IItemImpl& inside = ItemWorld::Make(eItemCategory::Drug, 2);
    ASSERT_TRUE(box.TryInsert(&inside));
    // The swap would move this container into the place of the drug, inside another container. It
    // is refused as a whole, so neither item may move.
    IItemImpl& lyingBox = Underfoot(eItemCategory::Sukima, eSukimaType::SpareSukima);
    const std::string line = Play(new CExchangeItemAction(player, &inside, &lyingBox, nullptr));
    EXPECT_NE(line.find(Utf8(u8"スキマの中にスキマは入らない")), std::string::npos) << line;
    EXPECT_EQ(inside.Location(), ItemLocation::Container);
    EXPECT_EQ(lyingBox.Location(), ItemLocation::Floor);
}

TEST_F(PutAndExchange, TheFloorItemSwappedIntoAContainerMeetsItsKindsReaction) {
    // The dungeon takes ownership and the raw pointer is kept to read the records. The cast is
    // valid because the object was made as exactly this type.
    auto* box = static_cast<RecordingSukima*>(Dungeon().Adopt(std::make_unique<RecordingSukima>()));
    // SetKind takes the kind first and the category second, the reverse of ItemWorld::Make.
    ASSERT_TRUE(box->SetKind(eSukimaType::SpareSukima, eItemCategory::Sukima));
    box->SetCapacity(3);
    player->Inventory().AddItem(box);
    IItemImpl& inside = ItemWorld::Make(eItemCategory::Drug, 2);
    // This direct insertion does not call OnItemInserted, which is why the list checked below
    // holds the swapped item alone.
    ASSERT_TRUE(box->TryInsert(&inside));
    IItemImpl& lying = Underfoot(eItemCategory::Drug, 3);
    Play(new CExchangeItemAction(player, &inside, &lying, box));
    EXPECT_EQ(lying.Location(), ItemLocation::Container);
    EXPECT_EQ(box->inserted, std::vector<IItemImpl*>{&lying});
    // The delay is compared exactly, so the action has to pass on 0.2f itself and not a value
    // computed close to it.
    EXPECT_EQ(box->delays, std::vector<float>{0.2f});
}

}  // namespace
