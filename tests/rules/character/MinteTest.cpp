// The wind character on text-drawn rooms: her double strike, who the gust can reach, where the blown
// actors land and which of them collide, and the items the gust shakes loose.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "item/model/ItemImpl.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Minte.h"
#include "rules/character/WindStorm.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// A long room, 1..14 × 1..3, and a corridor cell at (16, 2) west of a second room.
constexpr const char* kRooms =
    "%%%%%%%%%%%%%%%%%%%%%\n"
    "%..............%%...%\n"
    "%..............%....%\n"
    "%..............%%...%\n"
    "%%%%%%%%%%%%%%%%%%%%%\n";

// Plays whole gusts through the action queue and then reads where each actor stands, what it lost
// and what the backlog says. Wind places the attacker at a rank, Sturdy places targets with round
// hit points, and Blow pushes the attack built on her second method and runs the queue to its end.
// Reach and strike counts are asked of the methods directly, without the queue. Distances in the
// tests depend on the long room ending at column 14, with a wall at column 15.
class MinteTest : public CharacterTest {
protected:
    // Adds her status record to the chunks of the base fixture, so the other actor types keep
    // theirs. The enemy entry is a list of records, while friend and boss are single ones.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Minte] = R"(Status = {
            friend = { name = "風使い", hp = 40 }, enemy = { { name = "風使い", hp = 40 } },
            boss = { name = "風使い", hp = 40 } })";
        return chunks;
    }
    // The base fixture goes first, since the layout and the installed actions build on it. The
    // behaviour actions get the fixture's own member, which has to be installed before a gust is
    // played.
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kRooms, {MakeRoom(eRoomType::Normal, 1, 1, 14, 3), MakeRoom(eRoomType::Normal, 17, 1, 19, 3)});
        InstallBehaviorActions(actions);
        InstallParallelItemActions();
    }
    CActor* Wind(int category, TaPoint cell, int rank) {
        return PlaceRanked(eActorType::Minte, category, cell, rank);
    }
    // With 100 hit points, one collision costing ten reads as 90 and leaves the target alive.
    CActor* Sturdy(int category, TaPoint cell) {
        CActor* actor = Place(3, category, cell);
        actor->GetStatus().hitPoints = actor->GetStatus().maxHitPoints = 100;
        return actor;
    }
    // Method 1 is the gust and method 0 the strike; the cast does not check this.
    WindStorm& Storm(CActor& minte) {
        return static_cast<WindStorm&>(*ActorImplOf(minte)->GetMethods().at(1));
    }
    // A failed push ends only this helper, not the calling test, so the checks after it would then
    // report unmoved actors.
    void Blow(CActor& minte, IGameObj& target) {
        ASSERT_TRUE(queue.Push(new CAttackAction(&minte, &target, &Storm(minte))));
        PlayQueue(0.01f);
    }

    // Bound to the queue of the base fixture, which exists by then because base classes are
    // constructed before members.
    QueuedActions actions{queue};
};

// The rate is 0 for ranks 0 and 1 and 20 for ranks 2 and 4. Each rated actor takes the next column
// of row 1, so no two share a cell.
TEST_F(MinteTest, TheGustIsRatedFromRank03AndReachesOnlyFromARoomWithinFiveCells) {
    int x = 1;
    for (const auto& [rank, rate] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 20}, {4, 20}}) {
        CActor* minte = Wind(Category::Enemy, {x++, 1}, rank);
        EXPECT_EQ(Storm(*minte).useRate, rate) << "rank " << rank;
    }
    // From (1, 2) the target at (6, 2) is exactly five cells off and accepted, while (7, 2) is six
    // and refused.
    CActor* inRoom = Wind(Category::Enemy, {1, 2}, 2);
    EXPECT_TRUE(Storm(*inRoom).CanTarget(inRoom, Sturdy(Category::Player, {6, 2})));
    EXPECT_FALSE(Storm(*inRoom).CanTarget(inRoom, Sturdy(Category::Friend, {7, 2}))) << "six cells away";
    EXPECT_FALSE(Storm(*inRoom).CanTarget(inRoom, nullptr));
    // The target at (17, 2) is the very next cell, so distance cannot be the reason for the
    // refusal; standing in the corridor is.
    CActor* inCorridor = Wind(Category::Enemy, {16, 2}, 2);
    EXPECT_FALSE(Storm(*inCorridor).CanTarget(inCorridor, Sturdy(Category::Friend, {17, 2})));
}

// Setup has to come before Prepare, as Prepare adjusts the strike count that Setup leaves behind.
TEST_F(MinteTest, AnEnemyStrikesTwiceAndAPartnerDoublesItsOrbStrikes) {
    CActor* enemy = Wind(Category::Enemy, {1, 1}, 0);
    CActor* partner = Wind(Category::Friend, {1, 3}, 0);
    CActor* target = Sturdy(Category::Player, {2, 2});
    auto& enemyStrike = static_cast<CStrikeAttack&>(*ActorImplOf(*enemy)->GetMethods().at(0));
    enemyStrike.Setup(enemy, target, nullptr);
    // Three is planted between the two calls so that the result tells the rules apart: doubling
    // would give 6 and leaving it alone 3, but an enemy gets a fixed 2.
    enemyStrike.strikes = 3;
    enemyStrike.Prepare();
    EXPECT_EQ(enemyStrike.strikes, 2);
    auto& partnerStrike = static_cast<CStrikeAttack&>(*ActorImplOf(*partner)->GetMethods().at(0));
    partnerStrike.Setup(partner, target, nullptr);
    // Read before Prepare, because the partner's count is doubled in place; one strike would
    // become two.
    const int fromOrbs = partnerStrike.strikes;
    partnerStrike.Prepare();
    EXPECT_EQ(partnerStrike.strikes, 2 * fromOrbs);
}

// Column 15 is wall, so the player at (14, 2) has nowhere to go and pays for it: 100 - 10 = 90.
// The line about being blown away appears even though the cell does not change.
TEST_F(MinteTest, ATargetWithAWallBehindItStaysAndLosesTen) {
    CActor* minte = Wind(Category::Enemy, {10, 2}, 2);
    CActor* player = Sturdy(Category::Player, {14, 2});
    Blow(*minte, *player);
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{14, 2}));
    EXPECT_EQ(player->GetStatus().hitPoints, 90);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"暴風で吹き飛ばされた！")), 1);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"10のダメージをうけた")), 1);
}

// The farthest actor lands first and the others stop against it: the third goes from 4 to 12, the
// second from 3 to 11 and the first from 2 to 10. Only those stopped by another actor lose ten,
// since (13, 2) beyond the third is open floor.
TEST_F(MinteTest, ARank03GustStopsElevenCellsOutAndPilesTheLineUpInFrontOfTheFarthest) {
    CActor* minte = Wind(Category::Enemy, {1, 2}, 2);
    CActor* first = Sturdy(Category::Player, {2, 2});
    CActor* second = Sturdy(Category::Friend, {3, 2});
    CActor* third = Sturdy(Category::Friend, {4, 2});
    Blow(*minte, *first);
    // Her own column 1 plus eleven gives column 12.
    EXPECT_EQ(Storm(*minte).GetEndCell(), (TaPoint{12, 2})) << "twelve cells, her own included";
    EXPECT_EQ(third->GetCellPosition(), (TaPoint{12, 2}));
    EXPECT_EQ(second->GetCellPosition(), (TaPoint{11, 2}));
    EXPECT_EQ(first->GetCellPosition(), (TaPoint{10, 2}));
    EXPECT_EQ(third->GetStatus().hitPoints, 100) << "open floor beyond the end";
    EXPECT_EQ(second->GetStatus().hitPoints, 90);
    EXPECT_EQ(first->GetStatus().hitPoints, 90);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"暴風で吹き飛ばされた！")), 3);
}

// The bearer stays at column 5, so the player is blown only from column 2 to column 4, the last
// free cell before it, and loses ten for the collision.
TEST_F(MinteTest, AHeavyShieldHoldsItsBearerAndTheOthersLandInFrontOfIt) {
    CActor* minte = Wind(Category::Enemy, {1, 2}, 2);
    CActor* near = Sturdy(Category::Player, {2, 2});
    CActor* heavy = Sturdy(Category::Friend, {5, 2});
    // The shield must be worn before it is sealed, because the next line reaches it through the
    // equipped slot.
    heavy->EquipShield(&Give(*heavy, eItemCategory::Shield), true);
    heavy->Shield()->AppendSeal(eOrbType::Heavy);
    Blow(*minte, *near);
    EXPECT_EQ(heavy->GetCellPosition(), (TaPoint{5, 2}));
    EXPECT_EQ(near->GetCellPosition(), (TaPoint{4, 2}));
    EXPECT_EQ(near->GetStatus().hitPoints, 90) << "it lands against the heavy one";
}

}  // namespace

namespace {

// Both passes put the target against the wall at column 14, so it is shaken without being moved.
// The first pass uses row 1 and the second row 3, which keeps the actors and dropped items of one
// out of the other.
TEST_F(MinteTest, TheGustShakesCarriedItemsLooseUnlessTwoLostResOrbsGuardThem) {
    for (const int guards : {0, 2}) {
        CActor* minte = Wind(Category::Enemy, {10, 1 + guards}, 4);
        CActor* player = Sturdy(Category::Player, {14, 1 + guards});
        Give(*player, eItemCategory::Weapon);
        Give(*player, eItemCategory::Weapon);
        // Both LostRes seals go on one worn amulet, so what counts is the number of seals, not of
        // items.
        if (guards > 0) {
            player->EquipAmulet(&Give(*player, eItemCategory::Amulet), true);
            player->Amulet()->AppendSeal(eOrbType::LostRes);
            player->Amulet()->AppendSeal(eOrbType::LostRes);
        }
        // The scatter's roll of 1, the shuffle, then a count of two.
        world.random.Queue({0, 0, 0, 0, 0, 0});
        Blow(*minte, *player);
        std::vector<IItemImpl*> carried;
        player->CollectInventoryByCategory(carried, 1023);
        EXPECT_EQ(carried.size(), guards > 0 ? 2u : 0u) << guards << " LostRes orbs";
        // The player did not move, so the end of the gust is the player's own cell, (14, 1).
        if (guards == 0) {
            EXPECT_NE(map->GetCell(14, 1)->GetOccupant(eGameObjType::Item), nullptr) << "dropped at the end";
        }
    }
}

}  // namespace

namespace {

// Both weapons leave the bag, but only one reaches the floor: the draw of 0 breaks one and the
// draw of 50 lets the other hold. Two lost are thus one broken and one dropped.
TEST_F(MinteTest, AFragileItemThatBreaksIsGoneAndNotAlsoDropped) {
    CActor* minte = Wind(Category::Enemy, {10, 2}, 4);
    CActor* player = Sturdy(Category::Player, {14, 2});
    Give(*player, eItemCategory::Weapon).AppendSeal(eOrbType::Fragile);
    Give(*player, eItemCategory::Weapon).AppendSeal(eOrbType::Fragile);
    // The scatter's roll, the shuffle, a count of two, then the last item breaks and the first holds.
    world.random.Queue({0, 0, 0, 0, 50});
    Blow(*minte, *player);
    std::vector<IItemImpl*> carried;
    player->CollectInventoryByCategory(carried, 1023);
    EXPECT_TRUE(carried.empty());
    // Counts the items of the whole object list instead of looking at one cell, so a broken weapon
    // that was dropped as well would be noticed wherever it landed.
    int lying = 0;
    for ([[maybe_unused]] IGameObj* item : objects->GetObjects(eGameObjType::Item)) {
        ++lying;
    }
    EXPECT_EQ(lying, 1) << "only the whole one lies on the floor";
}

}  // namespace
