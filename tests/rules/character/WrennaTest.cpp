// The lightning archer on a text-drawn room: her arrows, their power and the condition her lightning
// carries by rank, and an Unhinged Rank05's lightning freezing its target.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "rules/action/AttackAction.h"
#include "rules/character/Wrenna.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// Fixture for Wrenna, who has the same record as friend and as enemy. Her lightning arrow is her
// one attack method.
class WrennaTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "雷弓", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Wrenna] = StatusOfFriendAndEnemy(record);
        return chunks;
    }
    CActor* Archer(TaPoint cell, int rank) {
        return PlaceRanked(eActorType::Wrenna, Category::Enemy, cell, rank);
    }
    // Takes the first method without checking its type, so it holds only while the arrow heads her
    // list. The tests call it again for each archer because every actor owns its own arrow.
    LightningArrow& Arrow(CActor& wrenna) {
        return *static_cast<LightningArrow*>(ActorImplOf(wrenna)->GetMethods().at(0).get());
    }
};

// The power per arrow fits 1 / arrows + 0.1: two arrows give 0.5 + 0.1 = 0.6 and four give 0.25 +
// 0.1 = 0.35. A full volley therefore grows slowly, from 1.1 at one arrow to 4 × 0.35 = 1.4. A
// condition of -1 means that the arrow carries none.
TEST_F(WrennaTest, HerArrowsPowerAndLightningFollowHerRank) {
    struct Case {
        int rank;
        int arrows;
        float power;
        int condition;
    };
    const Case cases[] = {
        {eActorRank::Rank01, 1, 1.1f, -1},
        {eActorRank::Rank03, 2, 0.6f, eConditionType::Slow},
        {eActorRank::Rank04, 3, 1.0f / 3 + 0.1f, eConditionType::Bind},
        {eActorRank::Rank05, 4, 0.35f, eConditionType::Freeze},
        {eActorRank::Rank06, 4, 0.35f, eConditionType::Freeze},  // the table stops at Rank05
    };
    int x = 1;
    for (const Case& c : cases) {
        CActor* wrenna = Archer({x++, 1}, c.rank);
        // Checked before Arrow reads the first entry.
        ASSERT_EQ(ActorImplOf(*wrenna)->GetMethods().size(), 1U);
        const LightningArrow& arrow = Arrow(*wrenna);
        EXPECT_EQ(arrow.hits, c.arrows) << "rank " << c.rank;
        EXPECT_FLOAT_EQ(arrow.power, c.power) << "rank " << c.rank;
        EXPECT_EQ(arrow.GetCondition(), c.condition) << "rank " << c.rank;
        EXPECT_EQ(arrow.rangeType, RangeLine);
        EXPECT_EQ(arrow.range, 10);
    }
}

// Both archers are Unhinged, so the rank alone makes the difference. The target gets 999 hit
// points to outlive the shot, so that its condition can be read afterwards.
TEST_F(WrennaTest, UnhingedFromRank03HerShotIsALightningArrowThatLaysItsCondition) {
    const std::pair<int, bool> ranks[] = {{eActorRank::Rank05, true}, {eActorRank::Rank01, false}};
    for (const auto& [rank, lightning] : ranks) {
        CActor* wrenna = Archer({2, 2}, rank);
        ASSERT_TRUE(wrenna->GetConditions().SetCondition(eConditionType::Unhinged, -1));
        CActor* target = Place(kOther, Category::Player, {6, 2});
        target->SetBaseMaxHitpoint(999);
        target->RecalcMaxHitpoint();
        target->SetHitpoint(999);
        ASSERT_TRUE(queue.Push(new CAttackAction(wrenna, target, &Arrow(*wrenna))));
        PlayQueue(0.01f);
        EXPECT_EQ(Arrow(*wrenna).IsLightning(), lightning) << "rank " << rank;
        EXPECT_EQ(target->HasCondition(eConditionType::Freeze), lightning) << "rank " << rank;
        // The log isn't cleared between rows. Rank05 writes the line once and Rank01 must add
        // none, so the count stays at 1. This depends on Rank05 coming first.
        EXPECT_EQ(CountBacklogLines(Utf8(u8"雷弓は雷の矢をはなった！")), 1) << "rank " << rank;
        // Both cells are used again by the next row.
        map->RemoveObject(*wrenna);
        map->RemoveObject(*target);
    }
}

}  // namespace
