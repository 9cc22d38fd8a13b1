#pragma once
// Hands an action's command list to the item effects: their log lines become log commands and
// their calls deferred-call commands, each at its time.

#include "item/model/ItemUse.h"

class CCommandController;

class ItemCommandAdapter final : public ItemCommandList {
public:
    explicit ItemCommandAdapter(CCommandController& commands) : commands_(commands) {}

    void AddLog(const std::string& text, float time) override;
    void AddCall(std::function<void()> call, float time) override;

private:
    CCommandController& commands_;
};
