// The poison girl on a text-drawn room: her methods by side and rank, the single poison, and the
// boss and partner form over everyone of the other side in sight with its lines and damage.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rules/action/AttackAction.h"
#include "rules/character/Pollika.h"
#include "rules/character/PollikaSkills.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

// These are the values GetKind returns for her two poisons, and the tests find the methods by them
// and not by their position.
constexpr int kMelancholy = 61;
constexpr int kNeurotoxin = 62;

class PollikaTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "毒娘", hp = 200, atk = 10, def = 10 })";
        // Friend and boss are single records, while enemy is a list of three, here all the same.
        chunks[eActorType::Pollika] = "Status = { friend = " + record + ", enemy = { " + record + ", " +
                                      record + ", " + record + " }, boss = " + record + " }";
        return chunks;
    }
    CActor* Poisoner(int category, TaPoint cell, int rank = Rank::Rank01) {
        return PlaceRanked(eActorType::Pollika, category, cell, rank);
    }
    // Finds the method by its kind and passes it to the base helper. The base name is spelled out
    // because this Use hides it, and a plain call would look no further than this class.
    void Use(CActor& pollika, int kind, IGameObj& target) {
        CharacterTest::Use(pollika, MethodOfKind(pollika, kind), &target);
    }
};

TEST_F(PollikaTest, SheSpreadsHerPoisonsInSightAsABossOrPartnerAndBesideHerFromRank03) {
    // A range of 0 stands in the rows with one method and is never compared. Rank04 as a NonPlayer
    // goes with the foes, adjacent range, while Friend and Boss have all three methods in sight
    // even at Rank01.
    const struct {
        int category;
        int rank;
        std::size_t methods;
        int rangeType;
    } cases[] = {
        {Category::Enemy, Rank::Rank01, 1, 0},
        {Category::Enemy, Rank::Rank02, 1, 0},
        {Category::Enemy, Rank::Rank03, 3, RangeAdjacent},
        {Category::NonPlayer, Rank::Rank04, 3, RangeAdjacent},
        {Category::Friend, Rank::Rank01, 3, RangeInSight},
        {Category::Boss, Rank::Rank01, 3, RangeInSight},
    };
    int column = 1;
    for (const auto& c : cases) {
        CActor* pollika = Poisoner(c.category, {column++, 1}, c.rank);
        const auto& methods = ActorImplOf(*pollika)->GetMethods();
        ASSERT_EQ(methods.size(), c.methods) << "category " << c.category << " rank " << c.rank;
        EXPECT_EQ(methods[0]->GetKind(), 0);
        // Entries 1 and 2 exist only in these rows, so they are not indexed otherwise.
        if (c.methods == 3) {
            EXPECT_EQ(methods[1]->GetKind(), kMelancholy);
            EXPECT_EQ(methods[2]->GetKind(), kNeurotoxin);
            EXPECT_EQ(methods[1]->rangeType, c.rangeType);
            EXPECT_EQ(methods[2]->useRate, 20);
        }
    }
}

TEST_F(PollikaTest, ARank03FoePoisonsTheActorBesideHer) {
    // Cells (3, 2) and (2, 2) touch, which the adjacent range of a Rank03 foe requires.
    CActor* player = Place(0, Category::Player, {3, 2});
    CActor* pollika = Poisoner(Category::Enemy, {2, 2}, Rank::Rank03);
    Use(*pollika, kMelancholy, *player);
    EXPECT_TRUE(player->HasCondition(eConditionType::Melancholic));
    EXPECT_TRUE(Logged(Utf8(u8"毒娘は憂鬱の毒をふりまいた！")));
}

TEST_F(PollikaTest, APartnersNervePoisonReachesEveryFoeInSightNeverAnAllyAndWritesNoAverage) {
    // The ally stands diagonally next to her, closer than either foe, so being spared is a matter
    // of side and not of distance.
    CActor* player = Place(0, Category::Player, {1, 1});
    CActor* pollika = Poisoner(Category::Friend, {2, 2});
    CActor* first = Place(kOther, Category::Enemy, {6, 1});
    CActor* second = Place(kOther, Category::Enemy, {7, 3});
    // The first foe is named as the target and the second is not, so its condition shows the
    // spread. They are 4 and 5 columns away, beyond an adjacent range.
    Use(*pollika, kNeurotoxin, *first);
    EXPECT_TRUE(first->HasCondition(eConditionType::Neurotoxin));
    EXPECT_TRUE(second->HasCondition(eConditionType::Neurotoxin));
    EXPECT_FALSE(player->HasCondition(eConditionType::Neurotoxin));
    EXPECT_EQ(first->GetStatus().hitPoints, first->GetStatus().maxHitPoints) << "no damage";
    EXPECT_TRUE(Logged(Utf8(u8"みんな神経をむしばまれた！")));
    // The average belongs to poisons that do damage. This one costs no hit points, so the word
    // must not appear in the log.
    EXPECT_FALSE(Logged(Utf8(u8"平均")));
}

TEST_F(PollikaTest, TheBossMelancholyPoisonDamagesAllButTheInvincibleAndAveragesTheDamage) {
    CActor* player = Place(0, Category::Player, {2, 2});
    CActor* partner = Place(kOther, Category::Friend, {5, 2});
    // Set before the poison is used, with -1 as its duration, so the partner is Invincible when
    // the damage is dealt.
    ASSERT_TRUE(partner->GetConditions().SetCondition(eConditionType::Invincible, -1));
    CActor* pollika = Poisoner(Category::Boss, {8, 2});
    Use(*pollika, kMelancholy, *player);
    EXPECT_TRUE(player->HasCondition(eConditionType::Melancholic));
    EXPECT_LT(player->GetStatus().hitPoints, player->GetStatus().maxHitPoints);
    // The partner is of the player's side and in the same room, so full hit points here come from
    // Invincible. Whether the condition takes hold on the partner is left open.
    EXPECT_EQ(partner->GetStatus().hitPoints, partner->GetStatus().maxHitPoints) << "Invincible";
    EXPECT_TRUE(Logged(Utf8(u8"平均")));
    EXPECT_TRUE(Logged(Utf8(u8"みんなやる気がなくなった！")));
}

}  // namespace
