/*
 * Wraps one SDL virtual joystick for its whole life: Attach starts the joystick system, attaches
 * and opens the pad, the setters pass new state to it, and the destructor undoes these steps in
 * reverse.
 */
#include "platform/VirtualPad.h"

#include <SDL.h>

#include <algorithm>

#include "platform/SdlHat.h"
#include "platform/SdlSystems.h"

namespace platform {

struct VirtualPad::Native {
    // The index at the time of attaching. SDL may renumber devices as others come and go, so the
    // destructor does not rely on it.
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

std::unique_ptr<VirtualPad> VirtualPad::Attach(const PadInfo& info) {
    if (!StartSdlSystems(SDL_INIT_JOYSTICK)) {
        return nullptr;
    }
    auto native = std::make_unique<Native>();
    native->device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, std::clamp(info.axes, 0, kPadAxisCount),
        std::clamp(info.buttons, 0, kPadButtonCount), std::clamp(info.hats, 0, kPadHatCount));
    if (native->device >= 0) {
        native->joystick = SDL_JoystickOpen(native->device);
    }
    // Reached when either attaching or opening failed; only what was done is undone.
    if (native->joystick == nullptr) {
        if (native->device >= 0) {
            SDL_JoystickDetachVirtual(native->device);
        }
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        return nullptr;
    }
    return std::unique_ptr<VirtualPad>(new VirtualPad(std::move(native)));
}

VirtualPad::VirtualPad(std::unique_ptr<Native> native) : native_(std::move(native)) {}

VirtualPad::~VirtualPad() {
    // Read while the joystick is still open, since the id is what finds the device again after
    // closing.
    const SDL_JoystickID id = SDL_JoystickInstanceID(native_->joystick);
    SDL_JoystickClose(native_->joystick);
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (SDL_JoystickGetDeviceInstanceID(device) == id) {
            SDL_JoystickDetachVirtual(device);
            break;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void VirtualPad::SetAxis(int axis, int value) {
    // Clamped before the cast, so 40000 becomes 32767 and does not wrap to a negative value.
    SDL_JoystickSetVirtualAxis(native_->joystick, axis,
                               static_cast<Sint16>(std::clamp(value, -32768, 32767)));
}

void VirtualPad::SetHat(int hat, int angle) {
    SDL_JoystickSetVirtualHat(native_->joystick, hat, HatBits(angle));
}

void VirtualPad::SetButton(int button, bool down) {
    SDL_JoystickSetVirtualButton(native_->joystick, button, down ? 1 : 0);
}

}  // namespace platform
