#pragma once
// Plain game objects and recording stand-ins for the object classes, their textures and the drawing
// of the object passes.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "map/GameObjClasses.h"
#include "map/GameObjList.h"
#include "world/DelayedMessageQueue.h"

// A game object of a chosen type whose creation values live in the object itself.
class TestObj : public IGameObj {
public:
    explicit TestObj(const GameObjCreation& creation, std::vector<int>* drawLog = nullptr)
        : creation_(creation), drawLog_(drawLog) {}
    ~TestObj() override;

    int GetObjType() const override { return static_cast<int>(creation_.objType); }
    const char* GetName() const override { return "test"; }
    void Update(float) override { ++updates; }
    void Draw(Talos::Graphics::TaRenderer*, const float[2]) override;
    // A 100 × 100 sprite standing on its position.
    ObjRect GetBounds(const float position[2]) const override;
    bool IsMotionFinished() const override { return true; }
    void SetMotion(int) override {}
    bool HandleMessage(DelayedMessage& message) override;

    GameObjCreation creation_;
    std::vector<int>* drawLog_;
    int updates = 0;
    bool summoned = false;
    // Kinds of the messages received, in order; with runCalls the carried calls run.
    std::vector<int> received;
    bool runCalls = false;
    bool* destroyed = nullptr;
};

// Makes TestObj objects (or hands out nextObject once when set); an actor of kind −1, or any object of
// kind −2, cannot be made.
class FakeClasses : public IGameObjClasses {
public:
    IGameObj* Construct(const GameObjCreation& creation) override;
    void SetUp(IGameObj& object, const GameObjCreation& creation) override;
    GameObjCreation Describe(const IGameObj& object) const override {
        return static_cast<const TestObj&>(object).creation_;
    }
    int LandformTextureOf(int kind) const override { return 1000 + kind; }
    MimicModel PlayerCharacter() const override { return {playerName, playerSprite}; }
    bool StaysWithParty(const IGameObj& actor) const override;
    bool IsEnemy(const IGameObj& actor) const override;
    void ReleaseContent(IGameObj& item) override;
    void RelinkActors(const GameObjList& actors) override { relinked = actors.Count(); }

    std::vector<int>* drawLog = nullptr;
    TestObj* nextObject = nullptr;
    std::string playerName = "Hero";
    int playerSprite = 7;
    int setUps = 0;
    int relinked = -1;
    std::vector<IItemImpl*> releasedContents;
};

// Counts the references of every catalogue entry.
class FakeTextures : public IGameObjTextures {
public:
    void Acquire(eObjCatalogue catalogue, int entry) override { ++references[{catalogue, entry}]; }
    void Release(eObjCatalogue catalogue, int entry) override { --references[{catalogue, entry}]; }
    void ReloadAll() override {}
    void ReleaseAll() override {}
    // True when every reference taken has been given back.
    bool Balanced() const;

    std::map<std::pair<eObjCatalogue, int>, int> references;
};

// Records the pass's extra draws in the shared log (ground +10000, overlay +20000, popups +30000,
// plates +40000 on the object id) and answers the looks set per object id.
class FakePainter : public IGameObjPainter {
public:
    explicit FakePainter(std::vector<int>& log) : log_(log) {}
    void BeginPass() override { ++begun; }
    void EndPass() override { ++ended; }
    bool IsVisible(const IGameObj& object, TaPoint) const override {
        return !hiddenBySight.contains(object.GetId());
    }
    ActorLook LookOf(const IGameObj& actor) const override;
    bool IsHiddenTrap(const IGameObj& item) const override { return hiddenTraps.contains(item.GetId()); }
    bool HasGroundTrack(const IGameObj&) const override { return true; }
    void DrawGround(IGameObj& landform, const GameObjView&) override {
        log_.push_back(10000 + landform.GetId());
    }
    void DrawOverlay(IGameObj& item, const GameObjView&) override { log_.push_back(20000 + item.GetId()); }
    void DrawPopups(IGameObj& actor, const GameObjView&) override { log_.push_back(30000 + actor.GetId()); }
    void DrawPlate(IGameObj& actor, const GameObjView&) override { log_.push_back(40000 + actor.GetId()); }

    std::map<int, ActorLook> looks;
    std::map<int, bool> hiddenTraps;
    std::map<int, bool> hiddenBySight;
    int begun = 0;
    int ended = 0;

private:
    std::vector<int>& log_;
};

// A deferred call that counts its runs and notes its deletion.
class CountingCall : public Delegator {
public:
    CountingCall(int& runs, bool& deleted) : runs_(runs), deleted_(deleted) {}
    ~CountingCall() override { deleted_ = true; }
    void Run() override { ++runs_; }

private:
    int& runs_;
    bool& deleted_;
};
