// The swordswoman on a text-drawn room: what her second blade does by side, race and condition, the
// first blade through defence and the second against it, the passes that end although blades land,
// and the half-phantom that rises where she fell unless she fell impaired.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "actor/battle/DamageRecords.h"
#include "command/CommandController.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Kestra.h"
#include "rules/character/TwoSwords.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"
#include "world/DeadInfo.h"

namespace {

using Category = eActorCategory;
using C = eConditionType;

// Behaviour actions go into the test's own queue here, so whatever her code asks for takes effect
// once PlayQueue runs. The blade tests stop earlier: they prepare a strike and read its computed
// results without playing it.
class KestraTest : public CharacterTest {
protected:
    // Kestra and the half-phantom each get a friend and an enemy record, because she is tested on
    // both sides and the phantom must be able to rise on either.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Half] = R"(Status = {
            friend = { name = "半霊", hp = 20 }, enemy = { { name = "半霊", hp = 20 } } })";
        chunks[eActorType::Kestra] = R"(Status = {
            friend = { name = "剣士", hp = 40, atk = 30 }, enemy = { { name = "剣士", hp = 40, atk = 30 } } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        InstallBehaviorActions(actions);
    }
    CActor* Swordswoman(int category, TaPoint cell) {
        CActor* kestra = Place(eActorType::Kestra, category, cell);
        ActorImplOf(*kestra)->SetupAttackMethods();
        return kestra;
    }
    // Her strike prepared on the target beside her.
    TwoSwords& Strike(CActor& kestra, CActor& target) {
        // Entry 0 of her methods has to be the two-sword strike. The cast to a reference throws if
        // it is anything else, so a changed method order stops the test here.
        auto& blades = dynamic_cast<TwoSwords&>(*ActorImplOf(kestra)->GetMethods().at(0));
        blades.Setup(&kestra, &target, &commands);
        // Preparing is what fills the targets and their results, so callers can read them at once.
        // The returned method belongs to her own list, so read it before she is removed.
        EXPECT_TRUE(blades.Prepare());
        return blades;
    }
    // Gives null for a cell with no actor on it, which the impaired case below relies on.
    CActor* StandingOn(TaPoint cell) {
        return AsActor(map->GetCell(cell.x, cell.y)->GetOccupant(eGameObjType::Actor));
    }

    CCommandController commands;
    QueuedActions actions{queue};
};

TEST_F(KestraTest, TheSecondBladeInvitesASpiritToDeathCuresADisturbedMindOrCutsAgain) {
    struct Case {
        const char* what;
        int kestraSide;
        bool spirit;
        bool boss;
        // A value of −1 leaves the foe without a condition.
        int condition;
        int secondKind;  // the damage kind of the second blade's result
    };
    // The first two rows differ only by Confusion and both expect instant death, so race has to be
    // judged before the cure. The third and fourth rows show the limits: a boss, or a swordswoman
    // on the enemy side, turns the same blade into a plain cut.
    const Case cases[] = {
        {"a partner on a spirit", Category::Friend, true, false, -1, DamageInstantDeath},
        {"a partner on a disturbed spirit", Category::Friend, true, false, C::Confusion, DamageInstantDeath},
        {"a partner on a spirit boss", Category::Friend, true, true, -1, DamagePhysical},
        {"an enemy on a spirit", Category::Enemy, true, false, -1, DamagePhysical},
        {"a partner on a confused foe", Category::Friend, false, false, C::Confusion, DamageEffectOnly},
        {"a plain foe", Category::Friend, false, false, -1, DamagePhysical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CActor* kestra = Swordswoman(c.kestraSide, {2, 2});
        // The foe always stands on the side opposite hers. The boss flag counts only when she is a
        // partner; against an enemy swordswoman the foe is a plain friend.
        const int foeSide =
            c.kestraSide == Category::Friend ? (c.boss ? Category::Boss : Category::Enemy) : Category::Friend;
        CActor* foe = Place(0, foeSide, {3, 2});
        if (c.spirit) {
            // Race is a set of bits, so the spirit bit is added to those the actor already has.
            foe->GetStatus().race |= 1U << eActorRace::Spirit;
        }
        if (c.condition >= 0) {
            foe->GetConditions().SetCondition(c.condition, -1);
        }
        TwoSwords& blades = Strike(*kestra, *foe);
        const auto& results = blades.GetTargets().at(0).results;
        ASSERT_EQ(results.size(), 2u) << "the passes counted before the second blades began";
        EXPECT_EQ(results[1].info.damageKind, c.secondKind);
        // Both blades belong to one strike, the second following the first by the fixed gap.
        EXPECT_FLOAT_EQ(results[1].time, results[0].time + CStrikeAttack::kStrikeGap);
        if (c.secondKind == DamageEffectOnly) {
            EXPECT_EQ(results[1].condition, C::Confusion);
            // The cure does no damage, so the result carries the condition that was lifted and the
            // message is built from it.
            blades.LogHitMessage(kestra, foe, results[1], false);
            EXPECT_TRUE(Logged(Utf8(u8"混乱状態が解除された！")));
        }
        // Both leave the map so that the next case can use {2, 2} and {3, 2} again.
        map->RemoveObject(*kestra);
        map->RemoveObject(*foe);
    }
}

TEST_F(KestraTest, TheFirstBladeCutsThroughDefenceAndTheSecondMeetsIt) {
    CActor* kestra = Swordswoman(Category::Enemy, {2, 2});
    CActor* partner = Place(0, Category::Friend, {3, 2});
    // Defence far above her attack of 30 makes the difference between the blades show: the first
    // ignores it, the second is reduced by it.
    partner->GetStatus().defence = 200;
    const TwoSwords& blades = Strike(*kestra, *partner);
    const auto& results = blades.GetTargets().at(0).results;
    ASSERT_EQ(results.size(), 2u);
    // Both blades must land, or the comparison below would measure a miss and not the defence.
    ASSERT_NE(results[0].landed, 0);
    ASSERT_NE(results[1].landed, 0);
    EXPECT_GT(results[0].hitPointsLost, results[1].hitPointsLost);
    // Hits are counted per blade, so one target gives 2, and the total is the sum of both losses.
    EXPECT_EQ(blades.GetTargets().at(0).landedHits, 2);
    EXPECT_EQ(blades.GetTotalDamage(), results[0].hitPointsLost + results[1].hitPointsLost);
}

TEST_F(KestraTest, AHalfPhantomRisesOnHerSideWhereSheFellUnlessSheFellImpaired) {
    struct Case {
        const char* what;
        int side;
        int condition;
        int phantomSide;  // −1: none
    };
    const Case cases[] = {
        {"an enemy", Category::Enemy, -1, Category::Enemy},
        {"a partner", Category::Friend, -1, Category::Friend},
        {"a silenced enemy", Category::Enemy, C::Silence, -1},
    };
    // The backlog is not cleared between cases, so the expected count runs on: 1 after the enemy,
    // 2 after the partner, and still 2 after the silenced one.
    int risen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CActor* kestra = Swordswoman(c.side, {4, 2});
        if (c.condition >= 0) {
            kestra->GetConditions().SetCondition(c.condition, -1);
        }
        // The answer is true for the silenced swordswoman too, so it does not tell whether a
        // phantom will rise.
        EXPECT_TRUE(ActorImplOf(*kestra)->OnDying(DeadInfo{}));
        // She is taken off the map before the queue plays, which frees {4, 2} for the phantom and
        // keeps the lookup below from finding her instead.
        map->RemoveObject(*kestra);
        PlayQueue(0.02f);
        CActor* half = StandingOn({4, 2});
        if (c.phantomSide < 0) {
            EXPECT_EQ(half, nullptr);
            EXPECT_EQ(CountBacklogLines(Utf8(u8"霊体が発生した！")), risen);
            continue;
        }
        ASSERT_NE(half, nullptr);
        EXPECT_EQ(half->GetStatus().category, c.phantomSide);
        EXPECT_EQ(CountBacklogLines(Utf8(u8"霊体が発生した！")), ++risen);
        map->RemoveObject(*half);
    }
}

}  // namespace
