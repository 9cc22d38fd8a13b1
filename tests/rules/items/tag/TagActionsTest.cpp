// Tags through the player's own actions on the queue: a sheet used from the bag, a whole tag
// thrown, and a sheet stuck to the floor that acts on whoever steps there.
#include <gtest/gtest.h>

#include "TagFixture.h"
#include "actor/condition/ConditionController.h"
#include "landform/Landform.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "rules/action/item/PutTagAction.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/action/item/UseItemAction.h"
#include "script/enums/MapEnums.h"

namespace {

using T = eTagType;

// The attack clips of the throw pose.
constexpr int kThrowPose = 25;

// The player stands at (2, 1) facing east with the enemy two cells ahead, so a used sheet and a
// thrown tag both reach it along the row.
class TagActions : public TagTest {
protected:
    void SetUp() override {
        TagTest::SetUp();
        UseRealLandforms();
        enemy = Place(3, eActorCategory::Enemy, {4, 1});
        player->GetStatus().facing = eDirectionType::East;
    }
    // Puts the tag into the player's bag, where the actions expect an item they use, throw or
    // stick.
    CTagImpl& Carried(int kind, int sheets) {
        CTagImpl& tag = Tag(kind, sheets);
        player->Inventory().AddItem(&tag);
        return tag;
    }
    bool Exists(const IItemImpl* item) { return Dungeon().Owns(*item); }

    CActor* enemy = nullptr;
};

TEST_F(TagActions, AUsedSheetFreezesTheEnemyAheadAndOneSheetIsSpent) {
    CTagImpl& tag = Carried(T::FreezeTag, 3);
    ASSERT_TRUE(queue.Push(new CUseItemAction(player, &tag, nullptr, nullptr)));
    PlayQueue(0.05f);
    EXPECT_TRUE(enemy->HasCondition(eConditionType::Freeze));
    // One sheet freezes for 30, so the duration shows that only one of the three acted, and the
    // charges show that the other two stayed.
    EXPECT_EQ(Slot(*enemy, eConditionType::Freeze).duration, 30);
    EXPECT_EQ(tag.Charges(), 2);
}

TEST_F(TagActions, AThrownTagActsWithAllItsSheetsAndIsGone) {
    CTagImpl* tag = &Carried(T::FreezeTag, 7);
    ASSERT_TRUE(queue.Push(new CThrowAction(player, tag, eDirectionType::East, kThrowPose, nullptr)));
    PlayQueue(0.05f);
    // All seven sheets act in a single hit: 7 × 30 = 210.
    EXPECT_EQ(Slot(*enemy, eConditionType::Freeze).duration, 210);
    EXPECT_FALSE(Exists(tag));
}

TEST_F(TagActions, AStuckSheetWaitsOnTheFloorForWhoeverStepsThere) {
    CTagImpl& tag = Carried(T::DecelerateTag, 2);
    ASSERT_TRUE(queue.Push(new CPutTagAction(player, &tag, nullptr)));
    PlayQueue(0.05f);
    EXPECT_EQ(tag.Charges(), 1);
    // The sheet goes to the player's own cell, (2, 1), and becomes a landform there. Its kind is
    // compared with the landform enumeration, which is separate from the tag kinds.
    const CLandform* stuck = AsLandform(map->GetCell(2, 1)->GetOccupant(eGameObjType::Landform));
    ASSERT_NE(stuck, nullptr);
    EXPECT_EQ(stuck->GetKind(), eLandformType::DecelerateTag);
}

}  // namespace
