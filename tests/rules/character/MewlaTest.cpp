// The cat on a text-drawn room with a pool: its blows by rank and side, its speed by the water and
// puddles around it, and drowning.
#include <gtest/gtest.h>

#include <vector>

#include "rules/character/Mewla.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingTurnOrder.h"

namespace {

using Category = eActorCategory;

// One room, 1..8 × 1..3, with a pool cell at (6, 2).
constexpr const char* kRoom =
    "%%%%%%%%%%\n"
    "%........%\n"
    "%.....~..%\n"
    "%........%\n"
    "%%%%%%%%%%\n";

// Calls the attack setup, upkeep and after-move hooks of a single cat directly and reads the
// result from its status, its attack method or the recorded deaths; no action queue is played.
// Each test places its cats through Cat, which rebuilds their attacks for the wanted rank, and
// Strike then hands out the first of those attacks. Tests that run a table take each cat off the
// map before the next row, because rows reuse the same cells.
class MewlaTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 8, 3)});
    }
    // The rank goes straight into the status after placement, so the attack methods are cleared
    // and set up again; the ones made before would not have been built for this rank.
    CActor* Cat(int category, TaPoint cell, int rank = 0) {
        CActor* cat = Place(eActorType::Mewla, category, cell);
        cat->GetStatus().rank = static_cast<std::uint8_t>(rank);
        ActorImplOf(*cat)->ClearAttackMethods();
        ActorImplOf(*cat)->SetupAttackMethods();
        return cat;
    }
    // Relies on method 0 being the plain strike: the cast is unchecked, while at() throws if the
    // list is empty.
    CStrikeAttack& Strike(CActor& cat) {
        return static_cast<CStrikeAttack&>(*ActorImplOf(cat)->GetMethods().at(0));
    }
};

TEST_F(MewlaTest, AnEnemyStrikesMoreOftenAtHigherRanksAPartnerAsOftenAsItsOrbsAllow) {
    struct Case {
        int rank;
        int strikes;
        float power;
    };
    const Case cases[] = {{0, 1, 1.1f}, {1, 2, 0.6f}, {2, 4, 0.35f}, {3, 6, 0.2667f}, {4, 8, 0.225f}};
    for (const Case& c : cases) {
        CActor* cat = Cat(Category::Enemy, {1, 1}, c.rank);
        CStrikeAttack& strike = Strike(*cat);
        strike.Setup(cat, nullptr, nullptr);
        EXPECT_EQ(strike.GetKind(), 0);
        EXPECT_EQ(strike.strikes, c.strikes) << "rank " << c.rank;
        EXPECT_NEAR(strike.power, c.power, 0.001f) << "rank " << c.rank;
        // Frees (1, 1) for the cat of the next rank.
        map->RemoveObject(*cat);
    }
    CActor* partner = Cat(Category::Friend, {1, 1}, eActorRank::Rank03);
    Strike(*partner).Setup(partner, nullptr, nullptr);
    EXPECT_EQ(Strike(*partner).strikes, 1) << "no orbs";
    EXPECT_NEAR(Strike(*partner).power, 0.35f, 0.001f);
}

// Clip 8 is tested right after clip 7, so a rate change that ran one clip too far would fail here.
TEST_F(MewlaTest, DampFloorCostsItsPathFiftyAndItsWalkPlaysFaster) {
    CActor* cat = Cat(Category::Enemy, {1, 1});
    EXPECT_EQ(cat->GetAttribute(Mewla::kDampTerrainClass), Mewla::kDampStepCost);
    EXPECT_EQ(cat->GetClip(0)->fps, Mewla::kWalkRate);
    EXPECT_EQ(cat->GetClip(7)->fps, Mewla::kWalkRate);
    EXPECT_NE(cat->GetClip(8)->fps, Mewla::kWalkRate) << "the action pose keeps its rate";
}

// Only the cell, the puddle and the condition differ between rows; each change of speed is made by
// a single OnUpkeep call.
TEST_F(MewlaTest, BesideWaterOrOnAPuddleItLosesItsQuicknessUnlessSlowedAndInWaterItDrowns) {
    struct Case {
        TaPoint cell;
        bool puddle;
        int condition;
        int baseSpeed;
    };
    const Case cases[] = {
        {{2, 2}, false, -1, eSpeedType::Quick},                       // dry ground
        {{5, 2}, false, -1, eSpeedType::Normal},                      // beside the pool
        {{2, 2}, true, -1, eSpeedType::Normal},                       // on a puddle
        {{5, 2}, false, eConditionType::Slow, eSpeedType::Slow2},     // left alone while slowed
        {{5, 2}, false, eConditionType::Silence, eSpeedType::Slow2},  // and while silenced
    };
    int row = 0;
    for (const Case& c : cases) {
        CActor* cat = Cat(Category::Enemy, c.cell);
        // Slow2 is a speed that no row without a condition expects. If it is still there
        // afterwards, upkeep left the speed alone; Quick or Normal shows that upkeep wrote it.
        cat->GetStatus().baseSpeed = eSpeedType::Slow2;
        // Without this the puddle of row 2 would stay on the floor for the rows after it.
        world.landforms.clear();
        if (c.puddle) {
            world.landforms[{c.cell.x, c.cell.y}] = eLandformType::Puddle;
        }
        // A condition of -1 in the table stands for none.
        if (c.condition >= 0) {
            cat->GetConditions().SetCondition(c.condition, 10);
        }
        RecordingTurnOrder deaths;
        ActorImplOf(*cat)->OnUpkeep();
        EXPECT_EQ(cat->GetStatus().baseSpeed, c.baseSpeed) << "row " << row;
        EXPECT_TRUE(deaths.deaths.empty());
        map->RemoveObject(*cat);
        ++row;
    }

    // Drowning is checked through AfterMove, not upkeep: standing on the pool cell gives exactly
    // one death, with no killer and attack kind 15.
    CActor* swimmer = Cat(Category::Enemy, {6, 2});
    RecordingTurnOrder deaths;
    ActorImplOf(*swimmer)->AfterMove();
    ASSERT_EQ(deaths.deaths.size(), 1u);
    EXPECT_EQ(deaths.deaths[0].victim, swimmer);
    EXPECT_EQ(deaths.deaths[0].killer, nullptr);
    EXPECT_EQ(deaths.deaths[0].attackKind, 15);
}

}  // namespace
