/*
 * Checks knock-back flights by building CBlowOutAction objects over actors and items in a small
 * walled room. Some tests run Execute() directly and read the chosen targets and their delays; the
 * others push the action on the fixture's queue, play it with PlayQueue and then look at cells,
 * hit points and items left on the floor. Flights go east along a row of twelve cells, so the
 * landing cell follows from the wall at column 13 or from whoever stands in the way.
 */
#include <gtest/gtest.h>

#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/knockback/BlowOutAction.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/BattleFixtures.h"

namespace {

using Category = eActorCategory;
using O = eOrbType;
using F = BlowOutTarget;

// Room 1..12 × 1..3.
constexpr const char* kRoom =
    "%%%%%%%%%%%%%%\n"
    "%............%\n"
    "%............%\n"
    "%............%\n"
    "%%%%%%%%%%%%%%\n";

constexpr float kFrame = 0.01f;

class BlowOut : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 12, 3)});
    }
    // The queue is emptied while the base fixture is still up, because the actions were given raw
    // pointers to actors placed on its map.
    void TearDown() override {
        queue.Clear();
        BattleTest::TearDown();
    }
    // An actor with 999 hit points, enough to outlast a collision, so that a reading below 999
    // means it was hurt. The maximum is raised and recalculated first, so that 999 fits under it
    // when the hit points are set.
    CActor* Sturdy(TaPoint cell) {
        CActor* actor = Place(3, Category::Enemy, cell);
        actor->SetBaseMaxHitpoint(999);
        actor->RecalcMaxHitpoint();
        actor->SetHitpoint(999);
        return actor;
    }
};

// The last constructor argument forces the flight. With a WeightUp amulet and no force the target
// list is already empty after construction, and Execute() reports false; the same pair with force
// gives one target.
TEST_F(BlowOut, AHeavyActorStandsFirmUnlessTheKnockBackIsForced) {
    CActor* player = Place(0, Category::Player, {2, 2});
    CActor* enemy = Sturdy({3, 2});
    enemy->EquipAmulet(&GiveAmulet(*enemy, {O::WeightUp}), true);
    CBlowOutAction strike(player, enemy, eDirectionType::East, false);
    EXPECT_TRUE(strike.GetTargets().empty());
    EXPECT_FALSE(strike.Execute());
    CBlowOutAction tag(player, enemy, eDirectionType::East, true);
    EXPECT_EQ(tag.GetTargets().size(), 1U);
}

// From column 9 the actor flies to column 12 when nothing stops it, since column 13 is wall. With
// a stopper on column 12 it ends on 11, and both lose hit points even though that row has
// wallDamage off.
TEST_F(BlowOut, AWallHurtsOnlyWithWallDamageAndAnActorAlwaysHurtsBoth) {
    CActor* player = Place(0, Category::Player, {2, 2});
    const struct {
        bool wallDamage;
        bool intoActor;
        bool blownHurt;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message()
                     << "wall damage " << row.wallDamage << " into an actor " << row.intoActor);
        CActor* blown = Sturdy({9, 2});
        CActor* stopper = row.intoActor ? Sturdy({12, 2}) : nullptr;
        auto* action = new CBlowOutAction(player, blown, eDirectionType::East, true);
        action->wallDamage = row.wallDamage;
        ASSERT_TRUE(queue.Push(action));
        PlayQueue(kFrame);
        EXPECT_EQ(blown->GetCellPosition(), (TaPoint{row.intoActor ? 11 : 12, 2}));
        EXPECT_EQ(blown->GetStatus().hitPoints < 999, row.blownHurt);
        if (stopper != nullptr) {
            EXPECT_LT(stopper->GetStatus().hitPoints, 999);
            // Both actors leave the map after each row, so that the next row finds columns 9 to 12
            // free again.
            map->RemoveObject(*stopper);
        }
        map->RemoveObject(*blown);
    }
}

// The blast is centred on {6, 1}, and the targets are handed over out of order on purpose. Three
// lie east at distances 1, 2 and 3 and must start one after another; the one to the west has
// nobody before it in its direction, so its delay is 0 as well.
TEST_F(BlowOut, OneDirectionFliesNearestFirstAndOppositeDirectionsTogether) {
    CActor* player = Place(0, Category::Player, {6, 2});
    CActor* near = Sturdy({7, 1});
    CActor* middle = Sturdy({8, 1});
    CActor* far = Sturdy({9, 1});
    CActor* behind = Sturdy({5, 1});
    CBlowOutAction blast(player, TaPoint{6, 1}, {far, near, behind, middle}, true);
    ASSERT_TRUE(blast.Execute());
    const auto delayOf = [&](const CActor* actor) {
        for (const BlowOutTarget& target : blast.GetTargets()) {
            if (target.object == actor) {
                return target.delay;
            }
        }
        // No real delay is negative here, so -1 makes a missing target fail the comparisons with 0
        // below.
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(delayOf(near), 0);
    EXPECT_GT(delayOf(middle), delayOf(near));
    EXPECT_GT(delayOf(far), delayOf(middle));
    EXPECT_FLOAT_EQ(delayOf(behind), 0) << "the other way flies at the same time";
}

// The item starts on column 3 and stops on 7, the last cell before the actor on 8. Wall damage is
// switched on to show that even then the actor it runs into keeps all 999 hit points.
TEST_F(BlowOut, AnItemFliesAndStopsButTakesAndDealsNoDamage) {
    CActor* player = Place(0, Category::Player, {2, 2});
    CActor* stopper = Sturdy({8, 2});
    IItemImpl* food = GetDungeonItemManager()->CreateItem(eItemCategory::Food, 0);
    IGameObj* lying = map->PlaceItem({3, 2}, food, 0);
    ASSERT_NE(lying, nullptr);
    auto* action = new CBlowOutAction(player, lying, eDirectionType::East, true);
    action->wallDamage = true;
    ASSERT_TRUE(queue.Push(action));
    PlayQueue(kFrame);
    EXPECT_EQ(lying->GetCellPosition(), (TaPoint{7, 2}));
    EXPECT_EQ(stopper->GetStatus().hitPoints, 999);
}

TEST_F(BlowOut, AHurtPlayerLosesOneSealOfItsEquipmentAsAnOrbWhenTheKnockBackKnocksSealsOff) {
    ItemActionServices services;
    // Follow-up actions go to the fixture's own queue, so PlayQueue plays them together with the
    // flight.
    services.pushParallel = [this](CAction* action) { return queue.PushParallel(action); };
    ScopedItemActionServices installed(services);
    CActor* player = Place(0, Category::Player, {9, 2});
    player->SetBaseMaxHitpoint(999);
    player->RecalcMaxHitpoint();
    player->SetHitpoint(999);
    IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
    SetSeals(weapon, {O::Heal});
    player->EquipWeapon(&weapon, true);
    // Counts only Heal orbs lying on the map, the kind of the one seal put on the weapon.
    const auto orbsLying = [this] {
        int count = 0;
        for (IGameObj* object : objects->GetObjects(eGameObjType::Item)) {
            const IItemImpl* content = static_cast<CItem*>(object)->Content();
            count +=
                content != nullptr && content->Category() == eItemCategory::Orb && content->Kind() == O::Heal;
        }
        return count;
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "with a seal" : "with none left");
        // The first flight ends against the east wall, so the player goes back to column 9 to have
        // room for the second. That round finds no seal left, and the orb count must stay at 1.
        map->PlaceObject(9, 2, *player);
        auto* action = new CBlowOutAction(nullptr, player, eDirectionType::East, true);
        action->wallDamage = true;
        action->knockOffSeal = true;
        ASSERT_TRUE(queue.Push(action));
        PlayQueue(kFrame);
        EXPECT_LT(player->GetStatus().hitPoints, 999);
        EXPECT_TRUE(weapon.Seals().empty());
        EXPECT_EQ(orbsLying(), 1);
    }
}

// With the rooms removed and the map dim, the player at {1, 1} does not see the enemy. Push() then
// returns false because nothing is left to play, yet the enemy has already landed at the wall
// without a single queue update.
TEST_F(BlowOut, UnseenFlightsLandAtOnce) {
    Place(0, Category::Player, {1, 1});
    map->SetDimness(true);
    map->ReplaceRooms({});
    CActor* enemy = Sturdy({6, 3});
    EXPECT_FALSE(queue.Push(new CBlowOutAction(nullptr, enemy, eDirectionType::East, true)));
    EXPECT_EQ(enemy->GetCellPosition(), (TaPoint{12, 3}));
}

}  // namespace
