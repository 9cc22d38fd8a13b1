#include "world/DelayedMessageQueue.h"

#include <gtest/gtest.h>

#include "map/GameObjManager.h"
#include "support/GameObjFakes.h"

namespace {

class DelayedMessageQueueTest : public ::testing::Test {
protected:
    DelayedMessageQueueTest() : objects(classes, textures), queue(objects) {}

    TestObj* Actor() { return static_cast<TestObj*>(objects.CreateActor(1, 3, 1, 0, 0)); }

    FakeClasses classes;
    FakeTextures textures;
    CGameObjManager objects;
    DelayedMessageQueue queue;
};

}  // namespace

TEST_F(DelayedMessageQueueTest, DueTurnsBelowOneAreDeliveredAtOnce) {
    TestObj* actor = Actor();
    EXPECT_TRUE(queue.Post(actor->GetId(), -1, MessageInterrupt, 0, 0));
    EXPECT_TRUE(queue.Post(actor->GetId(), -1, MessageCaution, -4, 1));
    EXPECT_EQ(actor->received, (std::vector<int>{MessageInterrupt, MessageCaution}));
    EXPECT_EQ(queue.Count(), 0U);
}

TEST_F(DelayedMessageQueueTest, PostsToAnUnknownIdDoNothing) {
    int runs = 0;
    bool deleted = false;
    EXPECT_FALSE(queue.Post(424242, -1, MessageInterrupt, 3, 0));
    EXPECT_FALSE(queue.PostCall(424242, -1, 3, std::make_unique<CountingCall>(runs, deleted)));
    EXPECT_EQ(queue.Count(), 0U);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(runs, 0);
}

TEST_F(DelayedMessageQueueTest, MessagesArriveByTurnThenInPostingOrder) {
    TestObj* actor = Actor();
    queue.Post(actor->GetId(), -1, 10, 5, 0);  // A
    queue.Post(actor->GetId(), -1, 11, 5, 0);  // B
    queue.Post(actor->GetId(), -1, 12, 4, 0);  // C, posted last, due earlier
    queue.Post(actor->GetId(), -1, 13, 3, 0);

    queue.DeliverDue(2);  // the round that moves the counter from 1 to 2
    EXPECT_TRUE(actor->received.empty());
    queue.DeliverDue(5);
    EXPECT_EQ(actor->received, (std::vector<int>{13, 12, 10, 11}));
    EXPECT_EQ(queue.Count(), 0U);
}

TEST_F(DelayedMessageQueueTest, MessagesOfDestroyedTargetsAreDropped) {
    TestObj* gone = Actor();
    TestObj* dropped = Actor();
    TestObj* stays = Actor();
    queue.Post(gone->GetId(), -1, MessageInterrupt, 2, 0);
    queue.Post(dropped->GetId(), -1, MessageInterrupt, 2, 0);
    queue.Post(stays->GetId(), -1, MessageInterrupt, 2, 0);

    objects.RemoveObject(gone);
    objects.FlushGraveyard(nullptr);  // the floor reset flushes without the queue
    objects.RemoveObject(dropped);
    objects.FlushGraveyard(&queue);  // the round end flushes with it
    EXPECT_EQ(queue.Count(), 2U);
    queue.DeliverDue(2);
    EXPECT_EQ(stays->received.size(), 1U);
    EXPECT_EQ(queue.Count(), 0U);
}

// Regression: the payload held a deferred call in a 32-bit field and nothing owned it, so a message
// dropped with its target or at the floor's end leaked the call.
TEST_F(DelayedMessageQueueTest, CarriedCallsAreRunByTheirReceiverOrDeletedWithTheirMessage) {
    TestObj* receiver = Actor();
    receiver->runCalls = true;
    TestObj* ignoring = Actor();
    int runs[4] = {};
    bool deleted[4] = {};
    for (int i = 0; i < 3; ++i) {
        TestObj* target = i == 1 ? ignoring : receiver;
        ASSERT_TRUE(
            queue.PostCall(target->GetId(), -1, 3 + i, std::make_unique<CountingCall>(runs[i], deleted[i])));
    }
    queue.DeliverDue(4);
    EXPECT_EQ(runs[0], 1);  // run by the receiver, which took it
    EXPECT_TRUE(deleted[0]);
    EXPECT_EQ(runs[1], 0);  // a receiver that leaves the call: deleted after the delivery
    EXPECT_TRUE(deleted[1]);
    EXPECT_EQ(ignoring->received, std::vector<int>{MessageDeferredCall});

    queue.RemoveFor(receiver->GetId());
    EXPECT_TRUE(deleted[2]);
    EXPECT_EQ(runs[2], 0);
    ASSERT_TRUE(
        queue.PostCall(receiver->GetId(), -1, 9, std::make_unique<CountingCall>(runs[3], deleted[3])));
    EXPECT_FALSE(deleted[3]);
    queue.Clear();
    EXPECT_TRUE(deleted[3]);
    EXPECT_EQ(runs[3], 0);
}

// Regression: target and sender ids were kept in 16 bits, so past id 32767 a queued message went to
// the wrong object or to none.
TEST_F(DelayedMessageQueueTest, TargetsBeyondSixteenBitIdsAreReached) {
    SetGameObjIdCounter(70000);
    TestObj* actor = Actor();
    SetGameObjIdCounter(70000 - 65536);
    TestObj* alias = Actor();  // the id the low 16 bits would name
    ASSERT_TRUE(queue.Post(actor->GetId(), -1, MessageSpeedChanged, 2, 0));
    queue.DeliverDue(2);
    EXPECT_EQ(actor->received, std::vector<int>{MessageSpeedChanged});
    EXPECT_TRUE(alias->received.empty());
}
