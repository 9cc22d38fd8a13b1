// The hungry ghost on a text-drawn room: what she snatches from whom (foods, not disguised enemies,
// gap containers from Rank04, a foe once), the sleep after and the rotten waffle that kills her, the
// GuardSteal shield and the orb she eats from Rank05, her skipped attacks and her Lirabel hunt.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "rules/action/AttackAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/QueuedActions.h"
#include "rules/character/Ossiane.h"
#include "rules/character/Voracity.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/CharacterFixtures.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// Fixture in which the snatches and the drops they cause run on one queue, with the player
// standing at {3, 2}, next to the cell where the ghost appears by default.
class OssianeTest : public CharacterTest {
protected:
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        const std::string record = R"({ name = "霊", hp = 200, atk = 10, def = 10 })";
        chunks[eActorType::Ossiane] = StatusOfFriendAndEnemy(record);
        chunks[eActorType::Lirabel] = "Status = { enemy = { " + record + " } }";
        return chunks;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        // The behaviour actions are bound to the fixture's queue, so what the ghost's behaviour
        // asks for runs when PlayQueue is called.
        InstallBehaviorActions(actions);
        // Item drops go onto the same queue through PushParallel. The callback captures this
        // fixture, so the services must be gone before it is.
        drops = std::make_unique<ScopedItemActionServices>(ItemActionServices{
            [this](CAction* action) { return queue.PushParallel(action); }, nullptr, nullptr});
        player = Place(0, Category::Player, {3, 2});
    }
    void TearDown() override {
        // The queue is emptied first, while the item services are still installed, so no action
        // left in it outlives the services it may call.
        queue.Clear();
        drops.reset();
        CharacterTest::TearDown();
    }
    CActor* Ghost(int category, int rank, TaPoint cell = {2, 2}) {
        return PlaceRanked(eActorType::Ossiane, category, cell, rank);
    }
    // Runs her eating method on a target in one of two ways: as a queued attack action played to
    // its end, or directly with nothing shown. An ASSERT failing here leaves only this helper, so
    // the calling test goes on.
    void Snatch(CActor& ossiane, CActor& target, bool shown) {
        CAttackMethod& voracity = *ActorImplOf(ossiane)->GetMethods().at(1);
        if (shown) {
            ASSERT_TRUE(queue.Push(new CAttackAction(&ossiane, &target, &voracity)));
            PlayQueue(0.01f);
            return;
        }
        voracity.Setup(&ossiane, &target, nullptr);
        // Written between Setup and Execute, so Execute finds 0 whatever value Setup left.
        voracity.shown = 0;
        voracity.Execute();
    }
    // Compares addresses rather than kinds, which tells two foods in the same inventory apart.
    bool Carries(const CActor& actor, const IItemImpl* item) const {
        const auto& items = actor.Inventory().Items();
        return std::find(items.begin(), items.end(), item) != items.end();
    }

    QueuedActions actions{queue};
    std::unique_ptr<ScopedItemActionServices> drops;
    CActor* player = nullptr;
};

TEST_F(OssianeTest, SheEatsThePlayersFoodAndSleepsButNeverADisguisedEnemyAndARottenWaffleKillsHer) {
    for (const bool shown : {true, false}) {
        // Handed over before the real food, so a ghost who simply took the first food in the list
        // would take this one and fail the test.
        IItemImpl& disguised = Give(*player, eItemCategory::Food);
        disguised.SetHiddenEnemy(kOther, 1);
        IItemImpl& food = Give(*player, eItemCategory::Food);
        CActor* ossiane = Ghost(Category::Enemy, eActorRank::Rank01);
        Snatch(*ossiane, *player, shown);
        EXPECT_FALSE(Carries(*player, &food)) << "shown " << shown;
        EXPECT_TRUE(Carries(*player, &disguised));
        EXPECT_TRUE(ossiane->HasCondition(eConditionType::Sleep));
        map->RemoveObject(*ossiane);

        // Only the disguised food is left now, so a second ghost finds nothing to eat and the log
        // says that she searched the pocket.
        CActor* hungry = Ghost(Category::Enemy, eActorRank::Rank01);
        Snatch(*hungry, *player, shown);
        EXPECT_TRUE(Logged(Utf8(u8"のポケットをあさった。")));
        map->RemoveObject(*hungry);
        // The disguised item is still carried. Clearing it makes the waffle the sole item, which
        // the empty inventory below depends on.
        player->Inventory().Clear();

        Give(*player, eItemCategory::Food, eFoodType::JunkWaffle);
        CActor* poisoned = Ghost(Category::Enemy, eActorRank::Rank01);
        Snatch(*poisoned, *player, shown);
        EXPECT_TRUE(player->Inventory().Items().empty());
        EXPECT_FALSE(poisoned->HasCondition(eConditionType::Sleep));
        // The list is searched by victim instead of counted, so deaths from the other pass do not
        // matter.
        const auto& deaths = turns->GetDeaths();
        EXPECT_TRUE(std::any_of(deaths.begin(), deaths.end(),
                                [poisoned](const DeadInfo& death) { return death.victim == poisoned; }))
            << "shown " << shown;
        map->RemoveObject(*poisoned);
    }
    // One line from the shown pass and one from the hidden pass: the message is logged whether or
    // not the attack is displayed.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"しかしワッフルは腐っていた！")), 2);
}

// The same foe is snatched from twice at each rank. The first time feeds her and brings on the
// rank's condition, the second must yield no meal.
TEST_F(OssianeTest, APartnerRobsAFoeOnceAndFromRank04HibernatesAfterEating) {
    const struct {
        int rank;
        int condition;
    } cases[] = {{eActorRank::Rank03, eConditionType::Sleep},
                 {eActorRank::Rank04, eConditionType::Hibernation}};
    for (const auto& c : cases) {
        CActor* ossiane = Ghost(Category::Friend, c.rank);
        // On the far side of her from the player, so both stand next to her and the foe is reached
        // only because it is named as the target.
        CActor* foe = Place(kOther, Category::Enemy, {1, 2});
        Snatch(*ossiane, *foe, true);
        EXPECT_TRUE(ossiane->HasCondition(c.condition)) << "rank " << c.rank;
        // The log is kept across the two ranks, so the count after the first meal is the baseline:
        // the second snatch must leave it unchanged.
        const int eaten = CountBacklogLines(Utf8(u8"を奪い取ってたべた！"));
        Snatch(*ossiane, *foe, true);
        EXPECT_EQ(CountBacklogLines(Utf8(u8"を奪い取ってたべた！")), eaten) << "a foe is robbed once";
        map->RemoveObject(*ossiane);
        map->RemoveObject(*foe);
    }
    // Four snatches in all, two for each rank, leave two of these lines.
    EXPECT_EQ(CountBacklogLines(Utf8(u8"霊は敵のポケットをあさった。")), 2);
}

TEST_F(OssianeTest, AGuardStealShieldKeepsThePlayersFoodUntilARank05GhostEatsTheOrb) {
    Give(*player, eItemCategory::Food);
    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    // The seal is set before the shield is put on, so it is already there when the shield is
    // equipped.
    SetSeals(shield, {eOrbType::GuardSteal});
    player->EquipShield(&shield, true);
    CActor* weak = Ghost(Category::Enemy, eActorRank::Rank04);
    Snatch(*weak, *player, true);
    EXPECT_TRUE(Logged(Utf8(u8"霊は勇者からアイテムを奪えなかった")));
    // At Rank04 the seal both stops the theft and survives it, so the same shield serves for the
    // stronger ghost below.
    EXPECT_TRUE(shield.HasSeal(eOrbType::GuardSteal));
    map->RemoveObject(*weak);

    CActor* strong = Ghost(Category::Enemy, eActorRank::Rank05);
    Snatch(*strong, *player, true);
    EXPECT_FALSE(shield.HasSeal(eOrbType::GuardSteal));
    // The two items are the food and the shield: the seal leaves the shield, but the shield stays
    // with the player.
    EXPECT_EQ(player->Inventory().Items().size(), 2u) << "the food stays";
    EXPECT_EQ(objects->GetObjects(eGameObjType::Item).Count(), 1) << "the orb lies at her cell";
}

TEST_F(OssianeTest, SheSkipsThreeAttacksInTenAndHuntsALirabelStraightAway) {
    CActor* ossiane = Ghost(Category::Enemy, eActorRank::Rank01, {1, 1});
    IActorImpl& impl = *ActorImplOf(*ossiane);
    // The two draws straddle the threshold: 29 is answered with 0 and 30 with -1, so the values 0
    // to 29 make up the three in ten.
    world.random.Queue({29, 30});
    EXPECT_EQ(impl.DecideAttack(), 0);
    EXPECT_EQ(impl.DecideAttack(), -1);

    CActor* lirabel = Place(eActorType::Lirabel, Category::Enemy, {6, 1});
    TargetClass seen;
    // The Lirabel shares the ghost's category, Enemy, and must still be classified as her enemy.
    // The call fills in the group checked next.
    ASSERT_TRUE(impl.ClassifyAsEnemy(seen, *lirabel));
    EXPECT_EQ(seen.group, 0);
    // One cell a turn along row 1, from x = 1 to 2, 3 and 4. The player at {3, 2} starts two cells
    // away and the Lirabel five, so the goal is not chosen by distance.
    for (int turn = 0; turn < 3; ++turn) {
        impl.WillAttack();
        ASSERT_TRUE(impl.MoveStep());
        // Each step is played out before the next turn is decided, so the next step starts from
        // the new cell.
        PlayQueue(0.05f);
    }
    EXPECT_EQ(ossiane->GetCellPosition(), (TaPoint{4, 1})) << "past the player, nearer, to the Lirabel";
}

}  // namespace
