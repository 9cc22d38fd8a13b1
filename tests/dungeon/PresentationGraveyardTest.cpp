// Commands and deferred calls hold plain pointers to map objects. Removed objects wait in the
// graveyard until the queue is cleared, so nothing ever reaches a freed object; the AddressSanitizer
// build turns a breach of that rule into a failure here.

#include <gtest/gtest.h>

#include "actor/Actor.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/TweenCommands.h"
#include "dungeon/turn/TurnManager.h"
#include "rules/action/Action.h"
#include "rules/action/ActionManager.h"
#include "script/enums/ActorEnums.h"
#include "support/ActorFixtures.h"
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

// The player's strike: the enemy flinches, dies a quarter second in (it leaves the manager's lists)
// and fades out afterwards.
class StrikeAction : public CPresentedAction {
public:
    StrikeAction(IGameObj* player, CGameObjManager& objects, IGameObj* enemy)
        : CPresentedAction(player), objects_(objects), enemy_(enemy) {}
    bool Execute() override {
        ClearCommands();
        Append(new CCmdPlayAnim(enemy_, 16, false, 0));
        Append(new CCmdCallFunction(RunnableMethod<CGameObjManager, IGameObj*>::Create(
                                        &objects_, &CGameObjManager::RemoveObject, enemy_),
                                    0.25f));
        Append(new CCmdSetAlpha(enemy_, 255, 0, 0.25f, 0.5f));
        return true;
    }
    bool CanRunWithNext() const override { return false; }

private:
    CGameObjManager& objects_;
    IGameObj* enemy_;
};

// Pushes the strike once when the player is asked to act.
class StrikingController : public IActorController {
public:
    StrikingController(CActionManager& queue, std::function<CAction*()> strike)
        : queue_(queue), strike_(std::move(strike)) {}
    bool DecidePlayerAction(float) override {
        if (strike_) {
            queue_.Push(strike_());
            strike_ = nullptr;
        }
        return true;
    }

private:
    CActionManager& queue_;
    std::function<CAction*()> strike_;
};

class RoundGraveyardTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        objects = std::make_unique<CGameObjManager>(classes, textures);
        turns = std::make_unique<TurnManager>(*objects, queue, nullptr, &gameFlags);
    }
    void TearDown() override {
        queue.Clear();
        turns.reset();
        objects.reset();
        ActorTest::TearDown();
    }
    CActor* Create(int category, int type, TaPoint cell) {
        auto* actor = static_cast<CActor*>(objects->CreateActor(1, category, type, 0, 0));
        actor->MoveTo(cell);
        return actor;
    }

    ActorClasses classes;
    FakeTextures textures;
    std::unique_ptr<CGameObjManager> objects;
    CActionManager queue;
    std::uint32_t gameFlags = 0;
    std::unique_ptr<TurnManager> turns;
};

TEST_F(RoundGraveyardTest, AnActorThatDiesMidPlayIsFreedOnlyAfterTheRoundsPresentation) {
    CActor* player = Create(eActorCategory::Player, 0, {1, 1});
    CActor* enemy = Create(eActorCategory::Enemy, 3, {2, 1});
    const int enemyId = enemy->GetId();
    player->ReplaceController(std::make_unique<StrikingController>(
        queue, [&] { return new StrikeAction(player, *objects, enemy); }));
    turns->Init(false, 0);

    int frames = 0;
    int framesInGraveyard = 0;
    while (turns->GetTurnCount() < 1 && frames < 600) {
        turns->Step(1.0f / 60);
        ++frames;
        if (objects->FindObject(enemyId) == nullptr && objects->GetGraveyard().Count() > 0) {
            EXPECT_TRUE(queue.IsBatchRunning() || queue.HasPendingActions()) << "frame " << frames;
            ++framesInGraveyard;
        }
    }
    EXPECT_EQ(turns->GetTurnCount(), 1);
    EXPECT_GE(framesInGraveyard, 10);  // the fade went on in the graveyard
    EXPECT_EQ(objects->FindObject(enemyId), nullptr);
    EXPECT_EQ(objects->GetGraveyard().Count(), 0);  // freed at the round's end, after the fade
}

}  // namespace
