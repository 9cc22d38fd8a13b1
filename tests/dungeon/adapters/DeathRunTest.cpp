// What the deaths count on the visit, the current player's record and the partner registry, over
// the whole game started on the test's thread at the data set's home base.
#include <gtest/gtest.h>

#include "action/death/DeathRun.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "script/enums/DungeonEnums.h"
#include "support/GameFolder.h"

namespace {

class DeathRunTest : public RealGameTest {
protected:
    void SetUp() override {
        RealGameTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(RunFrames(1));
        dungeon = game.GetDungeon();
        ASSERT_NE(dungeon, nullptr);
    }

    CDungeon* dungeon = nullptr;
};

TEST_F(DeathRunTest, EachReportCountsWhereTheRunAndTheRecordsKeepIt) {
    GameData& progress = game.GetProgress();
    progress.GetOrAddActorEntry(19);
    PlayerRecord& player = progress.GetCurrentPlayerRecord();
    DungeonStatistics& run = dungeon->GetRecord();
    IDeathRun& deaths = GetDeathRun();

    deaths.CountPlayerKill();
    deaths.CountPartnerKill(11);  // a second form of type 19, credited to its entry
    deaths.CountPartnerKill(50);  // a type without an entry counts for the run alone
    deaths.CountPlayerDefeat();
    deaths.CountRevival();
    deaths.CountGuardDefeat();

    EXPECT_EQ(run.player_kill_count, 1u);
    EXPECT_EQ(player.player_kill_count, 1u);
    EXPECT_EQ(run.partner_kill_count, 2u);
    EXPECT_EQ(player.partner_kill_count, 2u);
    EXPECT_EQ(progress.FindActorEntry(19)->kill_count, 1u);
    EXPECT_EQ(player.died_count, 1u);
    EXPECT_EQ(player.revive_count, 1u);
    EXPECT_EQ(run.shopowner_killcount, 1u);
    EXPECT_FALSE(deaths.IsPartnerDeadEnd()) << "the base's route lets partners fall";

    run.player_kill_count = 999999999;
    deaths.CountPlayerKill();
    EXPECT_EQ(run.player_kill_count, 999999999u);
}

TEST_F(DeathRunTest, TheGameOverNamesItsCauseForTheResult) {
    GetDeathRun().RequestGameOver(4, 24, "bomber");
    EXPECT_NE(dungeon->GetGameFlags() & eGameFlags::GameOver, 0u);
    EXPECT_EQ(dungeon->GetDefeatCause().kind, 4);
    EXPECT_EQ(dungeon->GetDefeatCause().index, 24);
    EXPECT_EQ(dungeon->GetDefeatCause().killer, "bomber");
}

}  // namespace
