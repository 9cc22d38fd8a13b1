/*
 * Wraps a scripted event in CEventAction and checks when the queue calls its steps. Begin runs
 * while the action is pushed and decides whether it is queued; Start, the polls and End follow as
 * the queue plays. The event writes its steps into a list owned by the fixture, which can still be
 * read after the action has taken the event with it.
 */
#include "rules/action/EventAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/event/RunEventHost.h"
#include "persist/GameData.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"
#include "support/MenuFixtures.h"
#include "ui/menu/MenuManager.h"

namespace {

// An event that notes each of its steps and finishes on its second poll.
class NotingEvent : public IEventImpl {
public:
    NotingEvent(IEventHost& host, std::vector<std::string>& steps, bool presents)
        : IEventImpl(host, nullptr, EventRecord{}), steps_(steps), presents_(presents) {}
    bool Begin() override {
        steps_.push_back("begin");
        return presents_;
    }
    void Start() override { steps_.push_back("start"); }
    bool IsFinished(float) override {
        steps_.push_back("poll");
        // Answers true on exactly the second poll, so the log shows that polling goes on after a
        // false and stops after a true.
        return ++polls_ == 2;
    }
    void End() override { steps_.push_back("end"); }

private:
    std::vector<std::string>& steps_;
    bool presents_;
    int polls_ = 0;
};

class EventActionTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout(
            "%%%%%%\n"
            "%....%\n"
            "%%%%%%\n");
    }

    // The screen, the menus and the progress come before the host, which is built from them.
    FakeMenuScreen screen;
    MenuManager menus{screen};
    GameData progress;
    RunEventHost host{RunEventParts{screen, menus, progress, {}, nullptr, nullptr, nullptr, nullptr, {}}};
    std::vector<std::string> steps;
};

TEST_F(EventActionTest, EveryStepIsTheEventsAndTheActorAndThePartnerFaceEachOther) {
    CActor* player = Place(0, eActorCategory::Player, {1, 1});
    CActor* partner = Place(0, eActorCategory::NonPlayer, {3, 1});
    // Both look North at first, so neither can pass by already facing the other.
    player->GetStatus().facing = partner->GetStatus().facing = eDirectionType::North;
    ASSERT_TRUE(
        queue.Push(new CEventAction(player, std::make_unique<NotingEvent>(host, steps, true), partner)));
    // Pushing has called Begin alone; Start waits for the queue to play.
    EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
    PlayQueue(1.0f / 60);
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "start", "poll", "poll", "end"}));
    // The partner stands at x 3 and the player at x 1 in the same row, so the player turns East
    // and the partner West.
    EXPECT_EQ(player->GetStatus().facing, eDirectionType::East);
    EXPECT_EQ(partner->GetStatus().facing, eDirectionType::West);
}

TEST_F(EventActionTest, AnEventWithNothingToPresentIsNotQueued) {
    CActor* player = Place(0, eActorCategory::Player, {1, 1});
    EXPECT_FALSE(
        queue.Push(new CEventAction(player, std::make_unique<NotingEvent>(host, steps, false), nullptr)));
    // When Begin answers false, the event is neither started nor ended, so whatever it does must
    // be complete within Begin.
    EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
    EXPECT_FALSE(queue.HasPendingActions());
}

}  // namespace
