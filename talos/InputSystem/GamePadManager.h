#pragma once
// The game pads: the controllers of the machine's input, listed once and set up, and placeholders
// for every index beyond them.

#include <memory>
#include <vector>

#include "platform/Input.h"
#include "talos/InputSystem/GamePadDevice.h"

namespace Talos::InputSystem {

class TaDI8GamePadManager {
public:
    // Lists the input's controllers in its order and sets each up; false when one cannot be set up
    // (the controllers stay listed). Called once, before any pad is asked for.
    bool Enumerate(const std::shared_ptr<platform::IInputDevices>& input);
    // Pad `index`: a controller, or a placeholder appended (with those before it) when the index
    // lies beyond the list; null for a negative index.
    std::shared_ptr<TaGamePadDevice> GetPad(int index);
    // The number of controllers found.
    int GetCount() const { return found_; }

private:
    int found_ = 0;
    std::vector<std::shared_ptr<TaGamePadDevice>> pads_;  // controllers first, placeholders after
};

}  // namespace Talos::InputSystem
