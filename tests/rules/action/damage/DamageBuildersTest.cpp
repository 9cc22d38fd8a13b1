/*
 * Runs the functions that turn a hit, a heal, a curse, a spilled container or a hidden enemy into
 * game changes, and reads the outcome from actors, items, map cells, death records and the message
 * log. Those given a controller append commands to it, so their effects arrive only once Play has
 * run it; the curse and the direct log call act at once. ItemBuilders reuses the same fixture and
 * swaps a container class into the item registry for its tests.
 */
#include "rules/action/damage/DamageBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "command/CommandController.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemContents.h"
#include "item/model/ItemFactory.h"
#include "item/model/ItemImpl.h"
#include "item/model/PlainItem.h"
#include "map/DungeonMap.h"
#include "map/Room.h"
#include "rules/action/level/ExperienceShare.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "support/BattleFixtures.h"
#include "support/Utf8.h"

namespace {

using C = eConditionType;

class DamageBuilders : public BattleTest {
protected:
    // The base fixture must come first, as the layout and the actors need its world. With the
    // player on (1, 1) and the enemy on (2, 1), the three-cell room keeps just (3, 1) free, which
    // the hidden enemy test relies on.
    void SetUp() override {
        BattleTest::SetUp();
        Layout("%%%%%\n%...%\n%%%%%\n", {MakeRoom(eRoomType::Normal, 1, 1, 3, 1)});
        player = Place(0, eActorCategory::Player, {1, 1});
        enemy = Place(3, eActorCategory::Enemy, {2, 1});
    }
    // Arms the commands, then advances them in steps of 0.05 s. The cap of 200 steps, 10 s of game
    // time, keeps a command that never ends from hanging the test; reaching it raises no failure
    // here, so the checks after the call have to notice.
    void Play(CCommandController& commands) {
        commands.Arm();
        for (int i = 0; i < 200 && !commands.IsFinished(); ++i) {
            commands.Update(0.05f);
        }
    }

    CActor* player = nullptr;
    CActor* enemy = nullptr;
    CCommandController commands;
};

TEST_F(DamageBuilders, AResistedConditionHitAppendsNothing) {
    ASSERT_TRUE(ApplyDamageWithCommands(commands, player, enemy, 6, 183, C::Confusion, -1, 0, false, false));
    EXPECT_FALSE(enemy->HasCondition(C::Confusion));  // applied only when the picture reaches it
    Play(commands);
    ASSERT_TRUE(enemy->HasCondition(C::Confusion));

    // A fresh controller is used so that IsEmpty speaks of this second hit alone. The enemy still
    // has the condition from the first, and the same call now returns false.
    CCommandController again;
    EXPECT_FALSE(ApplyDamageWithCommands(again, player, enemy, 6, 183, C::Confusion, -1, 0, false, false));
    EXPECT_TRUE(again.IsEmpty());
}

TEST_F(DamageBuilders, AKillingHitLeavesTheVictimInItsHurtPoseAndReportsItsDeath) {
    enemy->GetStatus().hitPoints = 1;
    ASSERT_TRUE(ApplyStrikeDamageWithCommands(commands, player, enemy, 11, 312, 50, 0.1f));
    Play(commands);
    EXPECT_EQ(enemy->GetStatus().hitPoints, 0);
    // The pose has one motion id per facing, counted from 16: a victim with facing 2 would show
    // motion 18.
    EXPECT_EQ(enemy->GetMotion(), 16 + enemy->GetStatus().facing);
    ASSERT_EQ(turns->GetDeaths().size(), 1U);
    EXPECT_EQ(turns->GetDeaths()[0].attackId, 312);
    // Regression: the record was not marked as a kill, so a kill by any builder gave no experience.
    int victims = 0;
    EXPECT_GT(SumVictimExperience(turns->GetDeaths(), *player, victims), 0);
    EXPECT_EQ(victims, 1);
}

TEST_F(DamageBuilders, AHitThatChangesNoHitPointsWritesNoLine) {
    DamageResult unchanged;
    unchanged.attacker = player;
    unchanged.target = enemy;
    PushDamageMessage(commands, unchanged, 0, false);
    EXPECT_TRUE(commands.IsEmpty());
    // The heal returns true though no command is added, so the return value does not tell whether
    // the controller was filled.
    EXPECT_TRUE(ApplyFixedHealWithCommands(player, commands, player, 7, 209, 0, 0, false));
    EXPECT_TRUE(commands.IsEmpty());

    // Only hitPointsLost differs between the two results, so it alone decides whether a line is
    // written. The unchanged one is logged first, while an empty screen can still prove its
    // silence.
    DamageResult hurt = unchanged;
    hurt.hitPointsLost = 4;
    LogDamageMessage(unchanged, false);
    EXPECT_TRUE(ScreenLines().empty());
    LogDamageMessage(hurt, false);
    EXPECT_FALSE(ScreenLines().empty());
}

// The curse used to leave the drug it replaced in memory, unlinked from every list.
TEST_F(DamageBuilders, ACursedDrugIsReplacedInItsPlaceAndOtherItemsAreFlagged) {
    IItemImpl& drug = Give(*player, eItemCategory::Drug, 0);
    // CurseItem returns the item to go on with. A drug is swapped for one of kind 24 in the same
    // inventory slot, so the old reference is not read after this call.
    IItemImpl* cursed = CurseItem(drug);
    ASSERT_NE(cursed, nullptr);
    EXPECT_EQ(cursed->Category(), eItemCategory::Drug);
    EXPECT_EQ(cursed->Kind(), 24);
    EXPECT_EQ(player->GetItemAt(0), cursed);

    IItemImpl& weapon = Give(*player, eItemCategory::Weapon, 0);
    EXPECT_EQ(CurseItem(weapon), &weapon);
    EXPECT_TRUE(weapon.HasFlag(ItemFlag::Cursed));

    IItemImpl& blessed = Give(*player, eItemCategory::Drug, 0);
    blessed.SetFlags(ItemFlag::Protected);
    // The Protected flag stops both outcomes: the drug is neither replaced, keeping kind 0, nor
    // flagged.
    EXPECT_EQ(CurseItem(blessed), &blessed);
    EXPECT_EQ(blessed.Kind(), 0);
    EXPECT_FALSE(blessed.HasFlag(ItemFlag::Cursed));
}

// A gap container of the family still to come: it holds up to ten items.
class TestGapContainer : public CPlainItemImpl {
public:
    TestGapContainer() { contents_.SetCapacity(10); }
    ItemContents* Contents() override { return &contents_; }

private:
    ItemContents contents_{*this};
};

class ItemBuilders : public DamageBuilders {
protected:
    void SetUp() override {
        DamageBuilders::SetUp();
        // The registration outlives this fixture, so TearDown has to put the plain class back for
        // kinds 0 to 14; otherwise later tests would create containers.
        RegisterItemClass(eItemCategory::Sukima, 0, kKinds - 1, &ConstructItem<TestGapContainer>);
    }
    void TearDown() override {
        RegisterItemClass(eItemCategory::Sukima, 0, kKinds - 1, &ConstructItem<CPlainItemImpl>);
        DamageBuilders::TearDown();
    }
    // Counts lines that contain the text, not occurrences: a line holding it twice counts once.
    static int Count(const std::vector<std::string>& lines, std::u8string_view text) {
        const std::string part = Utf8(text);
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
    static constexpr int kKinds = 15;
};

TEST_F(ItemBuilders, ThreeItemsOntoTwoFreeCellsLoseOne) {
    // A dead end: the container's cell and one more take items, nothing further is floor.
    Layout("%%%%%%\n%..%%%\n%%%%%%\n", {MakeRoom(eRoomType::Normal, 1, 1, 2, 1)});
    IItemImpl* box = Dungeon().CreateItem(eItemCategory::Sukima, 0);
    ASSERT_NE(box->Contents(), nullptr);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(box->Contents()->Insert(ItemWorld::Make(eItemCategory::Drug, i)));
    }
    IGameObj* lying = map->PlaceItem({1, 1}, box, 0);
    ASSERT_NE(lying, nullptr);

    SpillSukimaContents(commands, lying, {1, 1}, 0);
    Play(commands);
    EXPECT_NE(map->GetCell(1, 1)->GetOccupant(eGameObjType::Item), nullptr);
    EXPECT_NE(map->GetCell(2, 1)->GetOccupant(eGameObjType::Item), nullptr);
    EXPECT_EQ(objects->FindObject(lying->GetId()), nullptr);  // the container went
    // The three drugs leave a backlog line each, two landed and one lost, while the screen shows
    // one summary that counts the landed ones only.
    const std::vector<std::string> backlog = BacklogLines();
    EXPECT_EQ(Count(backlog, u8"は地面に落ちた"), 2);
    EXPECT_EQ(Count(backlog, u8"はなくなってしまった"), 1);
    const std::vector<std::string> screen = ScreenLines();
    ASSERT_EQ(screen.size(), 1U);  // the single item lines stay in the backlog
    EXPECT_NE(screen[0].find(Utf8(u8"2個のアイテムが地面に落ちた")), std::string::npos);
}

// The spill used to lay its items onto a cell without the terrain feature there noticing them.
TEST_F(ItemBuilders, AnItemSpilledOntoAFireIsSwallowedByIt) {
    Layout("%%%%%%\n%..%%%\n%%%%%%\n", {MakeRoom(eRoomType::Normal, 1, 1, 2, 1)});
    UseRealLandforms();
    ASSERT_NE(map->CreateLandform(eLandformType::Fire, {2, 1}, RPForce), nullptr);
    IItemImpl* box = Dungeon().CreateItem(eItemCategory::Sukima, 0);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(box->Contents()->Insert(ItemWorld::Make(eItemCategory::Drug, i + 1)));
    }
    IGameObj* lying = map->PlaceItem({1, 1}, box, 0);
    ASSERT_NE(lying, nullptr);

    SpillSukimaContents(commands, lying, {1, 1}, 0);
    // The spill's commands run first, then the action queue, so that the fire's reaction to the
    // item is over before the cells are read.
    Play(commands);
    PlayQueue(0.05f);
    EXPECT_NE(map->GetCell(1, 1)->GetOccupant(eGameObjType::Item), nullptr);
    EXPECT_EQ(map->GetCell(2, 1)->GetOccupant(eGameObjType::Item), nullptr);
    const std::vector<std::string> backlog = BacklogLines();
    // The swallowed item counts as landed too: two landings, then one loss to the fire.
    EXPECT_EQ(Count(backlog, u8"は地面に落ちた"), 2);
    EXPECT_EQ(Count(backlog, u8"が炎に飲みこまれた"), 1);
}

TEST_F(ItemBuilders, AnEnemyHiddenInAnItemComesOutBesideItOrTheItemVanishes) {
    IItemImpl& plain = ItemWorld::Make(eItemCategory::Drug, 0);
    RevealHiddenEnemy(commands, plain, {3, 1}, 0);
    Play(commands);
    EXPECT_EQ(Count(ScreenLines(), u8"は消え去った"), 1);

    IItemImpl& carrier = ItemWorld::Make(eItemCategory::Drug, 1);
    carrier.SetHiddenEnemy(3, 5);
    CCommandController reveal;
    RevealHiddenEnemy(reveal, carrier, {2, 1}, 0);
    Play(reveal);
    const IGameObj* standing = map->GetCell(3, 1)->GetOccupant(eGameObjType::Actor);
    ASSERT_NE(standing, nullptr);  // the only free cell beside (2, 1), where the enemy stands
    const auto* revealed = static_cast<const CActor*>(standing);
    EXPECT_EQ(revealed->GetStatus().type, 41) << "the disguising enemy";
    EXPECT_EQ(revealed->GetStatus().rank, 3) << "at the rank it was spawned at";
    EXPECT_EQ(revealed->GetStatus().level, 5);
    EXPECT_TRUE(revealed->IsVisible());
    EXPECT_EQ(Count(ScreenLines(), u8"だった！"), 1);
}

}  // namespace
