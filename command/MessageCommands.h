#pragma once
// The commands that tell the player something: a line of the message log and a cut-in picture.

#include <string>
#include <string_view>

#include "command/Command.h"

// Adds its own copy of a marked-up Shift-JIS line to the message log at the delay; a backlog-only
// line goes into the backlog and not onto the screen.
class CCmdLogMessage final : public CTimedCommand {
public:
    CCmdLogMessage(std::string_view text, float delay, bool backlogOnly)
        : text_(text), delay_(delay), backlogOnly_(backlogOnly) {}
    int GetType() const override { return CmdLogMessage; }
    bool Update(float dt) override;

private:
    std::string text_;
    float delay_;
    bool backlogOnly_;
};

// Starts cut-in `cutIn` of the cut-in table on the dungeon's cut-in player at the delay.
class CCmdPlayCutIn final : public CTimedCommand {
public:
    CCmdPlayCutIn(int cutIn, float delay) : cutIn_(cutIn), delay_(delay) {}
    int GetType() const override { return CmdPlayCutIn; }
    bool Update(float dt) override;

private:
    int cutIn_;
    float delay_;
};
