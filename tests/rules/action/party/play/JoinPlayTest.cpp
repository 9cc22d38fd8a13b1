// Dungeon 1's first floor played headless: a neutral character beside the player joins the party
// as the recruiting menu hands the join over (the player's turn presents it). The celebration's
// letters show over the floor, the character becomes a partner with its line in the log, the run
// and the progress record count it, and it follows the player's next steps. The pictures go to
// "item-play-pictures/" in the working folder.
#include "map/GameObjManager.h"
#include "persist/GameData.h"
#include "rules/action/item/play/ItemPlayFixture.h"
#include "rules/action/party/JoinPartnerAction.h"
#include "script/enums/ActorEnums.h"

namespace {

using JoinPlayTest = ItemPlay;

// A character of the sample data that is no partner of the sample run.
constexpr int kCandidateType = 30;

TEST_F(JoinPlayTest, ANeutralCharacterJoinsUnderTheCelebrationAndFollowsThePlayer) {
    PlayDriver driver{PlayDriver::Options{}};
    ASSERT_TRUE(EnterFirstDungeon(driver));
    CActor* candidate = nullptr;
    int facing = -1;
    OnFloor(driver, [&](Floor& floor) {
        StandInTheOpen(floor);
        for (int upright : {2, 6, 0, 4}) {
            if (facing < 0 && IsFreeFloor(floor.Map(), Ahead(floor.player, upright, 1)) &&
                IsFreeFloor(floor.Map(), Ahead(floor.player, upright, 2))) {
                facing = upright;
            }
        }
        for (int direction = 0;
             direction < eDirectionType::MaxDirection && facing >= 0 && candidate == nullptr; ++direction) {
            const TaPoint beside = Ahead(floor.player, direction, 1);
            if (direction != facing && IsFreeFloor(floor.Map(), beside)) {
                candidate = static_cast<CActor*>(
                    floor.Map().CreateActor(1, kCandidateType, eActorCategory::NonPlayer, 1, beside, 0));
            }
        }
    });
    ASSERT_GE(facing, 0);
    ASSERT_NE(candidate, nullptr);
    int joinsBefore = -1;
    OnFloor(driver, [&](Floor& floor) { joinsBefore = floor.dungeon.GetRecord().partner_join_count; });

    ASSERT_TRUE(PlayAsTurn(
        driver, [&](Floor& floor) { floor.Push(new CJoinPartnerAction(&floor.player, candidate)); }));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 40));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "join-letters.png"));
    OnFloor(driver, [&](Floor& floor) {
        EXPECT_EQ(candidate->GetStatus().category, eActorCategory::Friend);  // joined as it began
        EXPECT_TRUE(floor.dungeon.GetActions().IsBatchRunning());
    });
    EXPECT_TRUE(Shown(driver, u8"をパートナーにした！"));
    ASSERT_TRUE(PlayOut(driver));

    driver.OnGameThread([&](CGameManager& game) {
        const std::vector<IGameObj*>& party = game.GetDungeon()->GetMap()->GetParty();
        EXPECT_NE(std::find(party.begin(), party.end(), candidate), party.end());
        EXPECT_EQ(game.GetDungeon()->GetRecord().partner_join_count, joinsBefore + 1);
        GameData& progress = game.GetProgress();
        EXPECT_NE(progress.FindActorEntry(kCandidateType), nullptr);
        EXPECT_NE(std::find(progress.placementTypes.begin(), progress.placementTypes.end(), kCandidateType),
                  progress.placementTypes.end());
    });
    ASSERT_TRUE(Walk(driver, facing));
    ASSERT_TRUE(Walk(driver, facing));
    OnFloor(driver, [&](Floor& floor) {
        const TaPoint at = floor.player.GetCellPosition();
        const TaPoint partner = candidate->GetCellPosition();
        EXPECT_LE(std::max(std::abs(at.x - partner.x), std::abs(at.y - partner.y)), 2) << "it follows";
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "joined-partner-follows.png"));
}

}  // namespace
