// The sword girl on a text-drawn room: her pull's reach by side and rank, the pull itself (the
// target beside her by the draw, the others on the first cells that fit in shuffled order, then her
// slash on the target) and the speed a Gorwen near her lends her.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/Drawing.h"
#include "rules/character/Fenwyck.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingBehaviorActions.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

// Checks the sword girl's pull and her upkeep speed with actors that are both on the map and in
// the world's actor list. The pull is run once by hand, to follow each landing cell, and once
// through the queue. The slash that follows it goes to a recording set of behavior actions, so it
// is judged by its user, target and method and not by damage. Random draws are queued just before
// the pull, after all actors have been placed.
class FenwyckTest : public CharacterTest {
protected:
    // Normal speed in her script is the level that the speed test expects her to fall back to. The
    // monk has five enemy records, for ranks 1 to 5.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "剣娘", hp = 200, atk = 10, def = 10 })";
        const std::string records = "{ " + record + ", " + record + ", " + record + ", " + record + ", " +
                                    record + ", " + record + " }";
        chunks[eActorType::Fenwyck] = "Status = { spd = eSpeedType.Normal, friend = " + record +
                                      ", enemy = " + records + ", boss = " + record + " }";
        const std::string monk = R"({ name = "僧", hp = 200 })";
        chunks[eActorType::Gorwen] =
            "Status = { enemy = { " + monk + ", " + monk + ", " + monk + ", " + monk + ", " + monk + " } }";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        InstallBehaviorActions(actions);
    }
    // The rank is written before the methods are set up, because the range of her pull is fixed
    // from it at that point. The actor also goes into world.actors as a plain pointer, so a test
    // that takes it off the map has to clear that list too.
    CActor* Counted(int type, int category, TaPoint cell, int rank = Rank::Rank01) {
        CActor* actor = Place(type, category, cell);
        actor->GetStatus().rank = static_cast<std::uint8_t>(rank);
        ActorImplOf(*actor)->SetupAttackMethods();
        world.actors.push_back(actor);
        return actor;
    }
    // Entry 0 is the slash and entry 1 the pull, and the cast relies on that order.
    static Drawing& Pull(CActor& fenwyck) {
        return static_cast<Drawing&>(*ActorImplOf(fenwyck)->GetMethods().at(1));
    }

    RecordingBehaviorActions actions;
};

TEST_F(FenwyckTest, HerPullReachesADiamondOnThePlayersSideUpToRank04AndTheRoomOtherwise) {
    const struct {
        int category;
        int rank;
        int rangeType;
        // On the player's side the diamond is 3 wide at ranks 1 and 3 and 5 at rank 4, and rank 5
        // changes to sight. An enemy or a boss has sight at ranks where a friend still has the
        // diamond.
        int range;
    } cases[] = {
        {Category::Friend, Rank::Rank01, RangeDiamond, 3}, {Category::Player, Rank::Rank03, RangeDiamond, 3},
        {Category::Friend, Rank::Rank04, RangeDiamond, 5}, {Category::Friend, Rank::Rank05, RangeInSight, 1},
        {Category::Enemy, Rank::Rank04, RangeInSight, 1},  {Category::Boss, Rank::Rank01, RangeInSight, 1},
    };
    int column = 1;
    for (const auto& c : cases) {
        CActor* fenwyck = Counted(eActorType::Fenwyck, c.category, {column++, 1}, c.rank);
        const auto& methods = ActorImplOf(*fenwyck)->GetMethods();
        ASSERT_EQ(methods.size(), 2u);
        EXPECT_EQ(methods[0]->GetKind(), 0) << "the slash";
        const Drawing& pull = Pull(*fenwyck);
        EXPECT_EQ(pull.GetKind(), Drawing::kKind);
        EXPECT_EQ(pull.useRate, 15);
        EXPECT_EQ(pull.rangeType, c.rangeType) << "category " << c.category << " rank " << c.rank;
        EXPECT_EQ(pull.range, c.range) << "category " << c.category << " rank " << c.rank;
        // The reach has to carry the same number as the range, whichever range type is in use.
        EXPECT_EQ(pull.reach, c.range) << "category " << c.category << " rank " << c.rank;
    }
}

TEST_F(FenwyckTest, ThePullLandsTheTargetBesideHerTheOthersOnTheFirstFreeCellsAndThenSheSlashes) {
    CActor* player = Counted(0, Category::Player, {8, 2});
    CActor* fenwyck = Counted(eActorType::Fenwyck, Category::Enemy, {4, 2});
    CActor* first = Counted(kOther, Category::Enemy, {1, 1});
    // Counted in after the other one, so its landing on the first offset shows that the order was
    // shuffled.
    CActor* second = Counted(kOther, Category::Enemy, {1, 3});
    // Draw 3 lands the player on the fourth neighbour (east); draw 1 swaps the two others.
    world.random.Queue({3, 1});
    Drawing& pull = Pull(*fenwyck);
    pull.Setup(fenwyck, player, nullptr);
    ASSERT_TRUE(pull.CanUse(fenwyck));
    ASSERT_TRUE(pull.Prepare());
    // With shown at zero the landings are checked right after Execute, without playing the queue.
    pull.shown = 0;
    pull.Execute();
    // She stands at (4, 2), so the neighbour to the east is (5, 2), three cells nearer than where
    // the player began.
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{5, 2}));
    EXPECT_EQ(second->GetCellPosition(), (TaPoint{4, 1})) << "the first offset, north";
    EXPECT_EQ(first->GetCellPosition(), (TaPoint{4, 3})) << "the second offset, south";
    EXPECT_TRUE(Logged(Utf8(u8"剣娘は誰彼かまわず引きよせた！")));
    ASSERT_EQ(actions.attacks.size(), 1u);
    EXPECT_EQ(actions.attacks[0].user, fenwyck);
    EXPECT_EQ(actions.attacks[0].target, player);
    // The recorded method is the first in her list, the slash, and its target is the player who
    // has just been pulled in.
    EXPECT_EQ(actions.attacks[0].method, ActorImplOf(*fenwyck)->GetMethods().front().get());
}

TEST_F(FenwyckTest, ShownThePullsComeWithThePresentation) {
    CActor* player = Counted(0, Category::Player, {8, 2});
    CActor* fenwyck = Counted(eActorType::Fenwyck, Category::Enemy, {4, 2});
    // One draw is enough here: it places the target, and there are no others to shuffle.
    world.random.Queue({3});
    ASSERT_TRUE(queue.Push(new CAttackAction(fenwyck, player, &Pull(*fenwyck))));
    PlayQueue(0.01f);
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{5, 2}));
    EXPECT_EQ(actions.attacks.size(), 1u);
}

TEST_F(FenwyckTest, AGorwenWithinHerReachQuickensHerByItsRankAndHerSide) {
    const struct {
        int category;
        int rank;
        int gorwenRank;
        int distance;
        // At rank 2 a Gorwen counts at distance 3 but not at 4, and at rank 3 still at 5. Rank 1
        // gains nothing even from a neighbour. The same pair gives a friend Quick2 and an enemy
        // Quick, and a low Gorwen rank can mean no gain at all.
        int speed;
    } cases[] = {
        {Category::Friend, Rank::Rank02, Rank::Rank05, 3, eSpeedType::Quick2},
        {Category::Enemy, Rank::Rank02, Rank::Rank05, 3, eSpeedType::Quick},
        {Category::Friend, Rank::Rank03, Rank::Rank02, 5, eSpeedType::Quick},
        {Category::Friend, Rank::Rank02, Rank::Rank05, 4, eSpeedType::Normal},
        {Category::Friend, Rank::Rank01, Rank::Rank05, 1, eSpeedType::Normal},
        {Category::Friend, Rank::Rank05, Rank::Rank01, 1, eSpeedType::Normal},
    };
    for (const auto& c : cases) {
        CActor* fenwyck = Counted(eActorType::Fenwyck, c.category, {1, 1}, c.rank);
        // Turns the distance into a cell, going to the next row after eight columns. The distances
        // used stay below 8, so distance 5 gives (6, 1), five cells east of her.
        CActor* gorwen = Counted(eActorType::Gorwen, Category::Enemy,
                                 {1 + c.distance % 8, 1 + c.distance / 8}, c.gorwenRank);
        ActorImplOf(*fenwyck)->OnUpkeep();
        EXPECT_EQ(fenwyck->GetStatus().speedType, c.speed)
            << "rank " << c.rank << ", Gorwen rank " << c.gorwenRank << " at " << c.distance;
        // The Gorwen stays on the map and in the actor list with no hit points. The next upkeep
        // must pass over it and take the speed back to normal.
        gorwen->SetHitpoint(0);
        ActorImplOf(*fenwyck)->OnUpkeep();
        EXPECT_EQ(fenwyck->GetStatus().speedType, eSpeedType::Normal) << "back when no Gorwen is near";
        map->RemoveObject(*fenwyck);
        map->RemoveObject(*gorwen);
        // Left in the list, the Gorwen of this pass could be counted in the next one.
        world.actors.clear();
    }
}

}  // namespace
