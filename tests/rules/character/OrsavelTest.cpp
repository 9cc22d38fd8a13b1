// The nail biter on a text-drawn room: her strike's nail, her blood sucking's rates by side, and the
// strength it drains by her side and rank, the victim's seals warding it off.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "actor/Actor.h"
#include "rules/action/AttackAction.h"
#include "rules/character/Orsavel.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

class OrsavelTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "吸血娘", hp = 200, pow = 8, atk = 10, def = 10 })";
        // The friend and all four enemy entries share one record, so any difference between sides
        // or ranks in these tests comes from the rules and not from the script's numbers.
        chunks[eActorType::Orsavel] = "Status = { friend = " + record + ", enemy = { " + record + ", " +
                                      record + ", " + record + ", " + record + " } }";
        return chunks;
    }
    CActor* Biter(int category, int rank, TaPoint cell) {
        return PlaceRanked(eActorType::Orsavel, category, cell, rank);
    }
    // The blood sucking is her second method; at() throws if it is absent, but the cast itself
    // does not check the type.
    static BloodSucking& Sucking(CActor& orsavel) {
        return static_cast<BloodSucking&>(*ActorImplOf(orsavel)->GetMethods().at(1));
    }
    // The maximum is set before the current power, so the new value is not set against the old
    // limit, and the recalculation comes last to take in both.
    static void SetPower(CActor& actor, int most, int now) {
        actor.SetBasePower(most);
        actor.SetPower(now);
        actor.RecalcPower();
    }
};

TEST_F(OrsavelTest, HerStrikeDrivesANailAndSheSucksBloodLessOftenOnThePlayersSide) {
    CActor* player = Place(0, Category::Player, {2, 2});
    CActor* foe = Biter(Category::Enemy, Rank::Rank01, {3, 2});
    CActor* partner = Biter(Category::Friend, Rank::Rank01, {5, 2});
    EXPECT_EQ(Sucking(*foe).useRate, 10);
    EXPECT_EQ(Sucking(*partner).useRate, 7);
    auto& nail = static_cast<CStrikeAttack&>(*ActorImplOf(*foe)->GetMethods()[0]);
    // The effect is read after Setup, with the attacker and the target known to the strike.
    nail.Setup(foe, player, nullptr);
    EXPECT_EQ(nail.normalImpact.effect, eEffectType::hit_nail);
}

TEST_F(OrsavelTest, TheDrainFollowsHerSideAndRankAndTheSealsWardItOff) {
    struct Case {
        const char* who;
        int category;
        int rank;
        int targetMost, targetNow, userMost;
        int wantTargetMost, wantTargetNow, wantUserMost;
    };
    // In the first row the target goes from 8 to 6 and she gains the same two, 8 to 10. In the
    // second, 14 + 2 would be 16, but her maximum ends at 15. In the third the victim keeps its
    // maximum of 8 and loses one current power, 5 to 4, while hers still rises by one. The partner
    // lowers the victim's maximum by one and gains none herself.
    const Case cases[] = {
        {"a Rank04 foe takes two maximum", Category::Enemy, Rank::Rank04, 8, 8, 8, 6, 6, 10},
        {"to at most 15", Category::Enemy, Rank::Rank04, 8, 8, 14, 6, 6, 15},
        {"a Rank01 foe takes one power", Category::Enemy, Rank::Rank01, 8, 5, 8, 8, 4, 9},
        {"a partner takes one maximum", Category::Friend, Rank::Rank01, 8, 8, 8, 7, 7, 8},
    };
    int column = 1;
    for (const Case& c : cases) {
        CActor* victim = Place(3, Category::Enemy, {column, 1});
        CActor* orsavel = Biter(c.category, c.rank, {column, 2});
        SetPower(*victim, c.targetMost, c.targetNow);
        // She starts one below her maximum so that the refill can be seen, even for the partner
        // whose maximum does not change.
        SetPower(*orsavel, c.userMost, c.userMost - 1);
        // The drain is called on its own after Setup, without the blow that goes with it in play,
        // so the figures are those of the drain alone.
        Sucking(*orsavel).Setup(orsavel, victim, nullptr);
        Sucking(*orsavel).DrainStrength(victim);
        EXPECT_EQ(victim->GetStatus().baseMaxPower, c.wantTargetMost) << c.who;
        EXPECT_EQ(victim->GetStatus().basePower, c.wantTargetNow) << c.who;
        EXPECT_EQ(orsavel->GetStatus().baseMaxPower, c.wantUserMost) << c.who;
        EXPECT_EQ(orsavel->GetStatus().basePower, orsavel->GetStatus().baseMaxPower) << c.who << ": restored";
        // The earlier pairs stay on the map, so each new victim and Orsavel stand one above the
        // other in a fresh column.
        ++column;
    }

    CActor* player = Place(0, Category::Player, {6, 3});
    // The amulet is the one difference in kind from the first row of the table: the same Rank04
    // enemy would otherwise bring the maximum down from 8 to 6.
    player->EquipAmulet(&GiveAmulet(*player, {eOrbType::GuardVampire}), true);
    SetPower(*player, 8, 8);
    CActor* orsavel = Biter(Category::Enemy, Rank::Rank04, {7, 3});
    Sucking(*orsavel).Setup(orsavel, player, nullptr);
    Sucking(*orsavel).DrainStrength(player);
    EXPECT_EQ(player->GetStatus().baseMaxPower, 8) << "GuardVampire";
}

TEST_F(OrsavelTest, HerBloodSuckingHurtsLikeABlowAndHealsAPartnerOrsavel) {
    CActor* foe = Place(3, Category::Enemy, {2, 2});
    CActor* orsavel = Biter(Category::Friend, Rank::Rank01, {3, 2});
    // Starting at 100 leaves room below her 200 for the whole gain of 50, so the maximum cannot
    // hide part of it.
    orsavel->SetHitpoint(100);
    const int before = foe->GetStatus().hitPoints;
    ASSERT_TRUE(queue.Push(new CAttackAction(orsavel, foe, &Sucking(*orsavel))));
    PlayQueue(0.01f);
    EXPECT_TRUE(Logged(Utf8(u8"吸血娘の吸血！")));
    EXPECT_LT(foe->GetStatus().hitPoints, before);
    EXPECT_EQ(orsavel->GetStatus().hitPoints, 150) << "a quarter of her 200";
}

}  // namespace
