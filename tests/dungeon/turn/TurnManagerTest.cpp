#include "dungeon/turn/TurnManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dungeon/turn/TurnFloor.h"
#include "landform/LandformObjects.h"
#include "map/GameObjManager.h"
#include "rules/action/Action.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "support/ActorFixtures.h"
#include "talos/System/Delegator.h"
#include "world/DelayedMessageQueue.h"
#include "world/TurnOrder.h"

namespace {

// An action queue whose actions are labels: a push adds one, Update presents every queued label as
// one batch (the moves together with what precedes them) and answers true on the next frame.
class LabelQueue : public ITurnQueue {
public:
    bool HasPendingActions() const override { return !queued.empty(); }
    bool Update(float) override {
        if (!queued.empty()) {
            batches.push_back(queued);
            queued.clear();
            return false;
        }
        return true;
    }
    void Clear() override { queued.clear(); }
    bool IsLastBatchable() const override {
        return !queued.empty() && queued.back().find(":move") != std::string::npos;
    }

    std::vector<std::string> queued;
    std::vector<std::vector<std::string>> batches;
};

// A controller that acts in the action phase ("<name>:act"), attacks in the extra phase as well
// when it is fast, or moves ("<name>:move"); it notes every decision in a shared log with the
// number of the round.
class ScriptedController : public IActorController {
public:
    ScriptedController(std::string name, LabelQueue& queue, std::vector<std::pair<int, std::string>>& log,
                       const TurnManager& turns)
        : name_(std::move(name)), queue_(queue), log_(log), turns_(turns) {}
    bool DecidePlayerAction(float) override {
        Push(playerMoves ? ":move" : ":act");
        return true;
    }
    int ThinkAttack() override { return moves ? 0 : attacks ? 1 : 2; }
    bool ThinkMove() override {
        if (!moves) {
            return false;
        }
        Push(":move");
        return true;
    }
    bool ChooseAction() override {
        Push(":act");
        if (onAct) {
            onAct();
        }
        return true;
    }

    bool attacks = false;
    bool moves = false;
    bool playerMoves = false;
    std::function<void()> onAct;

private:
    void Push(const char* what) {
        queue_.queued.push_back(name_ + what);
        log_.push_back({turns_.GetTurnCount() + 1, name_ + what});
    }

    std::string name_;
    LabelQueue& queue_;
    std::vector<std::pair<int, std::string>>& log_;
    const TurnManager& turns_;
};

// The actor classes, and terrain features whose reactions are labels on the queue: "feature<kind>:"
// then "turn" for the feature's own turn, "step" for an actor stepping on or off it.
class TurnClasses : public ActorClasses {
public:
    explicit TurnClasses(LabelQueue& queue) : queue_(queue) {}
    IGameObj* Construct(const GameObjCreation& creation) override {
        if (creation.objType != eGameObjType::Landform) {
            return ActorClasses::Construct(creation);
        }
        LandformPlace place;
        place.queueReaction = [this, kind = creation.kind](IGameObj* who, ILandformImpl&, LandformReaction) {
            const bool own = who != nullptr && who->GetObjType() == static_cast<int>(eGameObjType::Landform);
            queue_.queued.push_back("feature" + std::to_string(kind) + (own ? ":turn" : ":step"));
        };
        return ConstructLandform(place, creation);
    }
    void SetUp(IGameObj& object, const GameObjCreation& creation) override {
        if (CLandform* landform = AsLandform(&object)) {
            SetUpLandform(*landform);
            return;
        }
        ActorClasses::SetUp(object, creation);
    }
    GameObjCreation Describe(const IGameObj& object) const override {
        if (const CLandform* landform = AsLandform(&object)) {
            return DescribeLandform(*landform);
        }
        return ActorClasses::Describe(object);
    }

private:
    LabelQueue& queue_;
};

// The floor beyond the actors: its features found by cell among the objects, and the player's steps
// onto items and cell events and the goal tests noted in the shared log with the round; a cell event
// or a goal test may end the floor.
class RecordingFloor : public ITurnFloor {
public:
    RecordingFloor(const CGameObjManager& objects, std::vector<std::pair<int, std::string>>& log,
                   const TurnManager& turns)
        : objects_(objects), log_(log), turns_(turns) {}

    CLandform* LandformAt(TaPoint cell) const override {
        for (IGameObj* object : objects_.GetObjects(eGameObjType::Landform)) {
            if (object->GetCellPosition() == cell) {
                return AsLandform(object);
            }
        }
        return nullptr;
    }
    bool HandleStepOnItem(CActor&) override {
        log_.push_back({turns_.GetTurnCount() + 1, "floor:item"});
        return false;
    }
    bool TriggerCellEvent(CActor&) override {
        log_.push_back({turns_.GetTurnCount() + 1, "floor:cell"});
        if (cellEventFlags == 0) {
            return false;
        }
        *gameFlags |= cellEventFlags;
        queue->queued.push_back("cell-event");
        return true;
    }
    void OnRoundEnd(int turnCount) override { roundEnds.push_back(turnCount); }
    void TestGoal() override {
        log_.push_back({turns_.GetTurnCount() + 1, "floor:goal"});
        *gameFlags |= goalFlags;
    }

    std::uint32_t cellEventFlags = 0;
    std::uint32_t goalFlags = 0;
    std::uint32_t* gameFlags = nullptr;
    LabelQueue* queue = nullptr;
    std::vector<int> roundEnds;

private:
    const CGameObjManager& objects_;
    std::vector<std::pair<int, std::string>>& log_;
    const TurnManager& turns_;
};

class Turns : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        objects = std::make_unique<CGameObjManager>(classes, textures);
        turns = std::make_unique<TurnManager>(*objects, queue, nullptr, &gameFlags);
    }
    void TearDown() override {
        turns.reset();
        objects.reset();
        ActorTest::TearDown();
    }

    // The actors of a map drawn in text: P the player, E enemies, named by the letter and column.
    void Place(const std::vector<std::string>& rows) {
        for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
            for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x) {
                const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                if (c == 'P' || c == 'E') {
                    const int category = c == 'P' ? eActorCategory::Player : eActorCategory::Enemy;
                    auto* actor =
                        static_cast<CActor*>(objects->CreateActor(1, category, c == 'P' ? 0 : 3, 0, 0));
                    actor->MoveTo({x, y});
                    // Awake for good: the tests count every action of every round.
                    actor->GetStatus().dozingRate = 0;
                    const std::string name = std::string(1, c) + std::to_string(x);
                    auto controller = std::make_unique<ScriptedController>(name, queue, log, *turns);
                    controllers[name] = controller.get();
                    actor->ReplaceController(std::move(controller));
                    actors[name] = actor;
                }
            }
        }
        turns->Init(false, 0);
    }
    // Runs frames until the turn counter reaches `rounds`; the frames it took.
    int RunRounds(int rounds) {
        int frames = 0;
        while (turns->GetTurnCount() < rounds && frames < 1000) {
            EXPECT_EQ(turns->Step(1.0f / 60), -1);
            ++frames;
        }
        return frames;
    }
    void SetSpeed(const std::string& name, int speed) {
        actors[name]->GetStatus().baseSpeed = static_cast<std::uint8_t>(speed);
        actors[name]->RecalcStats();
    }

    LabelQueue queue;
    TurnClasses classes{queue};
    FakeTextures textures;
    std::unique_ptr<CGameObjManager> objects;
    std::uint32_t gameFlags = 0;
    std::unique_ptr<TurnManager> turns;
    std::map<std::string, CActor*> actors;
    std::map<std::string, ScriptedController*> controllers;
    std::vector<std::pair<int, std::string>> log;

    // The decisions of round r, in order.
    std::vector<std::string> Round(int r) const {
        std::vector<std::string> decisions;
        for (const auto& [round, decision] : log) {
            if (round == r) {
                decisions.push_back(decision);
            }
        }
        return decisions;
    }
};

TEST_F(Turns, PointsCarryOverSoASlowActorActsInItsRound) {
    Place({"P.E"});
    SetSpeed("E2", eSpeedType::Slow2);
    RunRounds(4);
    for (int round = 1; round <= 4; ++round) {
        const auto decisions = Round(round);
        const bool acted = std::find(decisions.begin(), decisions.end(), "E2:act") != decisions.end();
        EXPECT_EQ(acted, round == 4) << round;
    }
    EXPECT_EQ(actors["E2"]->GetActionPoints(), 65)
        << "132 in round 4, one action spent, 33 as round 5 starts";
}

TEST_F(Turns, AQuickPlayerActsTwiceAndAQuickAttackerCutsIn) {
    Place({"P.E.E"});
    SetSpeed("P0", eSpeedType::Quick);
    SetSpeed("E4", eSpeedType::Quick);
    controllers["E4"]->attacks = true;
    RunRounds(1);
    EXPECT_EQ(Round(1), (std::vector<std::string>{"P0:act", "E4:act", "P0:act", "E2:act", "E4:act"}));
    controllers["E4"]->attacks = false;
    RunRounds(2);
    EXPECT_EQ(Round(2), (std::vector<std::string>{"P0:act", "P0:act", "E2:act", "E4:act", "E4:act"}));
}

TEST_F(Turns, MovesComeBeforeActionsAndThePlayersLastMoveJoinsThem) {
    Place({"P.E.E"});
    controllers["P0"]->playerMoves = true;
    controllers["E2"]->moves = true;
    RunRounds(1);
    ASSERT_FALSE(queue.batches.empty());
    EXPECT_EQ(queue.batches[0], (std::vector<std::string>{"P0:move", "E2:move"}));
    EXPECT_EQ(Round(1), (std::vector<std::string>{"P0:move", "E2:move", "E4:act"}));
}

// An actor marked as unable to act (a madness, a sleep taking hold) gains no points at the next round
// start, so it loses that round; the round start clears the mark and it acts in the round after.
TEST_F(Turns, AnActorMarkedUnableToActLosesTheNextRoundOnly) {
    Place({"P.E.E"});
    controllers["E2"]->onAct = [&] {
        actors["E4"]->GetConditions().turnFlags |= ConditionController::CannotAct;
        controllers["E2"]->onAct = nullptr;
    };
    RunRounds(3);
    EXPECT_EQ(Round(1), (std::vector<std::string>{"P0:act", "E2:act", "E4:act"}));
    EXPECT_EQ(Round(2), (std::vector<std::string>{"P0:act", "E2:act"}));
    EXPECT_EQ(Round(3), (std::vector<std::string>{"P0:act", "E2:act", "E4:act"}));
    EXPECT_EQ(actors["E4"]->GetConditions().turnFlags & ConditionController::CannotAct, 0u);
}

TEST_F(Turns, TheFallenAreCountedOnceAndActNoMore) {
    Place({"P.E.E"});
    controllers["P0"]->onAct = nullptr;
    SetSpeed("E2", eSpeedType::Quick);
    // The first enemy's blow fells the second, which is registered twice.
    controllers["E2"]->onAct = [&] {
        DeadInfo death;
        death.victim = actors["E4"];
        turns->AddDeadInfo(death);
        turns->AddDeadInfo(death);
        EXPECT_EQ(turns->GetDeaths().size(), 1u);
    };
    RunRounds(2);
    EXPECT_EQ(Round(1), (std::vector<std::string>{"P0:act", "E2:act", "E2:act"}));
    EXPECT_EQ(Round(2), (std::vector<std::string>{"P0:act", "E2:act", "E2:act"}));
    EXPECT_EQ(actors["E4"]->GetStatus().hitPoints, 0);
    EXPECT_TRUE(turns->GetDeaths().empty());
}

TEST_F(Turns, EveryRoundTakesAFrameAndFloorEndsAreReported) {
    Place({"P"});
    RunRounds(1);
    EXPECT_EQ(RunRounds(6), 5) << "nothing waits, yet each round takes its frame";
    gameFlags = eGameFlags::NextFloor;
    int result = -1;
    for (int frame = 0; frame < 10 && result < 0; ++frame) {
        result = turns->Step(1.0f / 60);
    }
    EXPECT_EQ(result, 2);
}

TEST_F(Turns, AResumedFloorStartsWithThePlayer) {
    Place({"P.E"});
    actors["P0"]->SetActionPoints(100);
    turns->Init(true, 41);
    EXPECT_EQ(turns->GetPhase(), TurnManager::PlayerPhase);
    RunRounds(42);
    EXPECT_EQ(Round(42), (std::vector<std::string>{"P0:act"})) << "the enemy had no points when suspended";
}

// A floor change makes the next floor's manager before the last one ends.
TEST_F(Turns, TheNewestManagerIsTheCurrentTurnOrderUntilItEnds) {
    EXPECT_EQ(CurrentTurnOrder(), turns.get());
    auto previous = std::move(turns);
    turns = std::make_unique<TurnManager>(*objects, queue, nullptr, &gameFlags);
    EXPECT_EQ(CurrentTurnOrder(), turns.get());
    previous.reset();
    EXPECT_EQ(CurrentTurnOrder(), turns.get()) << "the end of the previous manager leaves the newest current";
    turns.reset();
    EXPECT_EQ(CurrentTurnOrder(), nullptr);
}

namespace delayed {
int ranAt = -1;
const TurnManager* manager = nullptr;
void Note() {
    ranAt = manager->GetTurnCount();
}
}  // namespace delayed

// A call posted for later runs when the floor's turn counter has gone that far, and only with the
// floor's delayed messages to carry it.
TEST_F(Turns, ACallPostedForLaterRunsThatManyTurnsOn) {
    EXPECT_FALSE(
        turns->PostCallLater(0, 1, std::unique_ptr<Delegator>(RunnableFunctoin<>::Create(&delayed::Note))))
        << "no delayed messages";
    DelayedMessageQueue messages(*objects);
    turns = std::make_unique<TurnManager>(*objects, queue, &messages, &gameFlags);
    Place({"P.E"});
    RunRounds(2);
    delayed::ranAt = -1;
    delayed::manager = turns.get();
    ASSERT_TRUE(turns->PostCallLater(actors["E2"]->GetId(), 3,
                                     std::unique_ptr<Delegator>(RunnableFunctoin<>::Create(&delayed::Note))));
    RunRounds(4);
    EXPECT_EQ(delayed::ranAt, -1);
    RunRounds(6);
    EXPECT_EQ(delayed::ranAt, 5);
    turns.reset();
}

class FloorTurns : public Turns {
protected:
    void SetUp() override {
        Turns::SetUp();
        floor = std::make_unique<RecordingFloor>(*objects, log, *turns);
        floor->gameFlags = &gameFlags;
        floor->queue = &queue;
        turns->SetFloor(floor.get());
    }
    void TearDown() override {
        turns->SetFloor(nullptr);
        floor.reset();
        Turns::TearDown();
    }
    void PlaceFeature(int kind, TaPoint cell) { objects->CreateLandform(kind)->MoveTo(cell); }

    std::unique_ptr<RecordingFloor> floor;
};

TEST_F(FloorTurns, FeaturesReactToTheStepOntoAndOffThemAndTakeTheirTurnBeforeTheRoundIsCounted) {
    Place({"P..E"});
    controllers["P0"]->playerMoves = true;
    // The player comes from the feature of kind 0 onto that of kind 1.
    PlaceFeature(0, {0, 0});
    PlaceFeature(1, {1, 0});
    actors["P0"]->MoveTo({1, 0});
    RunRounds(1);
    ASSERT_GE(queue.batches.size(), 5u);
    EXPECT_EQ(std::vector(queue.batches.begin(), queue.batches.begin() + 5),
              (std::vector<std::vector<std::string>>{{"P0:move"},
                                                     {"feature1:step"},
                                                     {"feature0:step"},
                                                     {"E3:act"},
                                                     {"feature0:turn", "feature1:turn"}}));
    EXPECT_EQ(Round(1), (std::vector<std::string>{"P0:move", "floor:item", "floor:cell", "E3:act"}))
        << "the player's step looks once for an item and a cell event";
    RunRounds(3);
    EXPECT_EQ(floor->roundEnds, (std::vector<int>{1, 2, 3})) << "the floor's upkeep after each round";
}

TEST_F(FloorTurns, AnotherActorsMoveLooksForNoItemNorCellEvent) {
    Place({"P.E"});
    controllers["E2"]->moves = true;
    RunRounds(2);
    EXPECT_EQ(Round(1), (std::vector<std::string>{"P0:act", "E2:move"}));
    EXPECT_EQ(Round(2), (std::vector<std::string>{"P0:act", "E2:move"}));
}

TEST_F(FloorTurns, ACellEventThatLeavesForAnotherDungeonEndsTheFloorBeforeTheOthersAct) {
    Place({"P.E"});
    controllers["P0"]->playerMoves = true;
    floor->cellEventFlags = eGameFlags::NextDungeon;
    int result = -1;
    for (int frame = 0; frame < 20 && result < 0; ++frame) {
        result = turns->Step(1.0f / 60);
    }
    EXPECT_EQ(result, 4) << "the bit of NextDungeon";
    EXPECT_EQ(Round(1), (std::vector<std::string>{"P0:move", "floor:item", "floor:cell"}));
    ASSERT_EQ(queue.batches.size(), 2u);
    EXPECT_EQ(queue.batches[1], (std::vector<std::string>{"cell-event"}));
}

// The goal is asked only once the deaths of an act are settled, and a goal reached ends the floor
// before anyone else acts.
TEST_F(FloorTurns, TheGoalIsAskedAfterDeathsAndAGoalReachedEndsTheFloor) {
    Place({"P.E.E"});
    RunRounds(2);
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const auto& entry) {
        return entry.second == "floor:goal";
    })) << "no deaths, no goal test";
    controllers["E2"]->onAct = [&] {
        DeadInfo death;
        death.victim = actors["E4"];
        turns->AddDeadInfo(death);
    };
    floor->goalFlags = eGameFlags::GameClear;
    int result = -1;
    for (int frame = 0; frame < 20 && result < 0; ++frame) {
        result = turns->Step(1.0f / 60);
    }
    EXPECT_EQ(result, 1) << "the bit of GameClear";
    EXPECT_EQ(Round(3), (std::vector<std::string>{"P0:act", "E2:act", "floor:goal"}))
        << "the felled enemy acts no more and the goal ends the floor";
}

}  // namespace
