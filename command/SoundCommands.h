#pragma once
// The commands that play a sound: a sound effect, a jingle, and an actor's voice line.

#include "command/TargetCommand.h"

// Plays sound effect `id` (eSEType) at the delay.
class CCmdPlaySE final : public CDelayedCommand {
public:
    CCmdPlaySE(int id, float delay) : CDelayedCommand(delay), id_(id) {}
    int GetType() const override { return CmdSound; }

private:
    void Act() override;

    int id_;
};

// Plays jingle `id` (eJingle) at the delay.
class CCmdPlayJingle final : public CDelayedCommand {
public:
    CCmdPlayJingle(int id, float delay) : CDelayedCommand(delay), id_(id) {}
    int GetType() const override { return CmdSound; }

private:
    void Act() override;

    int id_;
};

// Plays the actor's voice line for a situation 0..14 in the update after the one in which its delay
// runs out (a delay of 0: the first update). With the wait flag it then stays until no voice plays,
// unless the voice volume is 0.
class CCmdSystemVoice final : public CTargetCommand {
public:
    CCmdSystemVoice(IGameObj* actor, int situation, float delay, bool waitForVoice, bool blocking)
        : CTargetCommand(actor),
          situation_(situation),
          delay_(delay),
          waitForVoice_(waitForVoice),
          blocking_(blocking) {}
    int GetType() const override { return CmdSystemVoice; }
    bool IsBlocking() const override { return blocking_; }
    bool Update(float dt) override;

private:
    bool VoiceStillPlaying() const;

    int situation_;
    float delay_;
    bool waitForVoice_;
    bool blocking_;
    bool played_ = false;
};
