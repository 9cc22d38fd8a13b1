#pragma once
// A presentation command: one small change on screen or in the sound, played over time after the
// game logic has already decided what happened. A command list (CCommandController) owns its
// commands, starts them in groups and updates each once per frame until it reports finished.
//
// Every command keeps its own clock, which starts at 0 and advances by dt in each Update; a time
// given to a command is a reading of that clock, and the command acts in the first update whose
// clock has reached it.

class ICommand {
public:
    ICommand() = default;
    ICommand(const ICommand&) = delete;
    ICommand& operator=(const ICommand&) = delete;
    virtual ~ICommand() = default;

    // The type id of the command's class (several classes share one).
    virtual int GetType() const = 0;
    // Whether the controller ends the current group after starting this command.
    virtual bool IsBlocking() const { return false; }
    // Called once when the command's group starts, before its first update.
    virtual void Start() {}
    // Advances the command by dt seconds; true once it has finished (it is not updated again).
    virtual bool Update(float) { return true; }
    // Called once, right after the update that answered true.
    virtual void Finish() {}
};

// The type ids of the command classes.
enum eCommandType : int {
    CmdWait = 0,
    CmdSetVisibility = 1,
    CmdPlayAnim = 2,
    CmdAttackAnim = 4,
    CmdDamageAnim = 5,
    CmdIdleAnim = 6,
    CmdSound = 8,
    CmdEffect = 10,
    CmdOneShotEffect = 11,
    CmdSetDirection = 12,
    CmdSetLocation = 13,
    CmdMoveLocation = 14,
    CmdSetScaling = 15,
    CmdSetAlpha = 16,
    CmdLogMessage = 17,
    CmdCallFunction = 19,
    CmdSystemVoice = 20,
    CmdLunge = 21,
    CmdShakeCamera = 22,
    CmdParabolicMove = 23,
    CmdPlayCutIn = 24,
    CmdScaling = 25,
    CmdWiggle = 26,
    CmdFade = 27,
    CmdAnim = 28,
    CmdSetRotation = 29,
    CmdRotation = 30,
    CmdSetColor = 31,
    CmdDimnessUpdate = 33,
    CmdShake = 34,
};

// A command with its clock; most classes derive from it.
class CTimedCommand : public ICommand {
protected:
    // Advances the clock by dt and answers the new reading.
    float Tick(float dt) { return clock_ += dt; }
    float Clock() const { return clock_; }

private:
    float clock_ = 0;
};

// A command that does one thing at its delay and is then finished.
class CDelayedCommand : public CTimedCommand {
public:
    bool Update(float dt) override;

protected:
    explicit CDelayedCommand(float delay) : delay_(delay) {}
    virtual void Act() = 0;

private:
    float delay_;
};
