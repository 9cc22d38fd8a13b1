// The room guard on a text-drawn room: her critical strike's rate by rank and its line, the skill
// and shot damage she shrugs off, and her keeping to rooms (a warp from anywhere else).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "map/Cell.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/CriticalStrike.h"
#include "rules/character/Zhorra.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingBehaviorActions.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

// Runs the guard's implementation against a recorder, so a test reads which moves and actions she
// asked for. SetUp installs the recorder after the base fixture is ready.
class ZhorraTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        // Starts from the base fixture's chunks and replaces the guard's entry alone. The name in
        // this record is the one the log checks look for, so changing it breaks them.
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "門番", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Zhorra] = StatusOfEverySide(record);
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        InstallBehaviorActions(actions);
    }
    CActor* Guard(TaPoint cell, int rank = Rank::Rank01, int category = Category::Enemy) {
        return PlaceRanked(eActorType::Zhorra, category, cell, rank);
    }
    bool Warped() const {
        return std::count(actions.actionTypes.begin(), actions.actionTypes.end(), ActionWarp) > 0;
    }

    // MoveStep and AttackStep leave their requests here: steps in moves, action kinds in
    // actionTypes, which Warped searches.
    RecordingBehaviorActions actions;
};

TEST_F(ZhorraTest, HerCriticalStrikeComesMoreOftenAtHigherRanksAndIsAlwaysCritical) {
    const std::pair<int, int> rates[] = {
        {Rank::Rank01, 25}, {Rank::Rank03, 25}, {Rank::Rank04, 30}, {Rank::Rank05, 35}, {Rank::Rank06, 35}};
    int column = 1;
    for (const auto& [rank, rate] : rates) {
        // column++ puts the five guards on cells (1, 1) to (5, 1), so no two ranks compete for one
        // cell.
        CActor* zhorra = Guard({column++, 1}, rank);
        const auto& methods = ActorImplOf(*zhorra)->GetMethods();
        // Stops the test here if the count differs, since the next lines index methods 0 and 1
        // directly.
        ASSERT_EQ(methods.size(), 2u);
        EXPECT_EQ(methods[0]->GetKind(), 0);
        EXPECT_EQ(methods[1]->GetKind(), CriticalStrike::kKind);
        EXPECT_EQ(methods[1]->useRate, rate) << "rank " << rank;
    }
    CActor* player = Place(0, Category::Player, {2, 2});
    CActor* zhorra = Guard({3, 2});
    CAttackMethod& strike = *ActorImplOf(*zhorra)->GetMethods()[1];
    ASSERT_TRUE(queue.Push(new CAttackAction(zhorra, player, &strike)));
    PlayQueue(0.01f);
    EXPECT_EQ(strike.criticalPercent, 100);
    EXPECT_TRUE(Logged(Utf8(u8"門番の痛恨！")));
}

TEST_F(ZhorraTest, SheShrugsOffSkillDamageUnlessImpairedButNotAWeaponsBlow) {
    CActor* zhorra = Guard({2, 2});
    // Hands OnAttacked a fresh result of 12 lost points and returns what it left there: 12 means
    // the blow passed untouched, 0 that it was absorbed.
    const auto hit = [&](int damageKind) {
        AttackInfo attack;
        attack.damageKind = damageKind;
        DamageResult result;
        result.hitPointsLost = 12;
        ActorImplOf(*zhorra)->OnAttacked(attack, result);
        return result.hitPointsLost;
    };
    EXPECT_EQ(hit(DamagePhysical), 12);
    EXPECT_EQ(hit(DamageSkill), 0);
    EXPECT_TRUE(Logged(Utf8(u8"門番は全身に気を張り巡らせて弾幕攻撃に備えている！")));
    ASSERT_TRUE(zhorra->GetConditions().SetCondition(eConditionType::Confusion, -1));
    EXPECT_EQ(hit(DamageSkill), 12) << "confused";
}

TEST_F(ZhorraTest, OutsideARoomSheWarpsAndInsideSheNeverStepsOutOfIt) {
    CActor* zhorra = Guard({8, 2});
    // Turns the three cells west of her, diagonals included, into corridor. A step that keeps x at
    // 8 has entered none of them.
    for (int y = 1; y <= 3; ++y) {
        world.corridors.insert({7, y});
    }
    ASSERT_TRUE(ActorImplOf(*zhorra)->MoveStep());
    ASSERT_EQ(actions.moves.size(), 1u);
    EXPECT_EQ(actions.moves[0]->GetX(), 8) << "north or south, never into the corridor";
    EXPECT_FALSE(Warped());

    // Her own cell becomes corridor, so the same actor now counts as standing outside a room.
    world.corridors.insert({8, 2});
    EXPECT_TRUE(ActorImplOf(*zhorra)->MoveStep());
    EXPECT_TRUE(Warped());
    // Drops the warp recorded by MoveStep; otherwise the last check would pass even if AttackStep
    // did nothing.
    actions.actionTypes.clear();
    EXPECT_TRUE(ActorImplOf(*zhorra)->AttackStep());
    EXPECT_TRUE(Warped());
}

}  // namespace
