/*
 * Tests the functions that apply damage, healing and curses, and the commands and log lines that
 * go with them. The fixture puts the player at (1, 1) and an enemy beside it at (2, 1) in a room
 * one cell high. Where a result appears only as the commands run, a test fills the controller
 * through a builder, plays it with Play and then checks the actors or the recorded deaths.
 */
#include "action/damage/DamageBuilders.h"

#include <gtest/gtest.h>

#include "command/CommandController.h"
#include "item/model/ItemImpl.h"
#include "map/Room.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BattleFixtures.h"

namespace {

using C = eConditionType;

class DamageBuilders : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout("%%%%%\n%...%\n%%%%%\n", {MakeRoom(eRoomType::Normal, 1, 1, 3, 1)});
        player = Place(0, eActorCategory::Player, {1, 1});
        enemy = Place(3, eActorCategory::Enemy, {2, 1});
    }
    void Play(CCommandController& commands) {
        commands.Arm();
        // At most 200 updates of 0.05, 10 in all, so the loop ends even when the commands never
        // finish.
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

    // The enemy still has the condition from the first hit. A fresh controller shows that the
    // second hit queued nothing.
    CCommandController again;
    EXPECT_FALSE(ApplyDamageWithCommands(again, player, enemy, 6, 183, C::Confusion, -1, 0, false, false));
    EXPECT_TRUE(again.IsEmpty());
}

TEST_F(DamageBuilders, AKillingHitLeavesTheVictimInItsHurtPoseAndReportsItsDeath) {
    // With one hit point left the strike kills, and the count must stop at 0 rather than go below
    // it.
    enemy->GetStatus().hitPoints = 1;
    ASSERT_TRUE(ApplyStrikeDamageWithCommands(commands, player, enemy, 11, 312, 50, 0.1f));
    Play(commands);
    EXPECT_EQ(enemy->GetStatus().hitPoints, 0);
    // The hurt motions start at 16, one for each facing: facing 3 gives 19.
    EXPECT_EQ(enemy->GetMotion(), 16 + enemy->GetStatus().facing);
    ASSERT_EQ(turns->GetDeaths().size(), 1U);
    EXPECT_EQ(turns->GetDeaths()[0].attackId, 312);
}

TEST_F(DamageBuilders, AHitThatChangesNoHitPointsWritesNoLine) {
    DamageResult unchanged;
    unchanged.attacker = player;
    unchanged.target = enemy;
    PushDamageMessage(commands, unchanged, 0, false);
    EXPECT_TRUE(commands.IsEmpty());
    // Healing nothing still returns true, unlike the resisted hit, so the result does not tell
    // whether commands were queued.
    EXPECT_TRUE(ApplyFixedHealWithCommands(player, commands, player, 7, 209, 0, 0, false));
    EXPECT_TRUE(commands.IsEmpty());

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
    // A drug is exchanged for one of kind 24 in the same bag slot, so the test goes on with the
    // returned pointer and leaves the old reference alone.
    IItemImpl* cursed = CurseItem(drug);
    ASSERT_NE(cursed, nullptr);
    EXPECT_EQ(cursed->Category(), eItemCategory::Drug);
    EXPECT_EQ(cursed->Kind(), 24);
    EXPECT_EQ(player->GetItemAt(0), cursed);

    IItemImpl& weapon = Give(*player, eItemCategory::Weapon, 0);
    // Anything but a drug stays the same object and only gains the flag.
    EXPECT_EQ(CurseItem(weapon), &weapon);
    EXPECT_TRUE(weapon.HasFlag(ItemFlag::Cursed));

    IItemImpl& blessed = Give(*player, eItemCategory::Drug, 0);
    // Protection stops both effects: the drug keeps its kind 0 and gets no flag.
    blessed.SetFlags(ItemFlag::Protected);
    EXPECT_EQ(CurseItem(blessed), &blessed);
    EXPECT_EQ(blessed.Kind(), 0);
    EXPECT_FALSE(blessed.HasFlag(ItemFlag::Cursed));
}

}  // namespace
