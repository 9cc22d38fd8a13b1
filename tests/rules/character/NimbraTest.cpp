// The shadow girl on a text-drawn room: her covert strike's two strengths, her fade cycle over turns
// by rank and hit points, holding back inside rooms, and the fade counter kept by a save.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "persist/Serializer.h"
#include "rules/character/Nimbra.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

class NimbraTest : public CharacterTest {
protected:
    // Builds on the base fixture's scripts rather than replacing them, so the other actors placed
    // by these tests keep their records and Nimbra's is added beside them.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "影娘", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Nimbra] = StatusOfEverySide(record);
        return chunks;
    }
    // The rank has to be written before OnAppear runs, because whether she appears faded depends
    // on it: an enemy at Rank01 comes into view unfaded, one at Rank03 already has StealthEx.
    CActor* Shadow(int category, int rank, TaPoint cell = {2, 2}) {
        CActor* nimbra = Place(eActorType::Nimbra, category, cell);
        nimbra->GetStatus().rank = static_cast<std::uint8_t>(rank);
        Behaviour(*nimbra).OnAppear();
        return nimbra;
    }
    // The cast is unchecked, so it holds only for an actor placed as eActorType::Nimbra.
    static Nimbra& Behaviour(CActor& nimbra) { return static_cast<Nimbra&>(*ActorImplOf(nimbra)); }
    // The upkeeps until her StealthEx changes (at most `limit`).
    static int TurnsUntilChange(CActor& nimbra, int limit = 100) {
        // Remembering the state at the start lets one helper time both phases: it waits for the
        // fade to end when she is faded, and for it to begin when she is in view. The upkeep that
        // brings the change is counted, and -1 means that none did within the limit.
        const bool faded = nimbra.HasCondition(eConditionType::StealthEx);
        for (int turn = 1; turn <= limit; ++turn) {
            Behaviour(nimbra).OnUpkeep();
            if (nimbra.HasCondition(eConditionType::StealthEx) != faded) {
                return turn;
            }
        }
        return -1;
    }
};

TEST_F(NimbraTest, HerCovertStrikeLandsAtHalfStrengthBelowADrawOf50) {
    CActor* nimbra = Shadow(Category::Enemy, Rank::Rank01);
    CActor* player = Place(0, Category::Player, {3, 2});
    const auto& methods = ActorImplOf(*nimbra)->GetMethods();
    ASSERT_EQ(methods.size(), 1u);
    CAttackMethod& covert = *methods[0];
    EXPECT_EQ(covert.hitKind, AttackFixed);
    // The pairs take both sides of the boundary, 49 and 50, and both ends of the range, 0 and 99.
    for (const auto& [draw, power] :
         {std::pair{49u, CovertAttack::kHalf}, std::pair{50u, CovertAttack::kFull},
          std::pair{0u, CovertAttack::kHalf}, std::pair{99u, CovertAttack::kFull}}) {
        // The draw is queued ahead of Setup, so it is waiting whichever of the two steps below
        // takes it.
        world.random.Queue({draw});
        covert.Setup(nimbra, player, nullptr);
        covert.Prepare();
        EXPECT_FLOAT_EQ(covert.power, power) << "draw " << draw;
    }
}

TEST_F(NimbraTest, ARank03FoeFadesAfter15VisibleTurnsOr7WhenHurtAndStaysFadedFor10) {
    CActor* nimbra = Shadow(Category::Enemy, Rank::Rank03);
    // Every count below relies on this start. The calls follow on from one another, so they time a
    // faded, a visible, another faded and another visible phase in turn.
    ASSERT_TRUE(nimbra->HasCondition(eConditionType::StealthEx)) << "she appears faded";
    EXPECT_EQ(TurnsUntilChange(*nimbra), 10);
    EXPECT_EQ(TurnsUntilChange(*nimbra), 15);
    EXPECT_EQ(TurnsUntilChange(*nimbra), 10);
    // The third count has just ended a fade, so the hit points drop at the very start of a visible
    // phase and the 7 is measured from its first turn.
    nimbra->SetHitpoint(nimbra->GetStatus().maxHitPoints / 4);
    EXPECT_EQ(TurnsUntilChange(*nimbra), 7);
}

TEST_F(NimbraTest, OnlyAPartnerEnemyOrBossFromRank02FadesAndAtRank05SheIsInViewTenTurns) {
    const struct {
        int category;
        int rank;
        bool appearsFaded;
        // Upkeeps until she fades, counted from a forced start in view; -1 stands for no fade
        // within the 30 tried, a limit above the longest expected wait of 20.
        int visibleTurns;
    } cases[] = {
        {Category::Enemy, Rank::Rank01, false, -1},     {Category::Player, Rank::Rank03, false, -1},
        {Category::NonPlayer, Rank::Rank03, false, -1}, {Category::Friend, Rank::Rank02, true, 20},
        {Category::Boss, Rank::Rank05, true, 10},
    };
    // The actors are not removed between cases, so each takes its own column, from (1, 1) to (5,
    // 1).
    int column = 1;
    for (const auto& c : cases) {
        CActor* nimbra = Shadow(c.category, c.rank, {column++, 1});
        EXPECT_EQ(nimbra->HasCondition(eConditionType::StealthEx), c.appearsFaded)
            << "category " << c.category;
        // From the start of her visible phase.
        nimbra->GetConditions().RemoveCondition(eConditionType::StealthEx);
        EXPECT_EQ(TurnsUntilChange(*nimbra, 30), c.visibleTurns) << "category " << c.category;
    }
}

TEST_F(NimbraTest, InsideARoomSheHoldsBackOneTimeInFiveButNeverInACorridor) {
    CActor* nimbra = Shadow(Category::Enemy, Rank::Rank02);
    Nimbra& behaviour = Behaviour(*nimbra);
    // The two draws lie on either side of the one-in-five limit: 19 makes her hold back, which is
    // the 0, and 20 lets her go on, which is the -1.
    world.random.Queue({19, 20});
    EXPECT_EQ(behaviour.DecideAttack(), 0);
    EXPECT_EQ(behaviour.DecideAttack(), -1);
    // Shadow's default cell is (2, 2), so this turns the ground under her into a corridor without
    // moving her.
    world.corridors.insert({2, 2});
    // The result alone would not show why she went on, since a high draw also gives -1. The
    // unchanged count shows that the corridor settles it before a number is drawn.
    const int draws = world.random.draws;
    EXPECT_EQ(behaviour.DecideAttack(), -1);
    EXPECT_EQ(world.random.draws, draws) << "no draw in a corridor";
}

TEST_F(NimbraTest, HerFadeCounterSurvivesASaveAndAShortRecordIsRefused) {
    CActor* nimbra = Shadow(Category::Enemy, Rank::Rank03);
    // Four upkeeps stay inside the ten faded turns of a Rank03 enemy, so no phase change resets
    // the count before it is saved.
    for (int turn = 0; turn < 4; ++turn) {
        Behaviour(*nimbra).OnUpkeep();
    }
    Serializer out;
    Behaviour(*nimbra).Serialize(out);
    const std::vector<std::uint8_t> record = out.Data();
    ASSERT_EQ(record.size(), static_cast<std::size_t>(IActorImpl::kRecordSize) + 2);

    // A second Nimbra that has appeared but had no upkeep, so the 4 read back below has to come
    // from the record.
    CActor* other = Shadow(Category::Enemy, Rank::Rank03, {5, 2});
    Deserializer in;
    in.Assign(record);
    ASSERT_TRUE(Behaviour(*other).Deserialize(in));
    EXPECT_EQ(Behaviour(*other).GetFadeCounter(), 4);
    Deserializer shortRecord;
    // Dropping a single byte is the smallest possible cut, so a record must be complete to be
    // accepted.
    shortRecord.Assign(std::vector<std::uint8_t>(record.begin(), record.end() - 1));
    EXPECT_FALSE(Behaviour(*other).Deserialize(shortRecord));
}

}  // namespace
