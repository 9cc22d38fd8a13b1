/*
 * Checks when the condition cards land, whom they reach and which lines they leave, mostly by
 * declaring a card and comparing actors on both sides after the list has played. Cards that change
 * levels report to an installed recorder, so those tests read the requested change and not its
 * later effect. Tests that depend on chance queue their random draws beforehand, in the order the
 * card consumes them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CardFixture.h"
#include "actor/ExperienceTable.h"
#include "rules/items/drug/LevelChange.h"
#include "script/enums/ItemEnums.h"

namespace {

using C = eConditionType;
using K = eCardType;

// Only notes the requests and applies none of them, so a level seen on an actor afterwards was
// written by the card itself or by the test.
class RecordedLevelChanges : public ILevelChanges {
public:
    void Push(CActor& actor, std::int64_t change) override { changes.emplace_back(&actor, change); }
    std::vector<std::pair<CActor*, std::int64_t>> changes;
};

class ConditionCards : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        InstallLevelChanges(&levels);
    }
    // The recorder is a member of the fixture, so it is uninstalled before the fixture is
    // destroyed.
    void TearDown() override {
        InstallLevelChanges(nullptr);
        CardTest::TearDown();
    }
    RecordedLevelChanges levels;
};

struct Timeline {
    int kind;
    int condition;
    float hit;
    float idle;  // −1: no return to idle
};

// Each card's hit lands at its time: the condition is on the target only from then on.
TEST_F(ConditionCards, EachCardHitsAtItsTimeAndIdlesAtItsEnd) {
    CActor* enemy = Put(3, eActorCategory::Enemy, {3, 2});
    // The first two cards return the user to idle at the moment they hit; VoidZone hits at 2.0 and
    // leaves the user without a recorded return.
    const std::vector<Timeline> cards = {
        {K::TimeAccelerant, C::Quick, 2.7f, 2.7f},
        {K::ParessoParticle, C::Sleep, 1.35f, 1.35f},
        {K::VoidZone, C::Berserk, 2.0f, -1},
    };
    for (const Timeline& card : cards) {
        // One enemy serves for the whole table, so an earlier card's condition or idle entry would
        // otherwise decide the next card's checks.
        enemy->GetConditions().ClearAll();
        idleActors.idles.clear();
        Declare(Card(card.kind), *player);
        PlayTo(card.hit - 0.05f);
        EXPECT_FALSE(enemy->HasCondition(card.condition)) << card.kind;
        PlayTo(card.hit + 0.05f);
        EXPECT_TRUE(enemy->HasCondition(card.condition)) << card.kind;
        PlayAll();
        if (card.idle < 0) {
            EXPECT_LT(IdleTime(*player), 0) << card.kind;
        } else {
            EXPECT_NEAR(IdleTime(*player), card.idle, 0.02f) << card.kind;
        }
    }
}

TEST_F(ConditionCards, JeSouhaiteSilencesItsOwnUser) {
    Declare(Card(K::JeSouhaite), *player);
    // Looks in before the silence has landed, so the condition is shown to come from the timeline
    // and not from the declaration.
    PlayTo(1.4f);
    EXPECT_FALSE(player->HasCondition(C::Silence));
    PlayAll();
    EXPECT_TRUE(player->HasCondition(C::Silence));
    EXPECT_EQ(Lines(u8"は無能におとしめられた！"), 1);
    EXPECT_LT(IdleTime(*player), 0);
}

// The card speeds up the side opposing its user: the enemy who declares it and the enemy's
// companion get nothing. The player and the partner are two, so the screen has one group line.
TEST_F(ConditionCards, TimeAccelerantDeclaredByAnEnemySpeedsUpThePlayersSide) {
    CActor* partner = Put(0, eActorCategory::Friend, {3, 1});
    CActor* enemy = Put(3, eActorCategory::Enemy, {4, 2});
    CActor* other = Put(3, eActorCategory::Enemy, {4, 1});
    DeclareAndPlay(Card(K::TimeAccelerant), *enemy);
    EXPECT_TRUE(player->HasCondition(C::Quick));
    EXPECT_TRUE(partner->HasCondition(C::Quick));
    EXPECT_FALSE(enemy->HasCondition(C::Quick));
    EXPECT_FALSE(other->HasCondition(C::Quick));
    EXPECT_EQ(ScreenCount(u8"みんな倍速になった！"), 1);
}

// The left room is (1, 1)–(5, 3); the corridor runs along row 2 from x = 6 to 8.
//   %%%%%%%%%%%%%%%
//   %.....%%%.....%
//   %.P...E.e.....%      P player, E next to the room, e two cells out in the corridor
//   %.....%%%.....%
TEST_F(ConditionCards, ParessoParticleReachesTheRoomGrownByOneOrTheCellsAroundInACorridor) {
    // Grown by one cell, the left room spans x = 0 to 6 and y = 0 to 4. That takes in (5, 3) and
    // (6, 2) but neither (8, 2) nor (10, 2).
    CActor* inRoom = Put(3, eActorCategory::Enemy, {5, 3});
    CActor* doorway = Put(3, eActorCategory::Enemy, {6, 2});
    CActor* beyond = Put(3, eActorCategory::Enemy, {8, 2});
    CActor* otherRoom = Put(3, eActorCategory::Enemy, {10, 2});
    DeclareAndPlay(Card(K::ParessoParticle), *player);
    EXPECT_TRUE(inRoom->HasCondition(C::Sleep));
    EXPECT_TRUE(doorway->HasCondition(C::Sleep));
    EXPECT_FALSE(beyond->HasCondition(C::Sleep));
    EXPECT_FALSE(otherRoom->HasCondition(C::Sleep));

    // The same four enemies are used again, so the sleep from the first declaration has to go
    // first.
    for (CActor* enemy : {inRoom, doorway, beyond, otherRoom}) {
        enemy->GetConditions().ClearAll();
    }
    // From (7, 2) in the corridor only the surrounding cells count: (6, 2) and (8, 2) are hit, and
    // (5, 3), two columns away, no longer is.
    map->PutObject(*player, 7, 2);
    DeclareAndPlay(Card(K::ParessoParticle), *player);
    EXPECT_TRUE(doorway->HasCondition(C::Sleep));
    EXPECT_TRUE(beyond->HasCondition(C::Sleep));
    EXPECT_FALSE(inRoom->HasCondition(C::Sleep));
    EXPECT_FALSE(otherRoom->HasCondition(C::Sleep));
}

TEST_F(ConditionCards, FlorielsDownfallRaisesEnemiesByTheirRankOrLevel) {
    struct Case {
        int level;
        int rank;
        std::uint32_t draw;
        std::int64_t change;  // 0: none pushed
        int levelAfter;
    };
    // Put down only to learn how many ranks this enemy type has, then removed so that the cases
    // can use its cell.
    CActor* probe = Put(3, eActorCategory::Enemy, {4, 1});
    const int ranks = probe->GetRankCount();
    map->RemoveObject(*probe);
    world.actors = {player};
    std::vector<Case> cases = {
        {0, ranks - 1, 97, 98, 1},  // last rank: level 1 and 1 to 98 more
        {10, 0, 100, 100 % 89, 10},
        {99, 0, 5, 0, 99},
    };
    // With a single rank, rank 0 would already be the last one and the enemy would be treated like
    // the first case.
    if (ranks > 1) {
        cases.push_back({0, 0, 0, ranks, 0});  // climbs to its top rank
    }
    for (const Case& c : cases) {
        CActor* enemy = Put(3, eActorCategory::Enemy, {4, 1});
        enemy->GetStatus().level = static_cast<std::uint8_t>(c.level);
        enemy->GetStatus().rank = static_cast<std::uint8_t>(c.rank);
        // Serves as a marker: an enemy that is raised loses its action points, one that is not
        // keeps the 200.
        enemy->SetActionPoints(200);
        levels.changes.clear();
        world.random.Queue({c.draw});
        DeclareAndPlay(Card(K::FlorielsDownfall), *player);
        if (c.change == 0) {
            EXPECT_TRUE(levels.changes.empty()) << c.level;
            EXPECT_EQ(enemy->GetActionPoints(), 200);
        } else {
            ASSERT_EQ(levels.changes.size(), 1u) << c.level;
            EXPECT_EQ(levels.changes[0].second, c.change) << c.level;
            EXPECT_EQ(enemy->GetActionPoints(), 0);
        }
        EXPECT_EQ(enemy->GetStatus().level, c.levelAfter);
        map->RemoveObject(*enemy);
        world.actors = {player};
    }
}

// The experience table ends at level 99: a player-side actor at 98 drawn 3 levels is held to 99.
TEST_F(ConditionCards, FlorielsDownfallByAnEnemyTakesThePartyUpToLevel99AtMost) {
    CActor* enemy = Put(3, eActorCategory::Enemy, {4, 1});
    player->GetStatus().level = 98;
    // The table is indexed by level − 1, so entry 97 is where level 98 begins and entry 98 is
    // level 99.
    player->GetStatus().experience = kLevelExperience[97];
    world.random.Queue({6});  // 6 mod 7: three levels
    DeclareAndPlay(Card(K::FlorielsDownfall), *enemy);
    ASSERT_EQ(levels.changes.size(), 1u);
    // For the player's side the change is given in experience, not in levels: the three levels
    // drawn shrink to the distance from level 98 to level 99.
    EXPECT_EQ(levels.changes[0].second,
              static_cast<std::int64_t>(kLevelExperience[98] - kLevelExperience[97]));

    // At the top of the table even a request for zero experience is left out.
    player->GetStatus().level = 99;
    levels.changes.clear();
    DeclareAndPlay(Card(K::FlorielsDownfall), *enemy);
    EXPECT_TRUE(levels.changes.empty());
}

TEST_F(ConditionCards, VoidZoneMakesThePlayerHallucinateAndEnemiesButNotBossesBerserk) {
    CActor* enemy = Put(3, eActorCategory::Enemy, {4, 1});
    CActor* boss = Put(3, eActorCategory::Boss, {4, 2});
    DeclareAndPlay(Card(K::VoidZone), *player);
    // No draw is queued here, so either form of the hallucination is accepted.
    EXPECT_TRUE(player->HasCondition(C::Trip) || player->HasCondition(C::Confusion));
    EXPECT_TRUE(enemy->HasCondition(C::Berserk));
    EXPECT_FALSE(boss->HasCondition(C::Berserk));
    EXPECT_EQ(Lines(u8"周囲は狂気の空気でみたされた"), 1);
}

TEST_F(ConditionCards, VoidZoneDeclaredByAnEnemyConfusesOrMaddensThePartnersInTheBacklog) {
    // The partners are handled in the order they were put down: the first gets the draws 0 and 10
    // and goes berserk, the second 0 and 50 and is confused.
    CActor* first = Put(0, eActorCategory::Friend, {3, 1});
    CActor* second = Put(0, eActorCategory::Friend, {4, 1});
    CActor* enemy = Put(3, eActorCategory::Enemy, {4, 2});
    // Per partner: the duration's draw, then the condition's (below 30: berserk).
    world.random.Queue({0, 10, 0, 50});
    DeclareAndPlay(Card(K::VoidZone), *enemy);
    EXPECT_TRUE(first->HasCondition(C::Berserk));
    EXPECT_TRUE(second->HasCondition(C::Confusion));
    // The partners are grouped by condition, and even a group of one gets the group wording on
    // screen; the line for the single partner goes to the backlog only.
    EXPECT_EQ(ScreenCount(u8"みんな正気をうしなった！"), 1);
    EXPECT_EQ(ScreenCount(u8"みんな混乱した！"), 1);
    EXPECT_EQ(ScreenCount(u8"は正気をうしなった！"), 0);
    EXPECT_EQ(Lines(u8"は正気をうしなった！"), 1);
}

}  // namespace
