/*
 * Keeps the controllers at the front of one list and fills it with placeholders on demand, so a
 * pad's position there is also its index.
 */
#include "talos/InputSystem/GamePadManager.h"

namespace Talos::InputSystem {

bool TaDI8GamePadManager::Enumerate(const std::shared_ptr<platform::IInputDevices>& input) {
    if (input == nullptr) {
        return false;
    }
    for (int pad = 0; pad < input->GetPadCount(); ++pad) {
        pads_.push_back(std::make_shared<TaDI8GamePadDevice>(pad, static_cast<int>(pads_.size())));
        ++found_;
    }
    bool ready = true;
    for (const std::shared_ptr<TaGamePadDevice>& pad : pads_) {
        if (!pad->IsPlaceholder()) {
            // Init stands before ready so that && cannot skip it: the remaining controllers are
            // still set up after one fails.
            ready = static_cast<TaDI8GamePadDevice&>(*pad).Init(input) && ready;
        }
    }
    return ready;
}

std::shared_ptr<TaGamePadDevice> TaDI8GamePadManager::GetPad(int index) {
    if (index < 0) {
        return nullptr;
    }
    // With two controllers, asking for pad 4 appends placeholders 2, 3 and 4, while found_ stays
    // 2.
    while (static_cast<int>(pads_.size()) <= index) {
        pads_.push_back(std::make_shared<TaNullGamePadDevice>(static_cast<int>(pads_.size())));
    }
    return pads_[index];
}

}  // namespace Talos::InputSystem
