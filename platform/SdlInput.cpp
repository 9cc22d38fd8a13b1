// The machine's input on SDL2: keys and the mouse come from the window's events, the pads from
// SDL's joysticks, whose events SDL raises while the window thread takes the window's events.

#include <SDL.h>

#include <algorithm>

#include "platform/InputCollector.h"
#include "platform/SdlHat.h"
#include "platform/SdlSystems.h"
#include "platform/SdlWindow.h"

namespace platform {
namespace {

class SdlInputDevices final : public InputCollector {
public:
    SdlInputDevices() {
        // The engine gives up the pads itself while the game is in the background, so SDL keeps
        // delivering their events whatever window has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        joysticksStarted_ = StartSdlSystems(SDL_INIT_JOYSTICK);
        if (!joysticksStarted_) {
            return;
        }
        for (int device = 0; device < SDL_NumJoysticks(); ++device) {
            OpenPad(device);
        }
        SDL_AddEventWatch(&SdlInputDevices::Watch, this);
    }

    SdlInputDevices(const SdlInputDevices&) = delete;
    SdlInputDevices& operator=(const SdlInputDevices&) = delete;

    ~SdlInputDevices() override {
        if (!joysticksStarted_) {
            return;
        }
        SDL_DelEventWatch(&SdlInputDevices::Watch, this);
        for (SDL_Joystick* joystick : joysticks_) {
            SDL_JoystickClose(joystick);
        }
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    void WarpCursor(IWindow& window, int x, int y) override {
        InputCollector::WarpCursor(window, x, y);
        if (SDL_Window* native = NativeWindow(&window)) {
            SDL_WarpMouseInWindow(native, x, y);
        }
    }

private:
    void OpenPad(int device) {
        SDL_Joystick* joystick = SDL_JoystickOpen(device);
        if (joystick == nullptr) {
            return;
        }
        const int pad = AddPad(
            {SDL_JoystickNumAxes(joystick), SDL_JoystickNumButtons(joystick), SDL_JoystickNumHats(joystick)});
        const PadInfo info = *GetPadInfo(pad);
        for (int axis = 0; axis < info.axes; ++axis) {
            SetPadAxis(pad, axis, SDL_JoystickGetAxis(joystick, axis));
        }
        for (int hat = 0; hat < info.hats; ++hat) {
            SetPadHat(pad, hat, HatAngle(SDL_JoystickGetHat(joystick, hat)));
        }
        for (int button = 0; button < info.buttons; ++button) {
            SetPadButton(pad, button, SDL_JoystickGetButton(joystick, button) != 0);
        }
        joysticks_.push_back(joystick);
        ids_.push_back(SDL_JoystickInstanceID(joystick));
    }

    // The pad of a joystick instance; -1 for one that was not opened here.
    int PadOf(SDL_JoystickID id) const {
        const auto found = std::find(ids_.begin(), ids_.end(), id);
        return found != ids_.end() ? static_cast<int>(found - ids_.begin()) : -1;
    }

    // Runs on the thread that raises the event: the window thread for every joystick event.
    static int Watch(void* self, SDL_Event* event) {
        static_cast<SdlInputDevices*>(self)->OnSdlEvent(*event);
        return 1;
    }

    void OnSdlEvent(const SDL_Event& event) {
        switch (event.type) {
            case SDL_JOYAXISMOTION:
                SetPadAxis(PadOf(event.jaxis.which), event.jaxis.axis, event.jaxis.value);
                break;
            case SDL_JOYHATMOTION:
                SetPadHat(PadOf(event.jhat.which), event.jhat.hat, HatAngle(event.jhat.value));
                break;
            case SDL_JOYBUTTONDOWN:
            case SDL_JOYBUTTONUP:
                SetPadButton(PadOf(event.jbutton.which), event.jbutton.button,
                             event.type == SDL_JOYBUTTONDOWN);
                break;
            case SDL_JOYDEVICEREMOVED:
                DetachPad(PadOf(event.jdevice.which));
                break;
            default:
                break;
        }
    }

    bool joysticksStarted_ = false;
    std::vector<SDL_Joystick*> joysticks_;
    std::vector<SDL_JoystickID> ids_;  // the instance of each pad, by pad index
};

}  // namespace

std::shared_ptr<IInputDevices> OpenInputDevices() {
    return std::make_shared<SdlInputDevices>();
}

}  // namespace platform
