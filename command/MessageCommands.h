#pragma once
// The commands that tell the player something: a line of the message log and a cut-in picture.

#include <string>
#include <string_view>

#include "command/Command.h"

// Adds its own copy of a marked-up Shift-JIS line to the message log at the delay; a backlog-only
// line goes into the backlog and not onto the screen.
class CCmdLogMessage final : public CDelayedCommand {
public:
    CCmdLogMessage(std::string_view text, float delay, bool backlogOnly)
        : CDelayedCommand(delay), text_(text), backlogOnly_(backlogOnly) {}
    int GetType() const override { return CmdLogMessage; }

private:
    void Act() override;

    std::string text_;
    bool backlogOnly_;
};

// Starts cut-in `cutIn` of the cut-in table on the dungeon's cut-in player at the delay.
class CCmdPlayCutIn final : public CDelayedCommand {
public:
    CCmdPlayCutIn(int cutIn, float delay) : CDelayedCommand(delay), cutIn_(cutIn) {}
    int GetType() const override { return CmdPlayCutIn; }

private:
    void Act() override;

    int cutIn_;
};
