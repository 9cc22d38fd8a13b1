#pragma once
// The commands that play an effect object. An effect is made hidden, with no clip, when its command
// list is built; selecting clip 0 shows and starts it. The held effects (type 10) keep their last
// frame instead of leaving the map by themselves, and take the effect off the map in Finish; the
// one-shot effect only starts it and lets it leave by itself.

#include <limits>

#include "command/TargetCommand.h"

// The base of the held effects: started at the start time, finished at the end time or when the
// effect's clip has finished, the effect removed in Finish.
class CHeldEffectCommand : public CTargetCommand {
public:
    int GetType() const override { return CmdEffect; }
    bool Update(float dt) override;
    void Finish() override;

protected:
    CHeldEffectCommand(IGameObj* effect, float startTime, float endTime)
        : CTargetCommand(effect), startTime_(startTime), endTime_(endTime) {}
    // Runs once the effect's clip 0 has been selected, in the starting update.
    virtual void OnStarted(IGameObj&) {}
    // Runs in every update in which the command is not finished.
    virtual void Follow(IGameObj&) {}

private:
    float startTime_;
    float endTime_;
    bool started_ = false;
};

// An effect from its start time until its end time; the largest float as end time plays it until its
// clip ends. With a followed object it stands at that object (at its feet, lifted by an actor's
// Float height) in every update.
class CCmdPlayEffect final : public CHeldEffectCommand {
public:
    static constexpr float kUntilClipEnds = std::numeric_limits<float>::max();

    CCmdPlayEffect(IGameObj* effect, const IGameObj* followed, bool blocking, float startTime, float endTime)
        : CHeldEffectCommand(effect, startTime, endTime), followed_(followed), blocking_(blocking) {}
    bool IsBlocking() const override { return blocking_; }

private:
    void Follow(IGameObj& effect) override;

    const IGameObj* followed_;
    bool blocking_;
};

// The frames first..last of an effect (in rising order whichever is given first), from the start
// time on, at the frame rate of the effect's row.
class CCmdPlayEffectRange final : public CHeldEffectCommand {
public:
    CCmdPlayEffectRange(int firstFrame, int lastFrame, IGameObj* effect, float startTime);

private:
    CCmdPlayEffectRange(IGameObj* effect, float startTime, float firstFrameTime, float endTime)
        : CHeldEffectCommand(effect, startTime, endTime), firstFrameTime_(firstFrameTime) {}
    void OnStarted(IGameObj& effect) override { effect.Update(firstFrameTime_); }

    float firstFrameTime_;
};

// An effect frozen at one frame from its start time until its end time.
class CCmdPlayEffectPause final : public CHeldEffectCommand {
public:
    CCmdPlayEffectPause(IGameObj* effect, float startTime, float endTime, int pauseFrame);

private:
    void OnStarted(IGameObj& effect) override { effect.PauseMotionAt(pauseTime_); }

    float pauseTime_;
};

// Starts an effect at the start time; it plays on and leaves the map by itself.
class CCmdPlayOneShotEffect final : public CTargetCommand {
public:
    CCmdPlayOneShotEffect(IGameObj* effect, float startTime)
        : CTargetCommand(effect), startTime_(startTime) {}
    int GetType() const override { return CmdOneShotEffect; }
    bool Update(float dt) override;

private:
    float startTime_;
};

// The time of a frame of the effect's clip; 0 when the effect or its frame rate is unknown.
float EffectFrameTime(const IGameObj* effect, int frame);
