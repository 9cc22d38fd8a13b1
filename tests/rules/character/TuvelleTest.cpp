// The rain girl on a text-drawn room: her two methods by category, the fellow monsters an enemy
// Tuvelle seeks out and leaves Unhinged, and a partner's surprise that jolts an ally into a skill or
// costs a foe its actions and, from Rank05, its drop once.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/ColdSpell.h"
#include "rules/character/SurpriseRaid.h"
#include "rules/character/Tuvelle.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingBehaviorActions.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// Fixture for both sides of her behaviour. Tests read the attacks and parallel pushes that her
// surprise hands to `actions` instead of playing them out.
class TuvelleTest : public CharacterTest {
protected:
    // Both records go to every side, because one test walks her through all five categories and
    // another needs Gwenna as an ally who has a skill to use.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "雨女", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Tuvelle] = StatusOfEverySide(record);
        const std::string winter = R"({ name = "雪娘", hp = 200 })";
        chunks[eActorType::Gwenna] = StatusOfEverySide(winter);
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        InstallBehaviorActions(actions);
        // One weapon entry is the whole SpawnItems table, so a drop drawn from it has no second
        // entry to choose.
        world.dropTables[SpawnItems] = {{10, eItemCategory::Weapon, 0, 4, 4, 1, 0}};
    }
    CActor* Rain(int category, TaPoint cell, int rank = eActorRank::Rank01) {
        return PlaceRanked(eActorType::Tuvelle, category, cell, rank);
    }
    // Relies on the order in which her methods are set up: the strike at 0, the raid at 1. The
    // cast is unchecked, so a change of that order must be followed here; the first test checks
    // the kind.
    static SurpriseRaid& Raid(CActor& tuvelle) {
        return static_cast<SurpriseRaid&>(*ActorImplOf(tuvelle)->GetMethods().at(1));
    }
    // The target given counts for an enemy Tuvelle. A partner's raid picks among her neighbours by
    // a draw, so the actor passed here need not be the one struck.
    void Surprise(CActor& tuvelle, CActor& target) { Use(tuvelle, Raid(tuvelle), &target); }

    RecordingBehaviorActions actions;
};

TEST_F(TuvelleTest, HerSurpriseIsAnAdjacentSureThingAsAFoeAndARareSightSkillOnThePlayersSide) {
    // Two shapes are expected: in sight at rate 5 for Player, Friend and Boss, adjacent at rate
    // 100 for NonPlayer and Enemy. Only the second pair accepts candidates.
    const struct {
        int category;
        int rangeType;
        int rate;
        bool accepts;
    } cases[] = {
        {Category::Player, RangeInSight, 5, false},  {Category::Friend, RangeInSight, 5, false},
        {Category::Boss, RangeInSight, 5, false},    {Category::NonPlayer, RangeAdjacent, 100, true},
        {Category::Enemy, RangeAdjacent, 100, true},
    };
    // The actors of earlier cases stay on the map, so each case takes the next cell, from (1, 1)
    // to (5, 1).
    int column = 1;
    for (const auto& c : cases) {
        CActor* tuvelle = Rain(c.category, {column++, 1});
        const auto& methods = ActorImplOf(*tuvelle)->GetMethods();
        ASSERT_EQ(methods.size(), 2u);
        EXPECT_EQ(methods[0]->GetKind(), 0);
        const SurpriseRaid& raid = Raid(*tuvelle);
        EXPECT_EQ(raid.GetKind(), SurpriseRaid::kKind);
        EXPECT_EQ(raid.rangeType, c.rangeType) << "category " << c.category;
        EXPECT_EQ(raid.useRate, c.rate) << "category " << c.category;
        // The candidate is an empty one, so the answer differs between cases by her side alone.
        EXPECT_EQ(raid.AcceptsCandidate({}), c.accepts) << "category " << c.category;
        EXPECT_NEAR(tuvelle->GetClip(SurpriseRaid::kLeapClip)->Length(), 0.5f, 1e-6);
        EXPECT_NEAR(tuvelle->GetClip(SurpriseRaid::kScareClip)->Length(), 0.4f, 1e-6);
        EXPECT_EQ(tuvelle->GetClip(SurpriseRaid::kLeapClip)->pages.front(), 4);
    }
}

TEST_F(TuvelleTest, AnEnemyTuvelleSeeksOutFellowMonstersNotYetUnhingedAndLeavesThemUnhinged) {
    Place(0, Category::Player, {8, 3});
    CActor* tuvelle = Rain(Category::Enemy, {2, 2});
    CActor* calm = Place(kOther, Category::Enemy, {3, 2});
    // Same type and side as the calm one, so that the condition set next is what should make her
    // pass it over.
    CActor* unhinged = Place(kOther, Category::Enemy, {5, 2});
    ASSERT_TRUE(unhinged->GetConditions().SetCondition(eConditionType::Unhinged, -1));
    TargetClass kind;
    // IsValidTarget fills `kind` for a valid target, so its flag and group are read only after
    // this assertion. The later calls reuse the variable but look at the returned value alone.
    ASSERT_TRUE(ActorImplOf(*tuvelle)->IsValidTarget(*calm, kind));
    EXPECT_EQ(kind.flag, 1);
    EXPECT_EQ(kind.group, 0) << "the most urgent group";
    EXPECT_FALSE(ActorImplOf(*tuvelle)->IsValidTarget(*unhinged, kind)) << "one already Unhinged is ignored";

    Surprise(*tuvelle, *calm);
    EXPECT_TRUE(calm->HasCondition(eConditionType::Unhinged));
    EXPECT_TRUE(Logged(Utf8(u8"雨女の不意打ち！")));
    EXPECT_FALSE(ActorImplOf(*tuvelle)->IsValidTarget(*calm, kind)) << "now Unhinged";
}

TEST_F(TuvelleTest, APartnersSurprisePicksANeighbourByTheDrawAndJoltsAnAllyIntoItsSkill) {
    Place(0, Category::Player, {8, 3});
    CActor* tuvelle = Rain(Category::Friend, {2, 2});
    // Asked before the neighbours are placed. The player at (8, 3) is six columns away and does
    // not count as beside her.
    EXPECT_FALSE(Raid(*tuvelle).CanUse(tuvelle)) << "nobody beside her";
    CActor* gwenna = Place(eActorType::Gwenna, Category::Friend, {3, 2});
    CActor* foe = Place(kOther, Category::Enemy, {1, 2});
    // Two points make either outcome visible: still 2 when the draw takes Gwenna, 0 when it takes
    // the foe.
    foe->SetActionPoints(2);
    ASSERT_TRUE(Raid(*tuvelle).CanUse(tuvelle));

    // The neighbours in reading order are the foe (west) and Gwenna (east): draw 1 takes Gwenna.
    world.random.Queue({1});
    // The foe is passed as the target in both rounds, yet the queued draw decides who is startled.
    Surprise(*tuvelle, *foe);
    ASSERT_EQ(actions.attacks.size(), 1u) << "the ally uses a skill at once";
    // The recorder only keeps the pushed attack, so the user and the method are checked, not the
    // damage of the spell.
    EXPECT_EQ(actions.attacks[0].user, gwenna);
    EXPECT_EQ(actions.attacks[0].method->GetKind(), ColdSpell::kKind);
    EXPECT_EQ(foe->GetActionPoints(), 2) << "the foe was spared";

    // Draw 0 takes the first neighbour in reading order, the foe at (1, 2).
    world.random.Queue({0});
    Surprise(*tuvelle, *foe);
    EXPECT_EQ(foe->GetActionPoints(), 0) << "the startled foe loses its actions";
    EXPECT_EQ(actions.parallel, 0) << "no drop below Rank05";
}

TEST_F(TuvelleTest, ARank05PartnerMakesAFoeDropOnceHoweverOftenSheStartlesIt) {
    Place(0, Category::Player, {8, 3});
    CActor* tuvelle = Rain(Category::Friend, {2, 2}, eActorRank::Rank05);
    CActor* foe = Place(kOther, Category::Enemy, {3, 2});
    // The same draws are queued before both surprises, so the second is not refused its drop
    // because of a different queue.
    for (int time = 0; time < 2; ++time) {
        world.random.Queue({0, 50, 0});
        Surprise(*tuvelle, *foe);
    }
    // Two surprises but one push: the first makes the foe drop, the second finds that it has
    // already done so.
    EXPECT_EQ(actions.parallel, 1);
    EXPECT_TRUE(Logged(Utf8(u8"雨女の不意打ち！")));
}

TEST_F(TuvelleTest, UnseenTheSurpriseActsAtOnce) {
    Place(0, Category::Player, {8, 3});
    CActor* tuvelle = Rain(Category::Enemy, {2, 2});
    CActor* calm = Place(kOther, Category::Enemy, {3, 2});
    SurpriseRaid& raid = Raid(*tuvelle);
    // The steps are run by hand in the order Setup, Prepare, Execute. `shown` is cleared between
    // the last two, so Execute takes the unseen way and its whole effect must be there when it
    // returns, with no queue played.
    raid.Setup(tuvelle, calm, nullptr);
    ASSERT_TRUE(raid.Prepare());
    raid.shown = 0;
    raid.Execute();
    EXPECT_TRUE(calm->HasCondition(eConditionType::Unhinged));
    // She stands at (2, 2) and the target at (3, 2), so facing her means turning west, which is
    // direction 6.
    EXPECT_EQ(calm->GetStatus().facing, 6) << "the target turned toward her (west)";
    EXPECT_TRUE(Logged(Utf8(u8"雨女の不意打ち！")));
}

}  // namespace
