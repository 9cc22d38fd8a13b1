#pragma once
// A floor drawn in text with real actors on it, the behaviour services installed over it and a
// record of the moves and attacks the decisions push.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "map/GameObjManager.h"
#include "rules/behavior/BehaviorServices.h"
#include "support/ActorFixtures.h"
#include "support/MapFakes.h"

struct PushedAction {
    std::string kind;  // "move", "attack", "swap" (with the target), "caution N" or "event"
    CActor* actor = nullptr;
    TaPoint cell{-1, -1};      // a move's cell
    CActor* target = nullptr;  // an attack's target
    const CAttackMethod* method = nullptr;
};

class RecordingActions : public IBehaviorActions {
public:
    bool PushMove(CActor& actor, CCell& cell) override;
    bool PushAttack(CActor& actor, CActor* target, CAttackMethod& method) override;
    bool PushCaution(CActor& player, int level) override;
    bool PushAction(CAction* action) override;
    bool PushSwap(CActor& player, CActor& other) override;
    bool PushEvent(CActor& actor, const EventRecord& record, IGameObj* object, IGameObj* partner) override;

    std::vector<PushedAction> pushed;
};

// A method whose questions the test answers; it does nothing when used.
class TestMethod : public CAttackMethod {
public:
    explicit TestMethod(int kind = 0, int rate = 0) : kind_(kind) { useRate = rate; }
    int GetKind() const override { return kind_; }
    bool Prepare() override { return true; }
    void Execute() override {}
    bool NeedsNoTarget() const override { return needsNoTarget; }
    bool SearchAllGroups() const override { return searchesAllGroups; }

    bool needsNoTarget = false;
    bool searchesAllGroups = false;

private:
    int kind_;
};

class BehaviorFloor : public ActorTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adopts the layout with its rooms and installs the services over it; the actors of an earlier
    // layout are gone.
    void Layout(std::string_view text, std::vector<CRoom> rooms = {});
    // A new actor of the category standing on the cell (type 3 an enemy, 0 the player's and
    // partners' type), facing South; the player is the map's player.
    CActor* Place(TaPoint cell, int category, int type = -1);
    // Moves the actor to the cell as a step would, keeping the cell it came from.
    void Walk(CActor& actor, TaPoint cell);
    // Replaces the actor's methods by a basic attack of the range type and the skills given; the
    // methods as the behaviour object holds them.
    std::vector<TestMethod*> Arm(CActor& actor, int basicRange, std::vector<int> skillRates = {});

    std::unique_ptr<MapParts> floor;
    ActorClasses classes;
    FakeTextures textures;
    std::unique_ptr<CGameObjManager> objects;
    RecordingActions actions;
    std::unique_ptr<ScopedBehaviorServices> services;
};
