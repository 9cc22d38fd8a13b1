#pragma once
// An input device whose down codes the test sets, for virtual keys bound to it.

#include <set>

#include "talos/InputSystem/InputDevice.h"

class ScriptedButtons final : public Talos::InputSystem::ITalosKeyBase {
public:
    void Clear() override { down.clear(); }
    void ClearKey(int code) override { down.erase(code); }
    bool IsDown(int code) override { return down.count(code) != 0; }
    bool IsPressed(int) override { return false; }
    bool IsReleased(int) override { return false; }
    int GetKeyCount() override { return 256; }

    std::set<int> down;
};
