// Filling a gap container from the bag and emptying it again, as the player sees it.
#include <gtest/gtest.h>

#include "ItemActionFixture.h"
#include "rules/action/item/SukimaActions.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

namespace {

class SukimaActions : public ItemActionTest {
protected:
    // The container lies in the player's bag and takes up one of its places, which matters where
    // the bag's free room is counted.
    CSukimaImpl& Spare(int capacity) {
        auto& box = static_cast<CSukimaImpl&>(Carried(eItemCategory::Sukima, eSukimaType::SpareSukima));
        box.SetCapacity(capacity);
        return box;
    }
    std::vector<IItemImpl*> Drugs(int count) {
        std::vector<IItemImpl*> drugs;
        for (int i = 0; i < count; ++i) {
            drugs.push_back(&Carried(eItemCategory::Drug, 2));
        }
        return drugs;
    }
    // Reads the lines on the screen, newest first, and answers an empty string when there are
    // none.
    std::string Newest() {
        const std::vector<std::string> lines = ScreenLines();
        return lines.empty() ? std::string() : lines.front();
    }
};

TEST_F(SukimaActions, TwoItemsGoIntoASpareContainerAndComingOutCostsItTwoPlaces) {
    CSukimaImpl& box = Spare(5);
    const std::vector<IItemImpl*> drugs = Drugs(2);
    ASSERT_TRUE(queue.Push(new CSukimaInsertAction(player, drugs, &box, nullptr)));
    EXPECT_EQ(box.Count(), 0) << "the items move when the picture reaches them";
    PlayQueue(0.05f);
    EXPECT_EQ(box.Count(), 2);
    EXPECT_EQ(drugs[0]->Location(), ItemLocation::Container);
    EXPECT_NE(Newest().find(Utf8(u8"2個のアイテムを")), std::string::npos) << Newest();

    // The same list now names the items to take out, since they are the ones lying in the
    // container.
    ASSERT_TRUE(queue.Push(new CSukimaRetrieveAction(player, drugs, &box)));
    PlayQueue(0.05f);
    EXPECT_EQ(box.Count(), 0);
    // Filling left the 5 places as they were; taking out two items costs one place each, so 5 - 2
    // = 3.
    EXPECT_EQ(box.Capacity(), 3);
    EXPECT_EQ(drugs[1]->Location(), ItemLocation::Bag);
    EXPECT_NE(Newest().find(Utf8(u8"から2個のアイテムを取りだした")), std::string::npos) << Newest();
}

TEST_F(SukimaActions, OnlyTheFreePlacesAreFilledAndAContainerNeverGoesIntoAnother) {
    CSukimaImpl& box = Spare(3);
    // One of the three places is taken before the action starts. Of the five drugs only two go in,
    // giving 1 + 2 = 3, and the others are passed over without the whole action being refused.
    ASSERT_TRUE(box.TryInsert(&Carried(eItemCategory::Drug, 3)));
    ASSERT_TRUE(queue.Push(new CSukimaInsertAction(player, Drugs(5), &box, nullptr)));
    PlayQueue(0.05f);
    EXPECT_EQ(box.Count(), 3) << "five offered, two free places";

    CSukimaImpl& outer = Spare(3);
    CSukimaImpl& inner = Spare(2);
    // Both containers lie in the bag and the outer one is empty, so lack of room cannot be the
    // reason for the refusal.
    ASSERT_TRUE(queue.Push(new CSukimaInsertAction(player, &inner, &outer, nullptr)));
    PlayQueue(0.05f);
    EXPECT_EQ(outer.Count(), 0);
    EXPECT_NE(Newest().find(Utf8(u8"スキマの中にスキマは入らない")), std::string::npos) << Newest();

    // The container is still empty, which leaves the curse as the only thing that can keep the
    // drug out.
    outer.SetFlags(ItemFlag::Cursed);
    ASSERT_TRUE(queue.Push(new CSukimaInsertAction(player, Drugs(1), &outer, nullptr)));
    PlayQueue(0.05f);
    EXPECT_EQ(outer.Count(), 0);
    EXPECT_NE(Newest().find(Utf8(u8"呪われていてアイテムが入らない")), std::string::npos) << Newest();
}

TEST_F(SukimaActions, AFullBagTakesOnlyAsManyAsFitAndAFrozenContainerStaysShut) {
    CSukimaImpl& box = Spare(5);
    std::vector<IItemImpl*> inside;
    for (int i = 0; i < 3; ++i) {
        inside.push_back(&ItemWorld::Make(eItemCategory::Drug, 2));
        ASSERT_TRUE(box.TryInsert(inside.back()));
    }
    // Fills the bag up to one free place. With n items held, capacity - n - 1 are added, which
    // makes capacity - 1 whatever n was.
    Drugs(static_cast<int>(CInventory::kCapacity - player->Inventory().Items().size()) - 1);
    ASSERT_TRUE(queue.Push(new CSukimaRetrieveAction(player, inside, &box)));
    PlayQueue(0.05f);
    // Only one of the three items fits into the bag, so 3 - 1 = 2 stay behind.
    EXPECT_EQ(box.Count(), 2) << "one free place in the bag";
    EXPECT_TRUE(player->Inventory().IsFull());

    box.SetFlags(ItemFlag::Frozen);
    // The bag has just become full. Freeing a place makes sure that the coming refusal is due to
    // the frost and not to lack of room.
    player->Inventory().Remove(player->Inventory().Items().front());
    ASSERT_TRUE(queue.Push(new CSukimaRetrieveAction(player, inside[1], &box)));
    PlayQueue(0.05f);
    EXPECT_EQ(box.Count(), 2);
    EXPECT_NE(Newest().find(Utf8(u8"凍っていて取りだせない")), std::string::npos) << Newest();
}

}  // namespace
