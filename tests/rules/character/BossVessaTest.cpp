// The ice boss on text-drawn floors: the rhythm of her burst as a boss and its one use as a partner,
// the block's double damage on a floating target and the frozen items, the ray through walls and
// allies, the burst's freezing of water, puddles and drugs, and her counter across a save.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "persist/Serializer.h"
#include "rules/action/ActionType.h"
#include "rules/action/AttackAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/BossVessa.h"
#include "rules/character/FrozenRay.h"
#include "rules/character/GlacialBurst.h"
#include "rules/character/IceMass.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "support/CharacterFixtures.h"
#include "support/RecordingBehaviorActions.h"
#include "support/Utf8.h"

namespace {

using Category = eActorCategory;

// One room, 1..12 × 1..3, with a wall at (6, 2) and water at (10, 1) and (11, 1).
constexpr const char* kIceFloor =
    "%%%%%%%%%%%%%%\n"
    "%.........~~.%\n"
    "%.....%......%\n"
    "%............%\n"
    "%%%%%%%%%%%%%%\n";

// Fixture that places her on the ice floor and replaces the behaviour services with a recorder, so
// an attack she chooses ends up in a list the tests can read instead of being played out.
class BossVessaTest : public CharacterTest {
protected:
    static constexpr int kHitPoints = 100;

    // Keeps the base's chunks and replaces only hers. With 100 hit points in each category, a hit
    // point count in these tests is also a percentage.
    std::map<int, std::string> Chunks() const override {
        auto chunks = CharacterTest::Chunks();
        chunks[eActorType::BossVessa] = R"(Status = {
            friend = { name = "氷の女王", hp = 100 }, enemy = { { name = "氷の女王", hp = 100 } },
            boss = { name = "氷の女王", hp = 100 } })";
        return chunks;
    }
    // The base set-up has to run first, because the layout and the recorder build on the fixture
    // state it prepares.
    void SetUp() override {
        CharacterTest::SetUp();
        Layout(kIceFloor, {MakeRoom(eRoomType::Normal, 1, 1, 12, 3)});
        InstallBehaviorActions(actions);
    }
    CActor* Boss(int category, TaPoint cell) { return Place(eActorType::BossVessa, category, cell); }
    // The cast is unchecked, so pass only actors made by Boss().
    static BossVessa& Behaviour(CActor& boss) { return static_cast<BossVessa&>(*ActorImplOf(boss)); }
    // An index outside the method list throws through at(), but the type is not checked: the
    // caller must pair index 1 with IceMass, 2 with FrozenRay and kBurstMethod with GlacialBurst.
    template <class Method>
    static Method& MethodOf(CActor& boss, int index) {
        return static_cast<Method&>(*ActorImplOf(boss)->GetMethods().at(static_cast<std::size_t>(index)));
    }
    CItem* Lying(int category, TaPoint cell) {
        IItemImpl* item = GetDungeonItemManager()->CreateItem(category, 0);
        return static_cast<CItem*>(map->PlaceItem(cell, item, 0));
    }
    // Returns -1 for a cell without a landform, so a missing one fails the comparison instead of
    // dereferencing null.
    int KindAt(TaPoint cell) const {
        const IGameObj* feature = map->GetCell(cell.x, cell.y)->GetOccupant(eGameObjType::Landform);
        return feature != nullptr ? map->GetServices().landforms->KindOf(*feature) : -1;
    }

    RecordingBehaviorActions actions;
};

// Sixty decisions, 0 to 59, are just enough to see three bursts: 0, 0 + 29 = 29 and 29 + 29 = 58.
// A fourth would fall on 87.
TEST_F(BossVessaTest, ABossCastsTheBurstFirstThenAt29DecisionsApartAndAgainAfterAReset) {
    CActor* boss = Boss(Category::Boss, {2, 2});
    BossVessa& behaviour = Behaviour(*boss);
    std::vector<int> bursts;
    for (int decision = 0; decision < 60; ++decision) {
        if (behaviour.DecideAttack() != 1) {
            continue;
        }
        // AttackStep acts on the decision just made, so it must follow the DecideAttack that
        // returned 1. The recorder stores the push without running the method, which is why the
        // cast has to be counted by hand below.
        ASSERT_TRUE(behaviour.AttackStep());
        ASSERT_EQ(actions.attacks.back().method,
                  ActorImplOf(*boss)->GetMethods().at(BossVessa::kBurstMethod).get());
        // The burst is pushed without a target, since it works on the whole floor and is not
        // aimed.
        EXPECT_EQ(actions.attacks.back().target, nullptr);
        behaviour.CountCast();  // as the burst's preparation does
        bursts.push_back(decision);
    }
    EXPECT_EQ(bursts, (std::vector<int>{0, 29, 58})) << "28 other decisions between two bursts";

    // This is decision 60, only two after the burst at 58, so without the reset the next call
    // would be far from due and could not return 1.
    behaviour.DecideAttack();
    behaviour.ResetDecision();
    EXPECT_EQ(behaviour.DecideAttack(), 1) << "a reset boss casts at its next decision";

    CActor* enemy = Boss(Category::Enemy, {4, 2});
    EXPECT_EQ(Behaviour(*enemy).DecideAttack(), -1);
    EXPECT_EQ(ActorImplOf(*enemy)->GetMethods().size(), 3u) << "no burst for an enemy";
}

// The limit includes 30 itself: 31 of 100 refuses and 30 of 100 allows. Hit points then stay at
// 30, so the later refusal can come only from the counted cast, and the renewed permission only
// from the reset.
TEST_F(BossVessaTest, APartnerCastsTheBurstOnceAtThirtyPercentNotAtThirtyOne) {
    CActor* partner = Boss(Category::Friend, {2, 2});
    GlacialBurst& burst = MethodOf<GlacialBurst>(*partner, BossVessa::kBurstMethod);
    partner->GetStatus().hitPoints = 31;
    EXPECT_FALSE(burst.CanUse(partner));
    partner->GetStatus().hitPoints = 30;
    EXPECT_TRUE(burst.CanUse(partner));
    Behaviour(*partner).CountCast();
    EXPECT_FALSE(burst.CanUse(partner)) << "once until the decision state is reset";
    Behaviour(*partner).ResetDecision();
    EXPECT_TRUE(burst.CanUse(partner));
}

TEST_F(BossVessaTest, TheBlockHitsAFloaterTwiceAsHardGroundsItAndFreezesTwoOfThePlayersItems) {
    CActor* player = Place(0, Category::Player, {3, 2});
    // Raised well above the block's damage so the player survives both the sample hits and the
    // real one; the conditions and items are checked on a living target.
    player->GetStatus().maxHitPoints = player->GetStatus().hitPoints = 5000;
    // Four items are more than the block freezes, so the exact count below also proves that it
    // stops at its limit.
    for (int i = 0; i < 4; ++i) {
        Give(*player, eItemCategory::Weapon);
    }
    CActor* boss = Boss(Category::Boss, {1, 2});
    IceMass& block = MethodOf<IceMass>(*boss, 1);
    // The baseline must be taken before Float is set. Comparing the second hit with twice this
    // value keeps the test independent of the actual damage figures.
    const int grounded = IceHit(block, boss, player, DamagePhysical).damage;
    player->GetConditions().SetCondition(eConditionType::Float, -1);
    ASSERT_TRUE(player->HasCondition(eConditionType::Float));
    EXPECT_EQ(IceHit(block, boss, player, DamagePhysical).damage, 2 * grounded);

    block.shown = 0;
    // Setup, Prepare and Execute are called by hand in the order an attack needs them: Prepare
    // works on what Setup stored, and Execute on what Prepare accepted.
    block.Setup(boss, player, nullptr);
    ASSERT_TRUE(block.Prepare());
    block.Execute();
    ASSERT_EQ(block.GetResult().landed, 1);
    ASSERT_GT(player->GetStatus().hitPoints, 0) << block.GetResult().hitPointsLost;
    EXPECT_FALSE(player->HasCondition(eConditionType::Float)) << "it fell from the air";
    EXPECT_TRUE(player->HasCondition(eConditionType::Slow));
    int frozen = 0;
    // Counts over the whole inventory, so it does not matter which of the weapons were frozen.
    for (const IItemImpl* item : player->Inventory().Items()) {
        frozen += item->HasFlag(ItemFlag::Frozen) ? 1 : 0;
    }
    EXPECT_EQ(frozen, IceMass::kFrozenItems);
    EXPECT_TRUE(Logged(Utf8(u8"のダメージをあたえた")));
}

// All three stand on row 2: the boss at x = 2, the ally at 4 and the player at 9, with the wall at
// 6 between the last two. An Enemy is on a Boss's side, so its presence in the list shows that the
// ray does not spare allies.
TEST_F(BossVessaTest, TheRayPassesTheWallHitsAlliesAndFoesAndKnocksThemAllBack) {
    CActor* boss = Boss(Category::Boss, {2, 2});
    CActor* ally = Place(0, Category::Enemy, {4, 2});
    CActor* player = Place(0, Category::Player, {9, 2});
    FrozenRay& ray = MethodOf<FrozenRay>(*boss, 2);
    ray.Setup(boss, player, nullptr);
    ASSERT_TRUE(ray.Prepare());
    EXPECT_EQ(ray.GetAffected(), (std::vector<IGameObj*>{ally, player})) << "through the wall at (6, 2)";
    ray.Execute();
    // Two actors are hit, yet one blow-out action is expected for both together.
    EXPECT_EQ(actions.actionTypes, (std::vector<int>{ActionBlowOut}));

    // The new target stands directly north of her, with the border behind it. Taking it off the
    // map after Setup leaves that line empty, and Prepare reports this by returning false.
    ray.Setup(boss, Place(0, Category::Player, {2, 1}), nullptr);
    map->RemoveObject(*map->GetCell(2, 1)->GetOccupant(eGameObjType::Actor));
    EXPECT_FALSE(ray.Prepare()) << "nobody on the line";
}

TEST_F(BossVessaTest, TheBurstStrikesTheOtherSideFreezesDrugsAndTurnsWaterAndFreePuddlesToIce) {
    // Must come before the puddles are created, so that the burst has real landforms to change.
    UseRealLandforms();
    ASSERT_NE(map->CreateLandform(eLandformType::Puddle, {3, 3}, RPForce), nullptr);
    ASSERT_NE(map->CreateLandform(eLandformType::Puddle, {5, 3}, RPForce), nullptr);
    CActor* player = Place(0, Category::Player, {5, 3});
    CActor* partner = Place(0, Category::Friend, {8, 3});
    CActor* troop = Place(0, Category::Enemy, {8, 1});
    CActor* boss = Boss(Category::Boss, {1, 1});
    IItemImpl& drug = Give(*player, eItemCategory::Drug);
    IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
    IItemImpl& container = Give(*player, eItemCategory::Sukima);
    // This drug goes into the container, to show that the burst looks inside containers and not
    // only at the top level of the inventory.
    IItemImpl& inside = Give(*player, eItemCategory::Drug);
    ASSERT_NE(container.Contents(), nullptr);
    container.Contents()->SetCapacity(3);
    ASSERT_TRUE(container.Contents()->Insert(inside));
    CItem* lying = Lying(eItemCategory::Drug, {2, 3});

    GlacialBurst& burst = MethodOf<GlacialBurst>(*boss, BossVessa::kBurstMethod);
    // Played through the queue, unlike the block and the ray, so the action itself drives the
    // burst's steps. The counter of 1 at the end therefore comes from the cast and not from the
    // test.
    ASSERT_TRUE(queue.Push(new CAttackAction(boss, nullptr, &burst)));
    PlayQueue(0.1f);

    EXPECT_EQ(burst.GetAffected(), (std::vector<IGameObj*>{player, partner}));
    // Results run parallel to the affected actors, so entry 0 is the player's. Remaining plus lost
    // hit points must give the maximum, whatever the damage was.
    EXPECT_EQ(player->GetStatus().hitPoints + burst.GetResults()[0].hitPointsLost,
              player->GetStatus().maxHitPoints);
    EXPECT_EQ(troop->GetStatus().hitPoints, troop->GetStatus().maxHitPoints) << "its own side is spared";
    EXPECT_TRUE(drug.HasFlag(ItemFlag::Frozen));
    EXPECT_TRUE(inside.HasFlag(ItemFlag::Frozen)) << "inside the gap container";
    EXPECT_FALSE(weapon.HasFlag(ItemFlag::Frozen));
    EXPECT_TRUE(lying->Content()->HasFlag(ItemFlag::Frozen)) << "on the floor";
    EXPECT_EQ(KindAt({10, 1}), eLandformType::Icicle);
    EXPECT_EQ(KindAt({11, 1}), eLandformType::Icicle);
    EXPECT_EQ(KindAt({3, 3}), eLandformType::Icicle);
    EXPECT_EQ(KindAt({5, 3}), eLandformType::Puddle) << "the player stands in it";
    EXPECT_TRUE(Logged(Utf8(u8"フロア内すべての水路と薬が凍った！")));
    EXPECT_EQ(Behaviour(*boss).GetFreezeCounter(), 1);
}

// The counter adds 4 bytes to the base record. The second boss has cast nothing, so its 7 can come
// only from the record. Dropping the last byte leaves 3 of those 4, and the load must return
// false.
TEST_F(BossVessaTest, TheFreezeCounterSurvivesASaveAndAShortRecordIsRefused) {
    CActor* boss = Boss(Category::Boss, {2, 2});
    for (int i = 0; i < 7; ++i) {
        Behaviour(*boss).CountCast();
    }
    Serializer out;
    Behaviour(*boss).Serialize(out);
    const std::vector<std::uint8_t> record = out.Data();
    ASSERT_EQ(record.size(), static_cast<std::size_t>(IActorImpl::kRecordSize) + 4);
    CActor* loaded = Boss(Category::Boss, {4, 2});
    Deserializer in;
    in.Assign(record);
    ASSERT_TRUE(Behaviour(*loaded).Deserialize(in));
    EXPECT_EQ(Behaviour(*loaded).GetFreezeCounter(), 7);
    Deserializer shortRecord;
    shortRecord.Assign(std::vector<std::uint8_t>(record.begin(), record.end() - 1));
    EXPECT_FALSE(Behaviour(*loaded).Deserialize(shortRecord));
}

}  // namespace
