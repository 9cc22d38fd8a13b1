// The red-blade swordswoman on a text-drawn room with a corridor below: her methods by category, the
// quake's reach, targets and power by distance, the rushes, and the sky beam through a wall.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "rules/action/AttackAction.h"
#include "rules/attacks/SlashAttack.h"
#include "rules/attacks/spell/SpellAttacks.h"
#include "rules/character/EarthQuake.h"
#include "rules/character/Odalys.h"
#include "rules/character/OdalysShots.h"
#include "rules/character/SwordRush.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// The facing value for growing x: with it the leader's rush goes from (1, 2) to (4, 2), and the
// beam from (1, 1) runs along row 1.
constexpr int kEast = 2;

// A room of 18 x 3 cells, (1, 1) to (18, 3), with a pillar of wall at (11, 1) and (11, 3), and a
// corridor along row 5.
constexpr const char* kRoomAndCorridor =
    "%%%%%%%%%%%%%%%%%%%%\n"
    "%..........%.......%\n"
    "%..................%\n"
    "%..........%.......%\n"
    "%%%%%%%%%%%%%%%%%%%%\n"
    "%##################%\n"
    "%%%%%%%%%%%%%%%%%%%%\n";

class OdalysTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "紅剣", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Odalys] = StatusOfEverySide(record);
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        // Only the upper three rows are registered as a room. Row 5 is walkable but belongs to
        // none, which is what makes it a corridor for the quake's range.
        Layout(kRoomAndCorridor, {MakeRoom(eRoomType::Normal, 1, 1, 18, 3)});
    }
    CActor* Swordswoman(TaPoint cell, int category, int rank = eActorRank::Rank01) {
        return PlaceRanked(eActorType::Odalys, category, cell, rank);
    }
    // Stops after Prepare and does not call Execute, so it shows whom the quake picks before
    // anyone is struck. The list is returned by value and stays valid after the user has been
    // removed or the quake set up again.
    std::vector<IGameObj*> QuakeTargets(CActor& user) {
        EarthQuake& quake = *Find<EarthQuake>(user);
        quake.Setup(&user, nullptr, nullptr);
        quake.Prepare();
        return quake.GetAffected();
    }
    // Works for actors that start with 999 hit points, as the Sturdy ones here do; one with a
    // lower maximum would count as hurt from the start.
    bool Hurt(const CActor& actor) { return actor.GetStatus().hitPoints < 999; }
};

TEST_F(OdalysTest, HerMethodsAndQuakeFollowHerCategoryAndRank) {
    struct Case {
        int category;
        int rank;
        std::vector<int> kinds;  // after the basic attack
        int quakeRate;
        int quakeRangeType;
        int quakeRange;
        int quakeDamageKind;
    };
    // The rows with a lone 116 tie that kind to the quake, as their one other method is the basic
    // attack. The quake's place in the list varies: it is third after the basic attack for the
    // player but first for the other categories, so the test looks it up by type.
    const Case cases[] = {
        {Category::Player, eActorRank::Rank01, {119, 118, 116, 120}, 0, RangeDiamond, 4, DamageSkill},
        {Category::Friend, eActorRank::Rank03, {116, 118}, 5, RangeDiamond, 3, DamageSkill},
        {Category::Enemy, eActorRank::Rank03, {116}, 25, RangeDiamond, 3, DamageStrike},
        {Category::NonPlayer, eActorRank::Rank04, {116}, 25, RangeInSight, 1, DamageSkill},
        {Category::Enemy, eActorRank::Rank05, {116}, 25, RangeAnywhere, 1, DamageSkill},
        {Category::Boss, eActorRank::Rank01, {116, 118, 117}, 10, RangeAnywhere, 1, DamageStrike},
    };
    // Nobody is removed between rows, so x moves each Odalys one cell on along row 2.
    int x = 1;
    for (const Case& c : cases) {
        CActor* odalys = Swordswoman({x++, 2}, c.category, c.rank);
        const auto& methods = ActorImplOf(*odalys)->GetMethods();
        // Has to stop the test on a mismatch, because the loop below reads methods up to index
        // kinds.size().
        ASSERT_EQ(methods.size(), c.kinds.size() + 1) << c.category;
        // The first method is a SlashAttack for every category in the table except the player,
        // whose basic attack is of another type.
        EXPECT_EQ(dynamic_cast<SlashAttack*>(methods[0].get()) != nullptr, c.category != Category::Player);
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            EXPECT_EQ(methods[i + 1]->GetKind(), c.kinds[i]) << c.category << " method " << i + 1;
        }
        const EarthQuake& quake = *Find<EarthQuake>(*odalys);
        EXPECT_EQ(quake.useRate, c.quakeRate) << c.category;
        EXPECT_EQ(quake.rangeType, c.quakeRangeType) << c.category;
        EXPECT_EQ(quake.range, c.quakeRange) << c.category;
        EXPECT_EQ(quake.damageKind, c.quakeDamageKind) << c.category;
    }
}

TEST_F(OdalysTest, TheQuakeLosesPowerWithDistanceAndABossShakesTheWholeFloor) {
    CActor* enemy = Swordswoman({1, 2}, Category::Enemy, eActorRank::Rank03);
    CActor* boss = Swordswoman({1, 1}, Category::Boss);
    EarthQuake& quake = *Find<EarthQuake>(*enemy);
    EarthQuake& bossQuake = *Find<EarthQuake>(*boss);
    // SetPowerByDistance is given the target alone, so the user it measures from has to be set
    // first.
    quake.Setup(enemy, nullptr, nullptr);
    bossQuake.Setup(boss, nullptr, nullptr);
    // The user stands at (1, 2) and the target at (1 + d, 2), so d is the distance itself; power
    // falls from 30 through 15 to 5 at the quake's full range of 3.
    const std::pair<int, int> byDistance[] = {{1, 30}, {2, 15}, {3, 5}};
    for (const auto& [d, powerThere] : byDistance) {
        CActor* target = Sturdy(Category::Player, {1 + d, 2});
        quake.SetPowerByDistance(*target);
        EXPECT_EQ(quake.fixedPower, powerThere) << "distance " << d;
        // Takes the target away again so that it is not among those counted for the boss's quake
        // below.
        map->RemoveObject(*target);
    }
    CActor* far = Sturdy(Category::Player, {15, 5});
    // The boss's quake reaches out of the room into the corridor and does not spare the enemy
    // Odalys on its own side.
    EXPECT_EQ(QuakeTargets(*boss).size(), 2U) << "the Rank03 and the one in the corridor";
    bossQuake.SetPowerByDistance(*far);
    // From (1, 1) to (15, 5) is 14 columns and 4 rows, 18 steps in all, which leaves a power of
    // 16.
    EXPECT_EQ(bossQuake.fixedPower, (26 - 18) * 2);
}

TEST_F(OdalysTest, APartnersQuakeSparesThePlayersSideAndNobodyFloatingIsShaken) {
    // The four others stand directly beside her, well inside the range of 3, so distance plays no
    // part and the outcome depends on side and on floating.
    CActor* partner = Swordswoman({5, 2}, Category::Friend, eActorRank::Rank03);
    CActor* player = Sturdy(Category::Player, {4, 2});
    CActor* friendNear = Sturdy(Category::Friend, {6, 2});
    CActor* foe = Sturdy(Category::Enemy, {5, 1});
    CActor* floating = Sturdy(Category::Enemy, {5, 3});
    // If the condition were refused, this actor would be just a second foe in reach, and the
    // comparison below would mean something else.
    ASSERT_TRUE(floating->GetConditions().SetCondition(eConditionType::Float, -1));
    EXPECT_EQ(QuakeTargets(*partner), std::vector<IGameObj*>{foe});
    // The leader takes over the same cell with the same neighbours, so any difference in the
    // targets comes from her category.
    map->RemoveObject(*partner);
    CActor* leader = Swordswoman({5, 2}, Category::Player);
    const std::vector<IGameObj*> hit = QuakeTargets(*leader);
    EXPECT_NE(std::find(hit.begin(), hit.end(), friendNear), hit.end())
        << "the player's quake shakes its partners";
    // Floating keeps an actor out of the leader's quake too, although it is an enemy standing next
    // to her.
    EXPECT_EQ(std::find(hit.begin(), hit.end(), floating), hit.end());
    (void)player;
}

TEST_F(OdalysTest, TheLeadersQuakeCoversTheRoomWithAFullStockAndADiamondOfSixInACorridor) {
    CActor* inRoom = Swordswoman({1, 2}, Category::Player);
    // With 25 in this counter the quake grows beyond its usual diamond of 4: the enemy at (18, 2)
    // is 17 cells away and is still struck.
    inRoom->GetStatus().powerCounters[2] = 25;
    CActor* acrossTheRoom = Sturdy(Category::Enemy, {18, 2});
    EXPECT_EQ(QuakeTargets(*inRoom), std::vector<IGameObj*>{acrossTheRoom});
    // Both leave the map so that the corridor half starts without targets from the room half.
    map->RemoveObject(*inRoom);
    map->RemoveObject(*acrossTheRoom);

    CActor* inCorridor = Swordswoman({5, 5}, Category::Player);
    inCorridor->GetStatus().powerCounters[2] = 25;
    // From (5, 5) this one is 6 cells away, on the very edge of the diamond, while the next at
    // (13, 5) is 8 away and must be missed.
    CActor* six = Sturdy(Category::Enemy, {11, 5});
    Sturdy(Category::Enemy, {13, 5});
    EXPECT_EQ(QuakeTargets(*inCorridor), std::vector<IGameObj*>{six});
    // Read after Prepare, so this is the range type chosen for the corridor: the full stock widens
    // the diamond there but does not turn it into a whole-room quake.
    EXPECT_EQ(Find<EarthQuake>(*inCorridor)->rangeType, RangeDiamond);
}

TEST_F(OdalysTest, HerRushStopsBeforeTheFirstActorAndTheLeadersRunsThreeCellsWithNobodyThere) {
    CActor* enemy = Swordswoman({2, 2}, Category::Boss);
    CActor* victim = Sturdy(Category::Player, {6, 2});
    SwordRush& rush = *Find<SwordRush>(*enemy);
    EXPECT_TRUE(rush.CanTarget(enemy, victim));
    Use(*enemy, rush, victim);
    // She starts at x = 2 and the victim stands at x = 6, so the last free cell before it is x =
    // 5.
    EXPECT_EQ(enemy->GetCellPosition(), (TaPoint{5, 2}));
    EXPECT_TRUE(Hurt(*victim));
    // The line opens with the name given in the script record, so the two strings have to change
    // together.
    EXPECT_TRUE(Logged(Utf8(u8"紅剣の紅天の剣！")));
    // Clears row 2, since the leader's rush below has to find nobody in its way.
    map->RemoveObject(*enemy);
    map->RemoveObject(*victim);

    CActor* leader = Swordswoman({1, 2}, Category::Player);
    leader->GetStatus().facing = kEast;
    // There is no target to aim at, so the direction comes from the facing set above: three cells
    // from x = 1 end at x = 4.
    Use(*leader, *Find<SwordRush>(*leader), nullptr);
    EXPECT_EQ(leader->GetCellPosition(), (TaPoint{4, 2}));
}

TEST_F(OdalysTest, TheSkyBeamStrikesEveryoneDownHerFacingBehindWallsWithOneAverageLine) {
    CActor* leader = Swordswoman({1, 1}, Category::Player);
    leader->GetStatus().facing = kEast;
    CActor* near = Sturdy(Category::Enemy, {5, 1});
    // The pillar at (11, 1) stands between her and this enemy, so being hurt here means that the
    // beam is not stopped by walls.
    CActor* behindTheWall = Sturdy(Category::Enemy, {15, 1});
    // One row below the beam and level with the near enemy, it shows that the strike keeps to the
    // line she faces.
    CActor* aside = Sturdy(Category::Enemy, {5, 2});
    Use(*leader, *Find<HeavenlyBeam>(*leader), nullptr);
    EXPECT_TRUE(Hurt(*near));
    EXPECT_TRUE(Hurt(*behindTheWall));
    EXPECT_FALSE(Hurt(*aside));
    EXPECT_EQ(CountBacklogLines(Utf8(u8"のダメージをあたえた")), 3) << "two hits and the average";
}

}  // namespace
