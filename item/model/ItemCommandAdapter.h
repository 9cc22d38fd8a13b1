#pragma once
// The item effects' command list over a presentation list: lines become log-line commands and
// changes deferred calls, and the effects that show more reach the list itself.

#include "item/model/ItemUse.h"

class ControllerItemCommands final : public ItemCommandList {
public:
    explicit ControllerItemCommands(CCommandController& commands) : commands_(commands) {}
    void AddLog(const std::string& text, float time) override;
    void AddCall(std::function<void()> call, float time) override;
    CCommandController* Presentation() override { return &commands_; }

private:
    CCommandController& commands_;
};
