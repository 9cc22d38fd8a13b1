// The fire user on a text-drawn room: her critical rate and her chance to rise again by side and
// rank, the kick that melts an ice woman for the player's side and burns the player's bag, the fire
// a partner drinks, and the items thrown at her burnt up.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "rules/action/AttackAction.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Ardith.h"
#include "rules/character/CriticalStrike.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;
using Rank = eActorRank;

class ArdithTest : public CharacterTest {
protected:
    // Adds to the base chunks instead of replacing them, so other types keep theirs. The name
    // given here matters: the throw test looks for it in the backlog. The enemy list repeats one
    // record six times, so differences between ranks in these tests come from the rank and not
    // from the stats.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "アーディス", hp = 200, atk = 10, def = 10 })";
        const std::string enemies = "{ " + record + ", " + record + ", " + record + ", " + record + ", " +
                                    record + ", " + record + " }";
        chunks[eActorType::Ardith] =
            "Status = { friend = " + record + ", enemy = " + enemies + ", boss = " + record + " }";
        for (int type : {eActorType::Vessa, eActorType::BossVessa}) {
            chunks[type] = R"(Status = { enemy = { { name = "氷", hp = 300, atk = 1, def = 1 } } })";
        }
        return chunks;
    }
    // The base set-up runs first. Installing actions then routes what the behaviours start into
    // queue, which is how a revival shows up in GetQueuedCount.
    void SetUp() override {
        CharacterTest::SetUp();
        InstallBehaviorActions(actions);
    }
    CActor* FireUser(TaPoint cell, int rank, int category = Category::Enemy) {
        return PlaceRanked(eActorType::Ardith, category, cell, rank);
    }
    // The cast is unchecked, so pass only an actor of type Ardith; with another type it would be
    // undefined behaviour.
    static Ardith& BehaviourOf(CActor& ardith) { return static_cast<Ardith&>(*ActorImplOf(ardith)); }
    // Runs her first method as a real attack and plays the queue in steps of 0.01, failing if the
    // playing runs on to the limit of 10000. A failed ASSERT leaves only this helper, so the
    // calling test still goes on to its own checks.
    void Kick(CActor& ardith, IGameObj& target) {
        ASSERT_TRUE(
            queue.Push(new CAttackAction(&ardith, &target, ActorImplOf(ardith)->GetMethods().at(0).get())));
        ASSERT_LT(PlayQueue(0.01f), 10000);
    }

    QueuedActions actions{queue};
};

TEST_F(ArdithTest, HerCriticalRateAndHerChanceToRiseAgainFollowHerSideAndRank) {
    struct Case {
        int category;
        int rank;
        int critical;
        int revival;
    };
    // On the party's side both rates move with the rank index: Rank03 is index 2, so the critical
    // rate is 5 + 2 * 10 = 25 and the revival chance 100 - 2 * 25 = 50. For the enemy and boss
    // cases the revival chance stays at 20, and the critical rate is 30 up to Rank04 and 35 from
    // Rank05.
    for (const Case& c :
         {Case{Category::Enemy, Rank::Rank01, 30, 20}, Case{Category::Enemy, Rank::Rank05, 35, 20},
          Case{Category::Enemy, Rank::Rank06, 35, 20}, Case{Category::Boss, Rank::Rank04, 30, 20},
          Case{Category::Friend, Rank::Rank01, 5, 100}, Case{Category::Friend, Rank::Rank03, 25, 50},
          Case{Category::Friend, Rank::Rank05, 45, 0}}) {
        CActor* ardith = FireUser({2, 2}, c.rank, c.category);
        const auto& methods = ActorImplOf(*ardith)->GetMethods();
        ASSERT_EQ(methods.size(), 2u);
        EXPECT_EQ(methods[1]->GetKind(), CriticalStrike::kKind);
        EXPECT_EQ(methods[1]->useRate, c.critical) << "category " << c.category << " rank " << c.rank;
        EXPECT_EQ(BehaviourOf(*ardith).RevivalChance(), c.revival)
            << "category " << c.category << " rank " << c.rank;
        map->RemoveObject(*ardith);
    }
}

// OnDying returns true when the death stands and false when she comes back. A draw below the
// chance revives her, so with a chance of 20 a draw of 19 succeeds and 20 does not.
TEST_F(ArdithTest, SheRisesAgainByChanceAlwaysWhenUnhingedAndNeverWhenSilenced) {
    CActor* ardith = FireUser({2, 2}, Rank::Rank01);
    world.random.Queue({20});
    EXPECT_TRUE(BehaviourOf(*ardith).OnDying(DeadInfo{})) << "a draw of 20 misses the 20 %";
    world.random.Queue({19});
    EXPECT_FALSE(BehaviourOf(*ardith).OnDying(DeadInfo{}));
    EXPECT_EQ(queue.GetQueuedCount(), 1u) << "her revival is queued";
    ardith->GetConditions().SetCondition(eConditionType::Unhinged, 99);
    // 99 would miss a chance of 20, so this revival comes from Unhinged alone.
    world.random.Queue({99});
    EXPECT_FALSE(BehaviourOf(*ardith).OnDying(DeadInfo{}));
    // Unhinged is not taken off first, so this also shows that Silence outranks it.
    ardith->GetConditions().SetCondition(eConditionType::Silence, 99);
    EXPECT_TRUE(BehaviourOf(*ardith).OnDying(DeadInfo{}));
}

TEST_F(ArdithTest, APartnersKickMeltsAnIceWomanButNotTheIceBoss) {
    CActor* ardith = FireUser({2, 2}, Rank::Rank01, Category::Friend);
    // Her 300 hit points face an attack of 10, so a fall to 0 in one kick points to melting and
    // not to ordinary damage.
    CActor* vessa = Place(eActorType::Vessa, Category::Enemy, {3, 2});
    Kick(*ardith, *vessa);
    EXPECT_EQ(vessa->GetStatus().hitPoints, 0);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"の炎により")), 1);

    CActor* boss = Place(eActorType::BossVessa, Category::Enemy, {3, 3});
    CActor* other = FireUser({2, 3}, Rank::Rank01, Category::Friend);
    Kick(*other, *boss);
    EXPECT_GT(boss->GetStatus().hitPoints, 0);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"の炎により")), 1);

    CActor* hostile = FireUser({6, 2}, Rank::Rank01);
    CActor* cold = Place(eActorType::Vessa, Category::Friend, {7, 2});
    Kick(*hostile, *cold);
    EXPECT_GT(cold->GetStatus().hitPoints, 0) << "a hostile kick melts no one";
}

TEST_F(ArdithTest, HerKickBurnsThePlayersBagByHerRankAndThawsWhatIsFrozen) {
    CActor* player = Place(3, Category::Player, {1, 2});
    CActor* rank03 = FireUser({2, 2}, Rank::Rank03);
    IItemImpl& first = ItemWorld::Make(eItemCategory::Food, eFoodType::Waffle);
    IItemImpl& second = ItemWorld::Make(eItemCategory::Food, eFoodType::Waffle);
    player->Inventory().AddItem(&first);
    player->Inventory().AddItem(&second);
    second.SetFlags(ItemFlag::Frozen);
    // Rank03 is index 2, so the chance is 2 * 25 = 50: a draw of 50 misses and 49 hits. The second
    // waffle is frozen and bakes all the same, so frost does not shield an item.
    world.random.Queue({50, 49});  // 25 % a rank index: the first stays, the second bakes
    KickOfFire::BurnBelongings(*rank03, *player);
    const auto& bag = player->Inventory().Items();
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[0], &first);
    EXPECT_EQ(bag[1]->Kind(), eFoodType::BakedWaffle);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"は焼けてしまった！")), 1);

    // At Rank01 the index is 0 and so is the chance, yet the thaw still happens: it does not
    // depend on an item burning.
    first.SetFlags(ItemFlag::Frozen);
    CActor* rank01 = FireUser({2, 3}, Rank::Rank01);
    KickOfFire::BurnBelongings(*rank01, *player);
    EXPECT_EQ(bag[0], &first) << "Rank01 burns nothing";
    EXPECT_FALSE(first.HasFlag(ItemFlag::Frozen));
    EXPECT_TRUE(Logged(Utf8(u8"凍っているものが熱でとけた！")));
}

TEST_F(ArdithTest, APartnerDrinksFireAsHealingAndAHostileOneDoesNot) {
    struct Case {
        int category;
        int maximum;
        int hitPoints;
        int lost;
        int gained;
    };
    // A tenth of 200 is 20. At full health nothing is gained, but the 30 damage is still
    // cancelled. A tenth of 5 falls below 1 and is raised to 1. The boss takes the 30 unchanged.
    for (const Case& c : {Case{Category::Friend, 200, 100, 0, 20}, Case{Category::Friend, 200, 200, 0, 0},
                          Case{Category::Friend, 5, 2, 0, 1}, Case{Category::Boss, 200, 100, 30, 0}}) {
        CActor* ardith = FireUser({4, 2}, Rank::Rank01, c.category);
        ardith->GetStatus().maxHitPoints = static_cast<std::uint16_t>(c.maximum);
        ardith->GetStatus().hitPoints = static_cast<std::uint16_t>(c.hitPoints);
        AttackInfo blast;
        blast.damageKind = DamageBlast;
        blast.effectKind = EffectHitPoints;
        DamageResult result;
        result.landed = 1;
        result.hitPointsLost = 30;
        BehaviourOf(*ardith).OnAttacked(blast, result);
        EXPECT_EQ(result.hitPointsLost, c.lost) << "category " << c.category;
        EXPECT_EQ(result.hitPointsGained, c.gained)
            << "a tenth of the maximum, at least 1: category " << c.category << ", maximum " << c.maximum;
        map->RemoveObject(*ardith);
    }
}

TEST_F(ArdithTest, AnItemThrownAtHerBurnsUpButAWhiteTagFliesOn) {
    CActor* player = Place(3, Category::Player, {1, 2});
    CActor* ardith = FireUser({4, 2}, Rank::Rank01);
    IItemImpl& drug = ItemWorld::Make(eItemCategory::Drug, 0);
    player->Inventory().AddItem(&drug);
    ASSERT_TRUE(queue.Push(new CThrowAction(player, &drug, eDirectionType::East, -1, nullptr)));
    PlayQueue(0.01f);
    EXPECT_EQ(CountBacklogLines(Utf8(u8"はアーディスの炎で焼きつくされた")), 1);
    EXPECT_TRUE(player->Inventory().Items().empty());
    for (int x = 1; x <= 8; ++x) {
        EXPECT_EQ(map->GetCell(x, 2)->GetOccupant(eGameObjType::Item), nullptr) << "nothing lies at " << x;
    }
    EXPECT_EQ(ardith->GetStatus().hitPoints, ardith->GetStatus().maxHitPoints);

    IItemImpl& white = ItemWorld::Make(eItemCategory::Tag, eTagType::WhiteTag);
    CCommandController commands;
    // False means she leaves the item's flight alone; the drug above is the contrasting case.
    EXPECT_FALSE(BehaviourOf(*ardith).DeflectThrownItem(commands, white, 5, 0));
}

}  // namespace
