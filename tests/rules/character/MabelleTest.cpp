// The cloud-wrapped fighter on a text-drawn room: her methods by category and the kraken strike's
// count by rank, the armour regained after the rounds her rank or category gives, a bare enemy that
// attacks no one, the punch that strips the armour first, the transfer to the weakest of her side,
// and her counter surviving a save.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "persist/Serializer.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/CloudArmor.h"
#include "rules/character/Mabelle.h"
#include "script/enums/ActorEnums.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using C = eConditionType;

// Builds fighters of any category and rank, clad or bare, and sends behaviour actions to the
// test's queue. Rules that only compute or count are called directly on her implementation or its
// methods, while the punch and the transfer are pushed as attacks and judged by who wears the
// armour once the queue has played.
class MabelleTest : public CharacterTest {
protected:
    // She alone among these fixtures needs a boss record as well, since her methods are checked
    // for all three categories.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::Mabelle] = R"(Status = {
            friend = { name = "雲拳", hp = 200, atk = 10, def = 10 },
            enemy = { { name = "雲拳", hp = 200, atk = 10, def = 10 } },
            boss = { name = "雲拳", hp = 200, atk = 10, def = 10 } })";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        InstallBehaviorActions(actions);
    }
    // The rank is set before the methods are built, as in play it shapes what they do. The fighter
    // is also entered in the world's actor list, which Place is not relied on to do.
    CActor* Fighter(TaPoint cell, int category, int rank, bool clad = true) {
        CActor* mabelle = Place(eActorType::Mabelle, category, cell);
        mabelle->GetStatus().rank = static_cast<std::uint8_t>(rank);
        ActorImplOf(*mabelle)->SetupAttackMethods();
        if (clad) {
            mabelle->GetConditions().SetCondition(C::Armor, -1);
        }
        world.actors.push_back(mabelle);
        return mabelle;
    }
    // A plain actor entered in the world's list as well as on the map, for tests where she has to
    // look over both sides.
    CActor* Counted(int category, TaPoint cell) {
        CActor* actor = Place(3, category, cell);
        world.actors.push_back(actor);
        return actor;
    }
    // The cast is unchecked, so pass only actors placed as Mabelle.
    static Mabelle& Impl(CActor& mabelle) { return static_cast<Mabelle&>(*ActorImplOf(mabelle)); }
    // What an entry holds depends on her category: 1 is the kraken strike for a friend or boss but
    // the hold for an enemy, and 2 exists only for a friend or boss. A missing entry throws.
    static CAttackMethod& Method(CActor& mabelle, int entry) {
        return *ActorImplOf(mabelle)->GetMethods().at(entry);
    }

    QueuedActions actions{queue};
};

TEST_F(MabelleTest, HerMethodsFollowHerCategoryAndTheKrakenStrikesTwiceHerRank) {
    const struct {
        int category;
        std::vector<int> kinds;
    } lists[] = {
        {Category::Friend, {0, KrakenStrike::kKind, GorvaldTransfer::kKind}},
        {Category::Boss, {0, KrakenStrike::kKind, GorvaldTransfer::kKind}},
        {Category::Enemy, {0, GorvaldHold::kKind}},
    };
    // Kinds are compared as a whole list, so order matters as well as content; other tests here
    // pick methods by position.
    for (const auto& list : lists) {
        CActor* mabelle = Fighter({1, 1}, list.category, eActorRank::Rank03);
        std::vector<int> kinds;
        for (const auto& method : ActorImplOf(*mabelle)->GetMethods()) {
            kinds.push_back(method->GetKind());
        }
        EXPECT_EQ(kinds, list.kinds) << "category " << list.category;
        map->RemoveObject(*mabelle);
    }
    // Indexed by the rank's own value, which therefore starts at 0 for Rank01. The count is twice
    // that value but at least 2: Rank01 would give 0 and is raised to 2, Rank02 gives 2, Rank06
    // gives 10.
    const int strikes[] = {2, 2, 4, 6, 8, 10};  // Rank01 .. Rank06
    for (int rank = eActorRank::Rank01; rank <= eActorRank::Rank06; ++rank) {
        // These bosses are not removed, so each rank gets a cell of its own.
        CActor* boss = Fighter({1 + rank, 2}, Category::Boss, rank);
        auto& kraken = static_cast<KrakenStrike&>(Method(*boss, 1));
        // Setup alone derives the numbers from her rank; neither a target nor a controller is
        // needed for that.
        kraken.Setup(boss, nullptr, nullptr);
        EXPECT_EQ(kraken.strikes, strikes[rank]) << "rank " << rank;
        // Each strike gets a share of 1.5 plus a fixed 0.15, so more strikes are weaker singly but
        // stronger together: 2 strikes of 0.9 make 1.8, 4 of 0.525 make 2.1, and 10 of 0.3 make
        // 3.0.
        EXPECT_FLOAT_EQ(kraken.power, 1.5f / static_cast<float>(strikes[rank]) + 0.15f);
        EXPECT_EQ(kraken.criticalPercent, rank >= eActorRank::Rank03 ? 25 : 0);
        EXPECT_EQ(kraken.range, 5);
    }
}

TEST_F(MabelleTest, SheRegainsTheArmourAfterTheRoundsHerRankOrCategoryGives) {
    const struct {
        int category;
        int rank;
        int round;  // the round on which the armour returns
    } cases[] = {
        {Category::Friend, eActorRank::Rank04, 16},
        {Category::Friend, eActorRank::Rank01, 21},
        {Category::Friend, eActorRank::Rank05, 11},
        {Category::Enemy, eActorRank::Rank04, 21},
    };
    for (const auto& c : cases) {
        CActor* mabelle = Fighter({4, 2}, c.category, c.rank, false);
        // Stops one call short of the return: for round 16 it makes 15 calls, after which she must
        // still be bare. The next call brings the armour back.
        for (int round = 1; round < c.round; ++round) {
            Impl(*mabelle).OnRoundStart();
        }
        EXPECT_FALSE(WearsCloud(mabelle)) << "rank " << c.rank << " before round " << c.round;
        Impl(*mabelle).OnRoundStart();
        EXPECT_TRUE(WearsCloud(mabelle)) << "rank " << c.rank << " on round " << c.round;
        // Regaining the armour also resets the count, so the next wait starts from 0.
        EXPECT_EQ(Impl(*mabelle).GetBareRounds(), 0);
        map->RemoveObject(*mabelle);
    }
}

TEST_F(MabelleTest, ABareEnemyAttacksNoOneAndTheKrakenNeedsTheArmour) {
    CActor* enemy = Fighter({2, 2}, Category::Enemy, eActorRank::Rank03, false);
    // For a bare enemy 0 is the decision to attack no one. Once she is clad the answer turns to
    // −1, so the two values must not be confused.
    EXPECT_EQ(Impl(*enemy).DecideAttack(), 0);
    enemy->GetConditions().SetCondition(C::Armor, -1);
    EXPECT_EQ(Impl(*enemy).DecideAttack(), -1);
    CActor* partner = Fighter({4, 2}, Category::Friend, eActorRank::Rank03, false);
    // Entry 1 is the kraken strike because she is a friend here; donning the armour is the only
    // change between the two checks.
    EXPECT_FALSE(Method(*partner, 1).CanUse(partner));
    partner->GetConditions().SetCondition(C::Armor, -1);
    EXPECT_TRUE(Method(*partner, 1).CanUse(partner));
}

TEST_F(MabelleTest, HerPunchStripsAnArmouredTargetBeforeTheBlow) {
    CActor* mabelle = Fighter({2, 2}, Category::Friend, eActorRank::Rank03);
    CActor* enemy = Counted(Category::Enemy, {3, 2});
    // Both sides wear armour at the start, so the checks can tell stripping the target from losing
    // her own.
    enemy->GetConditions().SetCondition(C::Armor, -1);
    ASSERT_TRUE(queue.Push(new CAttackAction(mabelle, enemy, &Method(*mabelle, 0))));
    PlayQueue(0.01f);
    EXPECT_FALSE(enemy->HasCondition(C::Armor));
    EXPECT_TRUE(WearsCloud(mabelle)) << "her own armour stays";
}

TEST_F(MabelleTest, TheTransferArmoursTheWeakestOfHerSideAtOrBelowAQuarter) {
    CActor* mabelle = Fighter({1, 2}, Category::Friend, eActorRank::Rank03);
    // Shares of their hit points, in percent: all but the last are at or below a quarter.
    const struct {
        TaPoint cell;
        int percent;
    } allies[] = {{{3, 1}, 24}, {{3, 2}, 10}, {{3, 3}, 15}, {{5, 2}, 40}};
    std::vector<CActor*> placed;
    for (const auto& ally : allies) {
        CActor* actor = Counted(Category::Friend, ally.cell);
        // Multiplied before dividing, because percent / 100 by itself would be 0 in whole numbers.
        actor->SetHitpoint(actor->GetStatus().maxHitPoints * ally.percent / 100);
        placed.push_back(actor);
    }
    // At 1 hit point this enemy would be an obvious choice if sides were ignored.
    Counted(Category::Enemy, {6, 3})->SetHitpoint(1);  // the other side is never chosen
    auto& transfer = static_cast<GorvaldTransfer&>(Method(*mabelle, 2));
    ASSERT_TRUE(transfer.CanUse(mabelle));
    // No target is given, since the transfer finds its own receivers.
    ASSERT_TRUE(queue.Push(new CAttackAction(mabelle, nullptr, &transfer)));
    PlayQueue(0.01f);
    // Rank03 gives two: the lowest shares, 10 and 15 %.
    EXPECT_TRUE(placed[1]->HasCondition(C::Armor));
    EXPECT_TRUE(placed[2]->HasCondition(C::Armor));
    // At 24 % this ally is low enough but only third in line, after 10 and 15 %, so the limit of
    // two leaves it out. It was placed first, which shows that the choice goes by share and not by
    // order.
    EXPECT_FALSE(placed[0]->HasCondition(C::Armor));
    // At 40 % this one is above a quarter and would not qualify even with a place to spare.
    EXPECT_FALSE(placed[3]->HasCondition(C::Armor));
    // The armour is handed over, not copied: she ends up bare.
    EXPECT_FALSE(WearsCloud(mabelle));
    // One line covers the whole group, however many received it.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"みんな雲の鎧をまとった！")), 1);
}

TEST_F(MabelleTest, HerBareRoundsSurviveASaveAndAShortRecordIsRefused) {
    CActor* mabelle = Fighter({2, 2}, Category::Friend, eActorRank::Rank04, false);
    // Seven rounds leave a count that is not 0 and is well short of round 16, when a Rank04 friend
    // would regain the armour and reset it.
    for (int round = 0; round < 7; ++round) {
        Impl(*mabelle).OnRoundStart();
    }
    Serializer out;
    Impl(*mabelle).Serialize(out);
    const std::vector<std::uint8_t> record = out.Data();
    // Her record is the common actor record followed by 4 more bytes; a change in that size
    // changes the saved layout.
    ASSERT_EQ(record.size(), static_cast<std::size_t>(IActorImpl::kRecordSize) + 4);
    // A fresh fighter starts with no bare rounds, so the 7 read back can only come from the
    // record.
    CActor* loaded = Fighter({4, 2}, Category::Friend, eActorRank::Rank04, false);
    Deserializer in;
    in.Assign(record);
    ASSERT_TRUE(Impl(*loaded).Deserialize(in));
    EXPECT_EQ(Impl(*loaded).GetBareRounds(), 7);
    Deserializer shortRecord;
    // Dropping just the last byte cuts into her own part of the record, and loading must report
    // failure even though the common part is complete.
    shortRecord.Assign(std::vector<std::uint8_t>(record.begin(), record.end() - 1));
    EXPECT_FALSE(Impl(*loaded).Deserialize(shortRecord));
}

}  // namespace
