#pragma once
// The command list an item effect appends to when it is used: log lines and deferred calls, each
// at its time in seconds from the start of the effect. The action that uses the item supplies it.

#include <functional>
#include <string>

class CCommandController;

class ItemCommandList {
public:
    virtual ~ItemCommandList() = default;
    // A line written to the message log when the presentation reaches it.
    virtual void AddLog(const std::string& text, float time) = 0;
    // A change of game state made when the presentation reaches it.
    virtual void AddCall(std::function<void()> call, float time) = 0;
    // The presentation list behind it, for effects that show sprites, sounds and hits; null when
    // the effect runs without a picture.
    virtual CCommandController* Presentation() { return nullptr; }
};
