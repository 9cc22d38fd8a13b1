/*
 * Plays the joining of a partner through the command queue, with the run replaced by a recorder
 * and the attack button by a scripted device. Each frame sets the button, then updates the keys,
 * the objects and last the queue, so the action meets the press and the clip states of its own
 * frame. The tests compare what the recorder holds after chosen frames with the player's flags and
 * walk rate, and count frames to time the celebration.
 */
#include "rules/action/party/JoinPartnerAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "rules/action/party/JoinRun.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/PlayerController.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"
#include "support/CommandFakes.h"
#include "support/ScriptedButtons.h"
#include "support/Utf8.h"
#include "talos/InputSystem/VirtualKey.h"

namespace {

using Category = eActorCategory;

// Stands in for the run. A test fills the set of registered types as input; the other fields
// collect the calls the action makes, in call order.
class RecordingJoinRun final : public IJoinRun {
public:
    bool IsRegistered(int type) const override { return registered.count(type) != 0; }
    void Recruit(CActor& candidate) override {
        recruited.push_back(&candidate);
        // The action leaves the change of side to the run, so the fake has to make it or the
        // candidate would stay neutral.
        candidate.SetCategory(Category::Friend);
    }
    void CountJoin() override { ++joins; }
    void RestartFace(int type) override { faces.push_back(type); }
    void NoteFirstJoin(int type) override { firstJoins.push_back(type); }

    std::set<int> registered;
    std::vector<CActor*> recruited;
    int joins = 0;
    std::vector<int> faces;
    std::vector<int> firstJoins;
};

class JoinPartner : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout("%%%%%%%\n%.....%\n%.....%\n%%%%%%%\n", {MakeRoom(eRoomType::Normal, 1, 1, 5, 2)});
        player = Place(0, Category::Player, {2, 1});
        candidate = Place(3, Category::NonPlayer, {3, 1});
        SetJoinRun(&run);
        keys->AddDevice(buttons.get());
        keys->Bind(CPlayerController::Attack, 0, CPlayerController::Attack);
        behavior =
            std::make_unique<ScopedBehaviorServices>(BehaviorServices{objects.get(), nullptr, keys.get()});
    }
    // The queue goes first, while the keys, the services and the recorder that a running action
    // may use still exist. The recorder is a member of the fixture, so its pointer is taken out
    // before the fixture dies.
    void TearDown() override {
        queue.Clear();
        behavior.reset();
        SetJoinRun(nullptr);
        BattleTest::TearDown();
    }
    // One frame of the objects and the queue at the game speed, with the attack button down or not.
    bool Frame(bool attack) {
        buttons->down = attack ? std::set<int>{CPlayerController::Attack} : std::set<int>{};
        keys->Update();
        objects->Update(world.gameSpeed / 60);
        // The stand-in effects play their clips in half a second.
        for (IGameObj* effect : objects->GetObjects(eGameObjType::Effect)) {
            auto& stage = static_cast<StageObj&>(*effect);
            stage.clipFinished = stage.GetMotionTime() >= 0.5f;
        }
        return queue.Update(world.gameSpeed / 60);
    }
    // Frames until the queue is idle (at most 1000).
    int PlayFrames() {
        // Counts from 1, so the result is the number of updates made, the finishing one included.
        for (int frame = 1; frame <= 1000; ++frame) {
            if (Frame(false)) {
                return frame;
            }
        }
        // A queue that never ends gives 0, which the caller's lower bound on the frames then
        // reports.
        return 0;
    }

    RecordingJoinRun run;
    std::unique_ptr<ScriptedButtons> buttons = std::make_unique<ScriptedButtons>();
    std::unique_ptr<Talos::InputSystem::TaVirtualKey> keys =
        std::make_unique<Talos::InputSystem::TaVirtualKey>();
    std::unique_ptr<ScopedBehaviorServices> behavior;
    CActor* player = nullptr;
    CActor* candidate = nullptr;
};

TEST_F(JoinPartner, TheCandidateJoinsAsTheCelebrationStartsWhichLastsThreeSecondsOfRealTime) {
    world.gameSpeed = 1.5f;
    ASSERT_TRUE(candidate->GetConditions().SetCondition(eConditionType::Confusion, -1));
    const float rate = player->GetWalkRate();
    ASSERT_TRUE(queue.Push(new CJoinPartnerAction(player, candidate)));
    EXPECT_TRUE(run.recruited.empty());  // the join waits for its presentation

    ASSERT_FALSE(Frame(false));
    EXPECT_EQ(run.recruited, std::vector<CActor*>{candidate});
    EXPECT_FALSE(candidate->HasCondition(eConditionType::Confusion));
    EXPECT_EQ(run.joins, 1);
    EXPECT_EQ(run.faces, std::vector<int>{3});
    EXPECT_EQ(run.firstJoins, std::vector<int>{3});
    EXPECT_EQ(candidate->GetStatus().room, -1);
    ASSERT_FALSE(ScreenLines().empty());
    EXPECT_NE(ScreenLines()[0].find(Utf8(u8"をパートナーにした！")), std::string::npos);
    // The recruiter celebrates on the ground, its clips at real time too.
    EXPECT_NE(player->GetStatus().stateFlags & ActorNoLift, 0);
    // Game time runs 1.5 times as fast here, so dividing the rate by 1.5 keeps the clips at their
    // real speed.
    EXPECT_FLOAT_EQ(player->GetWalkRate(), rate / 1.5f);

    // The 1 is the frame already played above, in which the join took effect.
    const int frames = 1 + PlayFrames();
    // Each frame passes 1.5 / 60 = 0.025 s of game time. Three seconds of game time would be over
    // after 120 frames; three real seconds take 180, or 4.5 s of game time.
    EXPECT_GE(frames, 180);  // 3 s at 60 frames a second, not the 2 s of game time
    EXPECT_LE(frames, 182);
    EXPECT_EQ(player->GetStatus().stateFlags & ActorNoLift, 0);
    EXPECT_FLOAT_EQ(player->GetWalkRate(), rate);
    EXPECT_EQ(candidate->GetStatus().room, 0);  // its room registered afresh at the end
}

TEST_F(JoinPartner, OnlyATypeThatJoinedBeforeCutsTheCelebrationShortWithTheAttackButton) {
    ASSERT_TRUE(queue.Push(new CJoinPartnerAction(player, candidate)));
    for (int frame = 0; frame < 10; ++frame) {
        // The button is down in the sixth frame alone, and neither that frame nor the four after
        // it may end the action.
        ASSERT_FALSE(Frame(frame == 5));
    }
    EXPECT_EQ(run.firstJoins, std::vector<int>{3});
    // Drops the first celebration while it still runs, so the second action has the queue to
    // itself.
    queue.Clear();

    run.registered.insert(3);
    auto* again = new CJoinPartnerAction(player, candidate);
    EXPECT_TRUE(again->IsKnown());
    ASSERT_TRUE(queue.Push(again));
    ASSERT_FALSE(Frame(false));
    ASSERT_FALSE(Frame(false));
    // The two frames before, without the button, leave the action running, so it is the press that
    // ends it here.
    EXPECT_TRUE(Frame(true));
    EXPECT_EQ(run.joins, 2);
    EXPECT_EQ(run.firstJoins, std::vector<int>{3});  // a known type is not noted again
    // The flag set for the celebration has to be cleared on the early end as well as on the full
    // one.
    EXPECT_EQ(player->GetStatus().stateFlags & ActorNoLift, 0);
}

}  // namespace
