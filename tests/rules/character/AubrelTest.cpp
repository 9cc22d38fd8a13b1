// The sweet-potato lover on a text-drawn room: how much her strike and her roast take of the
// player's fullness by rank, and the weakness the roast gives anyone else.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "rules/action/AttackAction.h"
#include "rules/character/ApetiteStimulation.h"
#include "rules/character/Aubrel.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

class AubrelTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "芋", hp = 200, atk = 10, def = 10 })";
        // Friend and enemy share one record, and its name is what the backlog check on the roast
        // expects to find.
        chunks[eActorType::Aubrel] = StatusOfFriendAndEnemy(record);
        return chunks;
    }
    CActor* Roaster(TaPoint cell, int rank) {
        return PlaceRanked(eActorType::Aubrel, Category::Enemy, cell, rank);
    }
    // Sets each maximum before the current value, so the current one does not exceed it. The 999
    // hit points leave ample room for a strike, and a fullness of 100 makes a drop easy to read
    // off.
    CActor* Hungry(int category, TaPoint cell) {
        CActor* actor = Place(kOther, category, cell);
        actor->SetBaseMaxHitpoint(999);
        actor->RecalcMaxHitpoint();
        actor->SetHitpoint(999);
        actor->SetMaxFullness(100);
        actor->SetFullness(100);
        return actor;
    }
    // Picks the method by index, 0 for the strike and 1 for the roast. It hides the base class's
    // Use, hence the qualified call.
    void Use(CActor& user, std::size_t method, CActor& target) {
        CharacterTest::Use(user, *ActorImplOf(user)->GetMethods().at(method), &target);
    }
};

TEST_F(AubrelTest, HerStrikeTakesThreeFullnessAHitAtRank05AndNoneAtRank01) {
    const std::pair<int, int> ranks[] = {
        {eActorRank::Rank01, 0}, {eActorRank::Rank04, 1}, {eActorRank::Rank05, 3}};
    for (const auto& [rank, drop] : ranks) {
        CActor* aubrel = Roaster({2, 2}, rank);
        CActor* player = Hungry(Category::Player, {3, 2});
        Use(*aubrel, 0, *player);
        EXPECT_EQ(player->GetStatus().fullness, 100 - drop) << "rank " << rank;
        // Both actors go, as the next rank places a new pair on the same two cells.
        map->RemoveObject(*aubrel);
        map->RemoveObject(*player);
    }
}

TEST_F(AubrelTest, TheRoastMakesThePlayerHungryByRankAndShrinksItsStomachFromRank04) {
    struct Case {
        int rank;
        int fullness;
        int maximum;
        int useRate;
    };
    // Rank04 takes 25 fullness and 5 of the maximum, leaving 75 of 95; Rank05 takes 40 and 10,
    // leaving 60 of 90. At Rank06 the use rate is 0, and the roast changes nothing even when it is
    // used directly, as this test does whatever the rate.
    const Case cases[] = {{eActorRank::Rank01, 95, 100, 15},
                          {eActorRank::Rank03, 90, 100, 15},
                          {eActorRank::Rank04, 75, 95, 10},
                          {eActorRank::Rank05, 60, 90, 5},
                          {eActorRank::Rank06, 100, 100, 0}};
    for (const Case& c : cases) {
        CActor* aubrel = Roaster({2, 2}, c.rank);
        CActor* player = Hungry(Category::Player, {3, 2});
        EXPECT_EQ(ActorImplOf(*aubrel)->GetMethods().at(1)->useRate, c.useRate) << "rank " << c.rank;
        Use(*aubrel, 1, *player);
        EXPECT_EQ(player->GetStatus().fullness, c.fullness) << "rank " << c.rank;
        EXPECT_EQ(player->GetStatus().maxFullness, c.maximum) << "rank " << c.rank;
        EXPECT_FALSE(player->HasCondition(eConditionType::Debility));
        map->RemoveObject(*aubrel);
        map->RemoveObject(*player);
    }
    EXPECT_TRUE(Logged(Utf8(u8"芋は目の前で焼きいもをはじめた")));
    // Two lines for the two cases whose maximum falls, Rank04 and Rank05.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"最大満腹度が")), 2);
}

TEST_F(AubrelTest, TheRoastWeakensAPartnerSeenOrNotAndLeavesItsFullness) {
    for (const bool shown : {true, false}) {
        // Rank04 would cost a player 25 fullness, so the unchanged 100 below shows that a partner
        // gets Debility instead of hunger.
        CActor* aubrel = Roaster({2, 2}, eActorRank::Rank04);
        CActor* partner = Hungry(Category::Friend, {3, 2});
        auto& roast = *ActorImplOf(*aubrel)->GetMethods().at(1);
        if (shown) {
            Use(*aubrel, 1, *partner);
        } else {
            // Set up by hand so that shown can be cleared between Setup and Execute; the condition
            // must land even then.
            roast.Setup(aubrel, partner, nullptr);
            roast.shown = 0;
            roast.Execute();
        }
        EXPECT_TRUE(partner->HasCondition(eConditionType::Debility)) << "shown " << shown;
        EXPECT_EQ(partner->GetStatus().fullness, 100);
        map->RemoveObject(*aubrel);
        map->RemoveObject(*partner);
    }
}

}  // namespace
