// Commands and deferred calls hold plain pointers to map objects. Removed objects wait in the
// graveyard until the queue is cleared, so nothing ever reaches a freed object; the AddressSanitizer
// build turns a breach of that rule into a failure here.

#include <gtest/gtest.h>

#include "action/Action.h"
#include "command/CallCommand.h"
#include "command/EffectCommands.h"
#include "command/TweenCommands.h"
#include "dungeon/ActionManager.h"
#include "support/CommandFakes.h"
#include "support/MapFakes.h"

namespace {

// Slides its actor for a second, hides it by a deferred call halfway, and holds an effect over it
// for the whole second.
class SlideAction : public CPresentedAction {
public:
    SlideAction(IGameObj* actor, IGameObj* effect) : CPresentedAction(actor), effect_(effect) {}
    bool Execute() override {
        ClearCommands();
        Append(new CCmdMoveLocation(GetActor(), {0, 0}, {100, 0}, 0, 1, 0));
        Append(new CCmdCallFunction(
            RunnableMethod<IGameObj, bool>::Create(GetActor(), &IGameObj::SetVisible, false), 0.5f));
        Append(new CCmdPlayEffect(effect_, GetActor(), false, 0, 1));
        return true;
    }
    bool CanRunWithNext() const override { return false; }

private:
    IGameObj* effect_;
};

// Takes effects off the map through the floor's map, as the effect objects do.
class MapEffects : public FakeEffects {
public:
    explicit MapEffects(CDungeonMap& map) : map_(map) {}
    void Remove(IGameObj& effect) override {
        FakeEffects::Remove(effect);
        map_.RemoveObject(effect);
    }

private:
    CDungeonMap& map_;
};

class PresentationGraveyardTest : public MapFixture {
protected:
    PresentationGraveyardTest() {
        Layout("%%%%%%\n%....%\n%%%%%%\n");
        actor = Actor({1, 1});
        effect = Effect({1, 1});
        actor->destroyed = &actorFreed;
        effect->destroyed = &effectFreed;
        services.effects = &effects;
    }

    void Present(int frames) {
        for (int i = 0; i < frames; ++i) {
            queue.Update(0.125f);
        }
    }

    TestObj* actor = nullptr;
    TestObj* effect = nullptr;
    bool actorFreed = false;
    bool effectFreed = false;
    MapEffects effects{map};
    CommandServices services;
    CActionManager queue;
};

TEST_F(PresentationGraveyardTest, AnObjectRemovedMidPlayStaysReachableUntilTheRoundEnds) {
    ScopedCommandServices installed(services);
    ASSERT_TRUE(queue.Push(new SlideAction(actor, effect)));
    Present(2);
    map.RemoveObject(*actor);  // the actor dies while its slide is shown
    EXPECT_EQ(objects.FindObject(actor->GetId()), nullptr);
    Present(3);
    EXPECT_FALSE(actor->IsVisible());  // the deferred call reached it in the graveyard
    bool idle = false;
    while (!idle) {
        idle = queue.Update(0.125f);
    }
    EXPECT_EQ(effects.removed, std::vector<IGameObj*>{effect});
    EXPECT_FALSE(actorFreed);

    ClearActionsAndFlushGraveyard(queue, objects, nullptr);  // the end of the round
    EXPECT_TRUE(actorFreed);
    EXPECT_TRUE(effectFreed);
}

TEST_F(PresentationGraveyardTest, AFloorChangeMidPlayDropsTheCommandsBeforeFreeingTheObjects) {
    ScopedCommandServices installed(services);
    ASSERT_TRUE(queue.Push(new SlideAction(actor, effect)));
    Present(1);
    objects.Clear(false);  // the floor is cleared: every object goes to the graveyard
    ClearActionsAndFlushGraveyard(queue, objects, nullptr);
    EXPECT_TRUE(actorFreed);
    EXPECT_TRUE(effectFreed);
    EXPECT_TRUE(effects.removed.empty());  // no Finish ran on the dropped commands
    EXPECT_TRUE(queue.Update(0.125f));
}

}  // namespace
