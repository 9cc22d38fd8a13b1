// The gap opener on a text-drawn room: how many of the player's items her gap takes by rank and
// the deeper floor they wait for, the last floor where they scatter instead, and what keeps the
// player's things.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "rules/action/AttackAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/character/StealItem.h"
#include "rules/character/Vantine.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// The floor the run is on and the route's last one.
class RouteFloors final : public ITrapWorld {
public:
    // These two answers decide what becomes of swallowed items: they wait for a deeper floor, or
    // scatter at once when the current floor is the last.
    int FloorNumber() const override { return current; }
    int LastFloorNumber() const override { return last; }
    // From floor 1 the deepest wait, that of Rank05, is for floor 4, still above the last floor 5.
    // By default, then, everything taken goes to the pending list.
    int current = 1;
    int last = 5;
};

// The player stands at (3, 2), right beside the cell where each opener is placed.
class VantineTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "隙", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Vantine] = StatusOfFriendAndEnemy(record);
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        SetTrapWorld(&floors);
        // Actions pushed by falling items join the test's own queue in parallel, so PlayQueue also
        // plays them to the end.
        drops = std::make_unique<ScopedItemActionServices>(ItemActionServices{
            [this](CAction* action) { return queue.PushParallel(action); }, nullptr, nullptr});
        player = Place(0, Category::Player, {3, 2});
    }
    // `floors` is a member, so the installed pointer is cleared before it dies. The item manager
    // is reached through a global accessor; pending items are dropped so that they do not count in
    // the next test.
    void TearDown() override {
        drops.reset();
        SetTrapWorld(nullptr);
        queue.Clear();
        GetDungeonItemManager()->DropPending();
        CharacterTest::TearDown();
    }
    // The rank is set after placing, so the methods are rebuilt to make the gap follow it.
    CActor* Opener(int rank) {
        CActor* vantine = Place(eActorType::Vantine, Category::Enemy, {2, 2});
        vantine->GetStatus().rank = static_cast<std::uint8_t>(rank);
        ActorImplOf(*vantine)->SetupAttackMethods();
        return vantine;
    }
    // Runs the gap as a whole attack action through the queue. A failed assertion here ends only
    // this helper, not the test that called it.
    void Open(CActor& vantine) {
        CAttackMethod& gap = *ActorImplOf(vantine)->GetMethods().at(1);
        ASSERT_EQ(gap.GetKind(), StealItem::kKind);
        ASSERT_TRUE(queue.Push(new CAttackAction(&vantine, player, &gap)));
        PlayQueue(0.01f);
    }
    // The food is not equipped, so all of it is open to the gap.
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            Give(*player, eItemCategory::Food);
        }
    }

    RouteFloors floors;
    std::unique_ptr<ScopedItemActionServices> drops;
    CActor* player = nullptr;
};

TEST_F(VantineTest, HerGapTakesOneItemUpToRank03TwoAtRank04AndThreeAtRank05ForTheFloorsBelow) {
    // The floor the items wait for is the current floor 1 plus the number taken: 1 + 1 = 2, 1 + 2
    // = 3 and 1 + 3 = 4.
    const struct {
        int rank;
        int taken;
        int floor;
    } cases[] = {{eActorRank::Rank01, 1, 2},
                 {eActorRank::Rank03, 1, 2},
                 {eActorRank::Rank04, 2, 3},
                 {eActorRank::Rank05, 3, 4}};
    for (const auto& c : cases) {
        // Each case starts again from five foods, so Rank05 must leave 5 - 3 = 2.
        player->Inventory().Clear();
        Fill(5);
        CActor* vantine = Opener(c.rank);
        Open(*vantine);
        EXPECT_EQ(player->Inventory().Items().size(), 5u - c.taken) << "rank " << c.rank;
        EXPECT_EQ(GetDungeonItemManager()->PendingCount(), static_cast<std::size_t>(c.taken));
        std::vector<IItemImpl*> due;
        // Asking one floor too early must give nothing and leave the items pending. The second
        // call then takes them all, which also brings the pending count back to zero for the next
        // case.
        GetDungeonItemManager()->TakePending(due, c.floor - 1);
        EXPECT_TRUE(due.empty()) << "nothing falls out above the floor " << c.floor;
        GetDungeonItemManager()->TakePending(due, c.floor);
        EXPECT_EQ(due.size(), static_cast<std::size_t>(c.taken));
        map->RemoveObject(*vantine);
    }
    // One line for each item over the four cases: 1 + 1 + 2 + 3 = 7.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"がスキマに吸い込まれた！")), 7);
}

TEST_F(VantineTest, OnTheLastFloorTheSwallowedItemsScatterOverThisFloor) {
    // Makes the current floor equal to the last, so there is no deeper floor for the items to wait
    // on.
    floors.current = 5;
    Fill(3);
    CActor* vantine = Opener(eActorRank::Rank05);
    Open(*vantine);
    EXPECT_EQ(player->Inventory().Items().size(), 0u);
    EXPECT_EQ(GetDungeonItemManager()->PendingCount(), 0u);
    EXPECT_EQ(objects->GetObjects(eGameObjType::Item).Count(), 3) << "the food lies on this floor";
    EXPECT_EQ(CountBacklogLines(Utf8(u8"がスキマに吸い込まれた！")), 3);
}

TEST_F(VantineTest, EquippedItemsAndAGuardStealShieldKeepThePlayersThingsUnlessItHasMochel) {
    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    player->EquipShield(&shield, true);
    // One opener is used for all three rounds, so only the player's things and conditions change
    // between them.
    CActor* vantine = Opener(eActorRank::Rank04);
    Open(*vantine);
    EXPECT_TRUE(Logged(Utf8(u8"吸い込めるアイテムがなかった！")));

    // The seal comes together with a food that could be taken. With the worn shield alone the gap
    // would again find nothing and the seal would not be tested.
    SetSeals(shield, {eOrbType::GuardSteal});
    Fill(1);
    Open(*vantine);
    EXPECT_TRUE(Logged(Utf8(u8"防犯印の効果でアイテムを吸われなかった！")));
    EXPECT_EQ(player->Inventory().Items().size(), 2u);

    // Under Mochel the seal no longer helps: the food goes, and the worn shield is the one item
    // left.
    ASSERT_TRUE(player->GetConditions().SetCondition(eConditionType::Mochel, -1));
    Open(*vantine);
    EXPECT_EQ(player->Inventory().Items().size(), 1u);
    EXPECT_EQ(GetDungeonItemManager()->PendingCount(), 1u);
}

}  // namespace
