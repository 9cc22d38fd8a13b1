// The archer on a text-drawn hall: her arrows by side and rank, the blasts she shrugs off at Rank05,
// and what her poison, sleeping and explosive arrows do where they strike.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "actor/ActorActions.h"
#include "map/DirectionType.h"
#include "rules/attacks/PenetrationArrow.h"
#include "rules/character/Usmelda.h"
#include "rules/items/drug/Detonation.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// Writes down a pushed level change and does not apply it, so a test can see that a rise was asked
// for while the actor's level stays as it was.
class RecordingLevels final : public IActorActions {
public:
    void PushLevelChange(CActor& actor, int steps) override { changes.push_back({&actor, steps}); }
    std::vector<std::pair<CActor*, int>> changes;
};

// Takes the place of the real blasts: nothing explodes, and the arguments of each push are kept
// for the test to compare.
class RecordingDetonations final : public IDetonations {
public:
    void Push(CActor& exploding, TaPoint cell, int strength, int attackId) override {
        blasts.push_back({&exploding, cell, strength, attackId});
    }
    // Push fills this by position, so the members must keep the order of its arguments.
    struct Blast {
        CActor* by;
        TaPoint cell;
        int strength;
        int attackId;
    };
    std::vector<Blast> blasts;
};

class UsmeldaTest : public CharacterTest {
protected:
    // Only friend, enemy and boss have a record, the three sides on which these tests place her.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Usmelda] = R"(Status = {
            friend = { name = "射手", hp = 30 }, enemy = { { name = "射手", hp = 30 } },
            boss = { name = "射手", hp = 30 } })";
        return chunks;
    }
    // Both recorders are installed before any actor is placed, so whatever an arrow pushes lands
    // in them.
    void SetUp() override {
        CharacterTest::SetUp();
        SetActorActions(&levels);
        InstallDetonations(&detonations);
    }
    // The recorders are members of the fixture while the installed pointers outlive it, so they
    // are taken out here, before the fixture and its recorders are destroyed.
    void TearDown() override {
        InstallDetonations(nullptr);
        SetActorActions(nullptr);
        CharacterTest::TearDown();
    }
    // The rank is written straight into the status and the methods are rebuilt last, because the
    // set of arrows depends on the rank. Without that call she would keep the arrows of the rank
    // she was placed with. She faces east, toward the cell (3, 2) where the player stands.
    CActor* UsmeldaOf(int category, int rank, TaPoint cell) {
        CActor* usmelda = Place(eActorType::Usmelda, category, cell);
        usmelda->GetStatus().rank = static_cast<std::uint8_t>(rank);
        usmelda->GetStatus().facing = eDirectionType::East;
        ActorImplOf(*usmelda)->SetupAttackMethods();
        return usmelda;
    }
    // An actor with 999 hit points, so that several arrows in a row leave it alive and its
    // conditions can still be read. The maximum is raised first and the hit points then fill it.
    CActor* Sturdy(int type, int category, TaPoint cell) {
        CActor* actor = Place(type, category, cell);
        actor->SetBaseMaxHitpoint(999);
        actor->RecalcMaxHitpoint();
        actor->SetHitpoint(999);
        return actor;
    }
    // The drug arrow of the kind, its hit applied hidden on the target; the hit points lost.
    int Hit(CActor& usmelda, int kind, CActor& target) {
        // Takes the first method of the kind. The cast is unchecked, so callers must pass only
        // kinds that belong to arrows.
        for (const auto& method : ActorImplOf(usmelda)->GetMethods()) {
            if (method->GetKind() == kind) {
                auto& arrow = static_cast<ArrowAttack&>(*method);
                arrow.Setup(&usmelda, &target, nullptr);
                return arrow.HitHidden(&target, false);
            }
        }
        // The 0 returned below also means "no hit points lost", which one test expects, so a
        // missing arrow is reported as a failure of its own.
        ADD_FAILURE() << "no method of kind " << kind;
        return 0;
    }

    RecordingLevels levels;
    RecordingDetonations detonations;
};

TEST_F(UsmeldaTest, HerArrowsFollowHerSideAndRank) {
    // `drugs` lists the kinds expected after the first arrow, in the order of the method list.
    struct Case {
        int category;
        int rank;
        bool piercing;
        std::vector<int> drugs;
    };
    // An enemy carries only the drug arrow of her rank, a friend gathers them as she rises, and a
    // boss has all three even at Rank01. At Rank05 the enemy thus has two methods, the arrow and
    // 24, while the friend has four.
    const Case cases[] = {
        {Category::Enemy, eActorRank::Rank02, false, {}},
        {Category::Enemy, eActorRank::Rank03, false, {22}},
        {Category::Enemy, eActorRank::Rank04, true, {23}},
        {Category::Enemy, eActorRank::Rank05, true, {24}},
        {Category::Friend, eActorRank::Rank02, false, {}},
        {Category::Friend, eActorRank::Rank04, true, {22, 23}},
        {Category::Friend, eActorRank::Rank05, true, {22, 23, 24}},
        {Category::Boss, eActorRank::Rank01, false, {22, 23, 24}},
    };
    for (const Case& c : cases) {
        CActor* usmelda = UsmeldaOf(c.category, c.rank, {2, 2});
        const auto& methods = ActorImplOf(*usmelda)->GetMethods();
        // An assertion and not an expectation, because the loop below indexes up to
        // methods[drugs.size()].
        ASSERT_EQ(methods.size(), 1 + c.drugs.size()) << c.category << " rank " << c.rank;
        // The piercing arrow is told by its class, since this test has no kind number for it.
        EXPECT_EQ(dynamic_cast<PenetrationArrow*>(methods[0].get()) != nullptr, c.piercing);
        for (std::size_t k = 0; k < c.drugs.size(); ++k) {
            EXPECT_EQ(methods[k + 1]->GetKind(), c.drugs[k]);
        }
        // Frees (2, 2), where the next case places its own archer.
        map->RemoveObject(*usmelda);
    }
}

TEST_F(UsmeldaTest, AtRank05ABlastTakesNothingAndLeavesHerASkimmer) {
    // The two ranks on either side of the change: Rank04 still takes the blast, Rank05 does not.
    for (const int rank : {eActorRank::Rank04, eActorRank::Rank05}) {
        CActor* usmelda = UsmeldaOf(Category::Enemy, rank, {2, 2});
        // The blast is built by hand as a fixed 12, well below her 30 hit points, so the loss can
        // be compared exactly and she survives it.
        AttackInfo blast;
        blast.target = usmelda;
        blast.hitKind = AttackFixed;
        blast.damageKind = DamageBlast;
        blast.effectKind = EffectHitPoints;
        blast.damage = 12;
        DamageResult result;
        // The result goes in already marked as landed, so a loss of 0 comes from her immunity and
        // not from a miss.
        result.landed = 1;
        usmelda->ResolveAttack(blast, result);
        const bool immune = rank == eActorRank::Rank05;
        EXPECT_EQ(result.hitPointsLost, immune ? 0 : 12) << "rank " << rank;
        // The race goes with the immunity: after the same blast she is a Skimmer at Rank05 and not
        // at Rank04.
        EXPECT_EQ(usmelda->GetStatus().HasRace(eActorRace::Skimmer), immune);
        map->RemoveObject(*usmelda);
    }
}

TEST_F(UsmeldaTest, ThePoisonSlowsAndSapsPowerOrRaisesAPoisonCreatureAndSparesAnExtraBoss) {
    CActor* usmelda = UsmeldaOf(Category::Boss, eActorRank::Rank01, {2, 2});
    CActor* player = Sturdy(0, Category::Player, {3, 2});
    player->SetPower(5);
    Hit(*usmelda, PoisonDrinkArrow::kKind, *player);
    EXPECT_TRUE(player->HasCondition(eConditionType::Slow));
    // Each poisoned hit takes one point of base power: 5 becomes 4 here and 3 after the second
    // hit.
    EXPECT_EQ(player->GetStatus().basePower, 4);
    EXPECT_EQ(player->GetActionPoints(), player->GetActionSpeed()) << "one slowed round left";
    EXPECT_TRUE(Logged(Utf8(u8"は鈍足になった！")));

    // A value that a second reset would overwrite. It must survive the next hit, while the power
    // still falls.
    player->SetActionPoints(170);
    Hit(*usmelda, PoisonDrinkArrow::kKind, *player);
    EXPECT_EQ(player->GetActionPoints(), 170) << "already slowed: no reset";
    EXPECT_EQ(player->GetStatus().basePower, 3);

    CActor* pollika = Sturdy(eActorType::Pollika, Category::Enemy, {2, 3});
    pollika->SetActionPoints(100);
    // Hit returns the hit points lost, so 0 says the poison arrow does the creature no damage.
    // What it gets instead is the level change recorded below, at the cost of its 100 action
    // points.
    EXPECT_EQ(Hit(*usmelda, PoisonDrinkArrow::kKind, *pollika), 0);
    ASSERT_EQ(levels.changes.size(), 1u);
    EXPECT_EQ(levels.changes[0].first, pollika);
    EXPECT_EQ(pollika->GetActionPoints(), 0);
    EXPECT_FALSE(pollika->HasCondition(eConditionType::Slow));

    CActor* extra = Sturdy(0, Category::Enemy, {3, 3});
    // The race is a set of bits, so the boss bit is added and the others are kept.
    extra->GetStatus().race |= 1U << eActorRace::ExtraBoss;
    Hit(*usmelda, PoisonDrinkArrow::kKind, *extra);
    EXPECT_FALSE(extra->HasCondition(eConditionType::Slow));
}

TEST_F(UsmeldaTest, TheSleepingDrugPutsToSleepAndTheExplosiveBlastsOnTheStruckCell) {
    CActor* usmelda = UsmeldaOf(Category::Boss, eActorRank::Rank01, {2, 2});
    CActor* player = Sturdy(0, Category::Player, {3, 2});
    Hit(*usmelda, SleepDrinkArrow::kKind, *player);
    EXPECT_TRUE(player->HasCondition(eConditionType::Sleep));
    EXPECT_TRUE(Logged(Utf8(u8"は寝てしまった！")));

    // With misses off, the blast is expected without queuing a draw for it.
    world.missEnabled = false;
    Hit(*usmelda, DetonatingDrinkArrow::kKind, *player);
    ASSERT_EQ(detonations.blasts.size(), 1u) << "no roll";
    // The blast is credited to the archer, though its cell is that of the struck player at x 3.
    EXPECT_EQ(detonations.blasts[0].by, usmelda);
    EXPECT_EQ(detonations.blasts[0].cell.x, 3);
    EXPECT_EQ(detonations.blasts[0].strength, 1);
    EXPECT_EQ(detonations.blasts[0].attackId, 24);
}

}  // namespace
