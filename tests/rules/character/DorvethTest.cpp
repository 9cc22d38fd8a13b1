// The timekeeper on text-drawn rooms: her methods by category and rank, whom she may appear behind
// and the strike that follows, and the knives that fall turns after an enemy throws them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "map/DirectionType.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Dorveth.h"
#include "rules/character/KnifeDrop.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingTurnOrder.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using D = eDirectionType::Value;

// Knives thrown by an enemy are not waited for: a recording turn order keeps what would happen
// later, and the test runs it by hand.
class DorvethTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Dorveth] = R"(Status = {
            friend = { name = "番人", hp = 40 }, enemy = { { name = "番人", hp = 40 } },
            boss = { name = "番人", hp = 40 } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        InstallBehaviorActions(actions);
        order = std::make_unique<RecordingTurnOrder>();
    }
    // Goes in the reverse order of SetUp. Actions still queued are dropped while the turn order
    // exists, and the base fixture takes down the world last.
    void TearDown() override {
        queue.Clear();
        order.reset();
        CharacterTest::TearDown();
    }
    CActor* Keeper(int category, TaPoint cell, int rank) {
        return PlaceRanked(eActorType::Dorveth, category, cell, rank);
    }
    // Starts at 999 hit points so that heavy knives do not kill him and the exact loss can be read
    // off, as in 999 − 80 = 919.
    CActor* Sturdy(int category, TaPoint cell, int facing = D::South) {
        CActor* actor = Place(category == Category::Player ? 0 : 3, category, cell);
        actor->SetBaseMaxHitpoint(999);
        actor->RecalcMaxHitpoint();
        actor->SetHitpoint(999);
        actor->GetStatus().facing = static_cast<std::uint8_t>(facing);
        return actor;
    }
    // Entry 0 has kind 0, entry 1 is the teleport (101) and entry 2 the knives (102). Entry 2 is
    // missing for an enemy of low rank, and at() then throws.
    static CAttackMethod& Method(CActor& actor, std::size_t n) {
        return *ActorImplOf(actor)->GetMethods().at(n);
    }
    void Use(CActor& user, CAttackMethod& method, CActor& target) {
        ASSERT_TRUE(queue.Push(new CAttackAction(&user, &target, &method)));
        PlayQueue(0.01f);
    }

    QueuedActions actions{queue};
    std::unique_ptr<RecordingTurnOrder> order;
};

TEST_F(DorvethTest, HerMethodsAndTheTeleportsReachFollowCategoryAndRank) {
    // Ranks are plain numbers from 0. An enemy has the knives from 2 on, a friend or non-player
    // already at 0. The reach is 5 at 0 and 1, then 10 and 15, and at 4 it has no limit, so the
    // range of 1 there does not bound it.
    const struct {
        int category;
        int rank;
        std::vector<int> kinds;
        int rangeType;
        int range;
    } rows[] = {
        {Category::Enemy, 0, {0, 101}, RangeDiamond, 5},
        {Category::Boss, 1, {0, 101}, RangeDiamond, 5},
        {Category::Enemy, 2, {0, 101, 102}, RangeDiamond, 10},
        {Category::Enemy, 3, {0, 101, 102}, RangeDiamond, 15},
        {Category::Enemy, 4, {0, 101, 102}, RangeAnywhere, 1},
        {Category::Friend, 0, {0, 101, 102}, RangeDiamond, 5},
        {Category::NonPlayer, 0, {0, 101, 102}, RangeDiamond, 5},
    };
    int x = 1;
    for (const auto& row : rows) {
        CActor* dorveth = Keeper(row.category, {x++, 1}, row.rank);
        std::vector<int> kinds;
        for (const auto& method : ActorImplOf(*dorveth)->GetMethods()) {
            kinds.push_back(method->GetKind());
        }
        // Compares the whole list, so an extra, missing or reordered method fails here.
        EXPECT_EQ(kinds, row.kinds) << "category " << row.category << ", rank " << row.rank;
        EXPECT_EQ(Method(*dorveth, 1).rangeType, row.rangeType) << "rank " << row.rank;
        EXPECT_EQ(Method(*dorveth, 1).range, row.range) << "rank " << row.rank;
    }
}

TEST_F(DorvethTest, SheAppearsBehindATargetOnlyBesideAnAllyAndWithRoomAtItsBack) {
    CActor* dorveth = Keeper(Category::Enemy, {2, 2}, 0);
    CActor* player = Sturdy(Category::Player, {5, 2}, D::West);
    CAttackMethod& teleport = Method(*dorveth, 1);
    EXPECT_FALSE(teleport.CanTarget(dorveth, player)) << "no other enemy beside the player";
    // The enemy at (5, 1) touches the player at (5, 2), and with him there the same target becomes
    // valid. The player faces west, so the cell at his back is (6, 2), which is free.
    Sturdy(Category::Enemy, {5, 1});
    EXPECT_TRUE(teleport.CanTarget(dorveth, player));
    // Facing south, he has (5, 1) at his back, where the other enemy stands, so there is no cell
    // for her to appear in.
    player->GetStatus().facing = D::South;
    EXPECT_FALSE(teleport.CanTarget(dorveth, player)) << "a wall at the player's back";
    player->GetStatus().facing = D::West;

    Use(*dorveth, teleport, *player);
    // She lands at (6, 2), one cell east of him, and takes his own facing, west, which points her
    // at his back.
    EXPECT_EQ(dorveth->GetCellPosition(), (TaPoint{6, 2}));
    EXPECT_EQ(dorveth->GetStatus().facing, D::West) << "facing the player's back";
    EXPECT_EQ(CountBacklogLines(Utf8(u8"が突然")), 1);
    EXPECT_LT(player->GetStatus().hitPoints, 999) << "the strike follows at once";
}

TEST_F(DorvethTest, APlayerSideThrowHitsAtOnceAndPostsNothing) {
    CActor* partner = Keeper(Category::Friend, {2, 2}, 0);
    partner->GetStatus().facing = D::East;
    CActor* enemy = Sturdy(Category::Enemy, {6, 2});
    Use(*partner, Method(*partner, 2), *enemy);
    EXPECT_LT(enemy->GetStatus().hitPoints, 999);
    // On the player's side nothing is put off: the enemy four cells away has lost hit points
    // already and the turn order has recorded no later call.
    EXPECT_TRUE(order->later.empty());
    EXPECT_EQ(CountBacklogLines(Utf8(u8"はナイフを投げた")), 1);
}

TEST_F(DorvethTest, AnEnemysKnivesFallTurnsLaterByRank) {
    const struct {
        int rank;
        std::uint32_t draw;
        int turns;
        int power;
    } rows[] = {{2, 0, 1, 20}, {2, 19, 20, 20}, {3, 0, 2, 40}, {5, 76, 80, 80}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "rank " << row.rank << ", draw " << row.draw);
        // The recorder lives through all the rows, so old calls are removed to make later[0] this
        // row's throw.
        order->later.clear();
        CActor* dorveth = Keeper(Category::Enemy, {2, 2}, row.rank);
        CActor* player = Sturdy(Category::Player, {3, 2});
        world.random.Queue({row.draw});
        Use(*dorveth, Method(*dorveth, 2), *player);
        ASSERT_EQ(order->later.size(), 1U);
        EXPECT_EQ(order->later[0].target, player->GetId());
        EXPECT_EQ(order->later[0].turns, row.turns);
        EXPECT_EQ(player->GetStatus().hitPoints, 999) << "nothing falls yet";
        // The thrower dies before the knives fall: they fall all the same, with no attacker.
        dorveth->SetHitpoint(0);
        // Running the stored call stands in for the turns going by. It only starts the fall; the
        // damage comes when the queue is played.
        order->later[0].call->Run();
        PlayQueue(0.01f);
        EXPECT_EQ(player->GetStatus().hitPoints, 999 - row.power);
        // Both actors leave the map, as the next row places its own on the same two cells.
        map->RemoveObject(*dorveth);
        map->RemoveObject(*player);
    }
}

TEST_F(DorvethTest, KnivesFallingOnAGoneOrFallenTargetDoNothing) {
    // The thrower stays alive, so it is the target's state alone that stops the knives here.
    CActor* thrower = Keeper(Category::Enemy, {2, 2}, 2);
    CActor* fallen = Sturdy(Category::Player, {3, 2});
    fallen->SetHitpoint(0);
    // The target is named by id and looked up when the knives fall. Both ways of failing are
    // tried: an actor with 0 hit points, and an id the test gave to no one.
    DropKnives(fallen->GetId(), thrower->GetId(), 20);
    DropKnives(12345, thrower->GetId(), 20);
    EXPECT_EQ(fallen->GetStatus().hitPoints, 0);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"ダメージ")), 0);
}

}  // namespace
