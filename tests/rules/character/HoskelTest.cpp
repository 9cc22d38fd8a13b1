// The gourd fighter on a text-drawn room: her methods by category and rank, the doubles she calls
// (never more than four on the player's side), their fall with her, her firework at the nearest foe,
// and the gourd's results landing as the sweep reaches the target.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "command/CommandController.h"
#include "rules/action/AttackAction.h"
#include "rules/character/Firework.h"
#include "rules/character/Hoskel.h"
#include "rules/character/SheetClips.h"
#include "rules/character/SummonPygmyHoskel.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingTurnOrder.h"
#include "support/Utf8.h"
#include "world/DeadInfo.h"

namespace {

using Category = eActorCategory;

class HoskelTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string gourd = R"({ name = "瓢箪", hp = 200, atk = 10, def = 10 })";
        const std::string pygmy = R"({ name = "豆", hp = 20, atk = 5, def = 5 })";
        chunks[eActorType::Hoskel] = StatusOfFriendAndEnemy(gourd);
        chunks[eActorType::MameHoskel] = StatusOfFriendAndEnemy(pygmy);
        return chunks;
    }
    CActor* Gourd(TaPoint cell, int rank, int category = Category::Enemy) {
        return PlaceRanked(eActorType::Hoskel, category, cell, rank);
    }
    // Picks doubles by type alone, whatever their side or summoner, so doubles a test places by
    // hand are counted too. The cast holds because the list is asked for actors only.
    std::vector<CActor*> Doubles() {
        std::vector<CActor*> found;
        for (IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
            auto* actor = static_cast<CActor*>(object);
            if (actor->GetStatus().type == eActorType::MameHoskel) {
                found.push_back(actor);
            }
        }
        return found;
    }
};

TEST_F(HoskelTest, HerMethodsFollowCategoryAndRank) {
    struct Case {
        int category;
        int rank;
        bool summons;
        int fireworkRange;  // 0: no firework
        int fireworkPower;
    };
    // In the enemy and boss rows the firework starts at Rank03, and its range and power grow with
    // the rank. A player's Hoskel has it at Rank01 already, with the numbers of an enemy's Rank03,
    // and a NonPlayer one of Rank03 has the firework but no summon.
    const Case cases[] = {
        {Category::Enemy, eActorRank::Rank02, true, 0, 0},
        {Category::Enemy, eActorRank::Rank03, true, 5, 10},
        {Category::Enemy, eActorRank::Rank04, true, 10, 20},
        {Category::Boss, eActorRank::Rank05, true, 20, 30},
        {Category::NonPlayer, eActorRank::Rank03, false, 5, 10},
        {Category::Player, eActorRank::Rank01, true, 5, 10},
    };
    int x = 1;
    for (const Case& c : cases) {
        CActor* hoskel = Gourd({x++, 1}, c.rank, c.category);
        const auto& methods = ActorImplOf(*hoskel)->GetMethods();
        ASSERT_NE(dynamic_cast<GourdAttack*>(methods.at(0).get()), nullptr);
        EXPECT_EQ(methods[0]->rangeType, RangeLine);
        EXPECT_EQ(methods[0]->range, 2);
        EXPECT_EQ(Find<SummonPygmyHoskel>(*hoskel) != nullptr, c.summons) << c.category << "/" << c.rank;
        const Firework* firework = Find<Firework>(*hoskel);
        ASSERT_EQ(firework != nullptr, c.fireworkRange > 0) << c.category << "/" << c.rank;
        if (firework != nullptr) {
            EXPECT_EQ(firework->range, c.fireworkRange);
            EXPECT_EQ(firework->reach, c.fireworkRange);
            EXPECT_EQ(firework->fixedPower, c.fireworkPower);
            EXPECT_EQ(firework->rangeType, RangeDiamond);
        }
    }
}

TEST_F(HoskelTest, AnEnemyOfRank04CallsTwoToFourDoublesThatRememberHer) {
    CActor* hoskel = Gourd({4, 2}, eActorRank::Rank04);
    CActor* player = Sturdy(Category::Player, {8, 3});
    // Seven shuffle draws, then the count: 2 + 2.
    world.random.Queue({0, 0, 0, 0, 0, 0, 0, 2});
    Use(*hoskel, *Find<SummonPygmyHoskel>(*hoskel), player);
    const std::vector<CActor*> doubles = Doubles();
    ASSERT_EQ(doubles.size(), 4U);
    for (const CActor* pygmy : doubles) {
        EXPECT_EQ(pygmy->GetStatus().category, Category::Enemy);
        // This id is the link by which the doubles later fall with their summoner.
        EXPECT_EQ(pygmy->GetStatus().summonerId, hoskel->GetId());
        EXPECT_EQ(pygmy->GetStatus().tactics, 1);
        EXPECT_NE(pygmy->GetStatus().stateFlags & ActorKeepTactics, 0);
    }
    EXPECT_TRUE(Logged(Utf8(u8"瓢箪は周囲に豆ホスケルを召喚した！")));
}

// The scripted count would bring four, as it does for the enemy in the test before, but three of
// the party's doubles already stand and the limit of four leaves room for one.
TEST_F(HoskelTest, ThePlayersSideNeverHasMoreThanFourDoubles) {
    CActor* hoskel = Gourd({4, 2}, eActorRank::Rank04, Category::Friend);
    Sturdy(Category::Player, {1, 1});
    for (const TaPoint cell : {TaPoint{7, 1}, TaPoint{7, 2}, TaPoint{7, 3}}) {
        Place(eActorType::MameHoskel, Category::Friend, cell);
    }
    // An enemy's double does not count against the party.
    Place(eActorType::MameHoskel, Category::Enemy, {8, 1});
    SummonPygmyHoskel& summon = *Find<SummonPygmyHoskel>(*hoskel);
    ASSERT_TRUE(summon.CanUse(hoskel));
    world.random.Queue({0, 0, 0, 0, 0, 0, 0, 2});
    Use(*hoskel, summon, nullptr);
    EXPECT_EQ(Doubles().size(), 5U) << "one more joins the three";
    EXPECT_FALSE(summon.CanUse(hoskel)) << "four of the party's doubles are about";
}

TEST_F(HoskelTest, HerDoublesFallWithHerCreditedToHerKiller) {
    RecordingTurnOrder turns;
    CActor* hoskel = Gourd({4, 2}, eActorRank::Rank01);
    // A second, living summoner, whose id the stranger gets. Without her the test could not tell
    // falling with one's own summoner from falling with any.
    CActor* other = Gourd({6, 2}, eActorRank::Rank01);
    CActor* killer = Sturdy(Category::Player, {1, 1});
    // The last draw makes it two doubles here, so the list below holds three with the stranger.
    world.random.Queue({0, 0, 0, 0, 0, 0, 0, 1});
    Use(*hoskel, *Find<SummonPygmyHoskel>(*hoskel), killer);
    CActor* stranger = Place(eActorType::MameHoskel, Category::Enemy, {8, 3});
    stranger->GetStatus().summonerId = other->GetId();
    const std::vector<CActor*> doubles = Doubles();
    ASSERT_EQ(doubles.size(), 3U);
    // These values must pass from her death to those of her doubles: the killer, the visibility
    // and the attack's kind and id are compared with what each double reports.
    DeadInfo death;
    death.victim = hoskel;
    death.killer = killer;
    death.visible = 1;
    death.attackKind = AttackMelee;
    death.attackId = 0;
    for (CActor* pygmy : doubles) {
        // Each double gets a fresh list with her death alone, so nothing one call does to the list
        // reaches the next.
        std::vector<DeadInfo> deaths{death};
        ActorImplOf(*pygmy)->ForgetTarget(deaths);
    }
    ASSERT_EQ(turns.deaths.size(), 2U) << "the stranger's summoner lives";
    for (const DeadInfo& fallen : turns.deaths) {
        EXPECT_NE(fallen.victim, stranger);
        EXPECT_EQ(fallen.killer, killer);
        EXPECT_EQ(fallen.visible, 1);
        EXPECT_EQ(fallen.attackKind, AttackMelee);
        EXPECT_EQ(fallen.attackId, 0);
    }
}

// Counted in diamond steps from (2, 2), the friend at (4, 3) is 3 away and the player at (6, 2) is
// 4, both within the Rank03 range of 5. Her ally, 1 step off, is nearer than both and must be
// passed over.
TEST_F(HoskelTest, HerFireworkFindsTheNearestFoeAndItsBurstCanKill) {
    RecordingTurnOrder turns;
    CActor* hoskel = Gourd({2, 2}, eActorRank::Rank03);
    CActor* far = Sturdy(Category::Player, {6, 2});
    CActor* near = Sturdy(Category::Friend, {4, 3});
    Gourd({2, 1}, eActorRank::Rank01);  // her own side is never aimed at
    near->SetHitpoint(1);
    // No target is handed over: the method searches for one itself.
    Use(*hoskel, *Find<Firework>(*hoskel), nullptr);
    EXPECT_EQ(far->GetStatus().hitPoints, 999);
    EXPECT_EQ(near->GetStatus().hitPoints, 0);
    EXPECT_TRUE(Logged(Utf8(u8"瓢箪は花火をなげつけた！")));
    ASSERT_EQ(turns.deaths.size(), 1U);
    EXPECT_EQ(turns.deaths[0].victim, near);
    EXPECT_EQ(turns.deaths[0].killer, hoskel);
    EXPECT_EQ(turns.deaths[0].attackId, Firework::kKind);
}

TEST_F(HoskelTest, TheGourdsResultsLandAsItsSweepReachesTheTarget) {
    CActor* hoskel = Gourd({2, 2}, eActorRank::Rank01);
    CActor* player = Sturdy(Category::Player, {4, 2});
    CStrikeAttack& gourd = *Find<GourdAttack>(*hoskel);
    CCommandController commands;
    // Setup, Prepare and Execute must run in this order: Prepare works out targets and results,
    // and Execute with shown set hands them to the commands, which apply nothing until they are
    // armed and updated.
    gourd.Setup(hoskel, player, &commands);
    ASSERT_TRUE(gourd.Prepare());
    ASSERT_EQ(gourd.GetTargets().size(), 1U) << "the gourd reaches two cells";
    // A hit has to land, or there would be no result time to read and no loss to wait for.
    ASSERT_GT(gourd.GetTargets()[0].landedHits, 0);
    gourd.shown = 1;
    gourd.Execute();
    const float hit = gourd.GetTargets()[0].results[0].time;
    // The sweep takes 10/14 of the timing clip to get to the target: a clip of 1.4 s would give
    // 1.0 s on top of the hit's own time.
    const float sweep = 10.0f / 14.0f * ClipSeconds(*hoskel, GourdAttack::kTimingClip);
    // The wait must be clearly longer than the 0.02 s margin below, or the first loop would prove
    // no delay.
    ASSERT_GT(sweep, 0.05f);
    commands.Arm();
    // Steps of 0.01 s stop about 0.02 s before the expected landing; the ten further steps add 0.1
    // s and carry the clock past it.
    for (float t = 0; t < hit + sweep - 0.02f; t += 0.01f) {
        commands.Update(0.01f);
    }
    EXPECT_EQ(player->GetStatus().hitPoints, 999) << "not before the sweep arrives";
    for (int k = 0; k < 10; ++k) {
        commands.Update(0.01f);
    }
    EXPECT_LT(player->GetStatus().hitPoints, 999);
}

}  // namespace
