#pragma once
// Stand-ins for what the presentation commands reach: a map object whose clip ends on request,
// recording actors and effects behind the command seams, a recording command, and a fixture that
// installs them.

#include <map>
#include <string>
#include <vector>

#include "command/Command.h"
#include "command/CommandServices.h"

// A map object of a chosen type. A selected clip plays until the test ends it (clipFinished).
class StageObj : public IGameObj {
public:
    explicit StageObj(eGameObjType type = eGameObjType::Actor) : type_(type) {}

    int GetObjType() const override { return static_cast<int>(type_); }
    const char* GetName() const override { return "stage"; }
    void Update(float dt) override {
        ownUpdates.push_back(dt);
        if (!IsMotionPaused()) {
            motionTime_ += dt;
        }
    }
    void Draw(Talos::Graphics::TaRenderer*, const float[2]) override {}
    ObjRect GetBounds(const float position[2]) const override {
        return {position[0] - 50, position[1] - 100, position[0] + 50, position[1]};
    }
    bool IsMotionFinished() const override { return clipFinished; }
    void SetMotion(int id) override {
        motion_ = static_cast<std::int16_t>(id);
        motionLength_ = 1;
        motionTime_ = 0;
        clipFinished = false;
        clips.push_back(id);
    }

    bool clipFinished = false;
    std::vector<int> clips;         // every clip selected, in order
    std::vector<float> ownUpdates;  // the dt of every own update

private:
    eGameObjType type_;
};

// Facing, hit points, sleep and Float per actor; records the standing poses and the voices.
class FakeActors : public ICommandActors {
public:
    struct State {
        int facing = 4;
        int hitpoint = 10;
        bool player = false;
        bool asleep = false;
        float floatHeight = 0;
        int standing = 0;
        std::vector<int> voices;
    };

    int GetFacing(const IGameObj& actor) const override { return Of(actor).facing; }
    void SetFacing(IGameObj& actor, int facing) override { Of(actor).facing = facing; }
    bool IsPlayer(const IGameObj& actor) const override { return Of(actor).player; }
    int GetHitpoint(const IGameObj& actor) const override { return Of(actor).hitpoint; }
    bool IsAsleep(const IGameObj& actor) const override { return Of(actor).asleep; }
    float GetFloatHeight(const IGameObj& actor) const override { return Of(actor).floatHeight; }
    void ChangeToStandingMotion(IGameObj& actor) override { ++Of(actor).standing; }
    void PlaySystemVoice(IGameObj& actor, int situation) override { Of(actor).voices.push_back(situation); }

    State& Of(const IGameObj& actor) const { return states[&actor]; }

    mutable std::map<const IGameObj*, State> states;
};

// Effects of one frame rate; records which were kept and which removed.
class FakeEffects : public ICommandEffects {
public:
    void KeepWhenDone(IGameObj& effect) override { kept.push_back(&effect); }
    float FramesPerSecond(const IGameObj&) const override { return fps; }
    void Remove(IGameObj& effect) override { removed.push_back(&effect); }

    float fps = 20;
    std::vector<IGameObj*> kept;
    std::vector<IGameObj*> removed;
};

// A command that runs `frames` updates (0: finished in its first) and writes its calls into a shared
// log as "<name>:start", "<name>:update", "<name>:finish".
class RecordingCommand : public ICommand {
public:
    RecordingCommand(std::vector<std::string>& log, std::string name, int frames, bool blocking = false)
        : log_(log), name_(std::move(name)), framesLeft_(frames), blocking_(blocking) {}
    int GetType() const override { return CmdWait; }
    bool IsBlocking() const override { return blocking_; }
    void Start() override { log_.push_back(name_ + ":start"); }
    bool Update(float) override {
        log_.push_back(name_ + ":update");
        return framesLeft_-- <= 1;
    }
    void Finish() override { log_.push_back(name_ + ":finish"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
    int framesLeft_;
    bool blocking_;
};
