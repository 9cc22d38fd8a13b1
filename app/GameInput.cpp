/*
 * Opens the input devices, maps the pad's axes and hat to button codes, and ties the virtual
 * buttons to keyboard and pad codes. CreateGameInput attaches the keyboard first and the pad
 * second, the order in which ApplyKeySettings addresses them as devices 0 and 1.
 */
#include "app/GameInput.h"

#include "talos/InputSystem/InputSystem.h"

using namespace Talos::InputSystem;

namespace {

constexpr int kExtraButtons = 8;
constexpr int kUp = 128;
constexpr int kRight = 129;
constexpr int kDown = 130;
constexpr int kLeft = 131;
constexpr int kZMinus = 132;
constexpr int kZPlus = 133;

// The 18 direction binds, each with threshold 0 (beyond the dead zone) and tolerance 0.
void AddDirectionBinds(TaGamePadDevice& pad) {
    // Axes and hat share the codes, so a binding to code 128 answers to the stick and to the hat
    // alike.
    pad.AddBind(std::make_shared<TaYAxisMinusBind>(kUp, 0.0f));
    pad.AddBind(std::make_shared<TaXAxisPlusBind>(kRight, 0.0f));
    pad.AddBind(std::make_shared<TaYAxisPlusBind>(kDown, 0.0f));
    pad.AddBind(std::make_shared<TaXAxisMinusBind>(kLeft, 0.0f));
    pad.AddBind(std::make_shared<TaZAxisMinusBind>(kZMinus, 0.0f));
    pad.AddBind(std::make_shared<TaZAxisPlusBind>(kZPlus, 0.0f));
    pad.AddBind(std::make_shared<TaPOVNBind>(kUp, 0));
    pad.AddBind(std::make_shared<TaPOVEBind>(kRight, 0));
    pad.AddBind(std::make_shared<TaPOVSBind>(kDown, 0));
    pad.AddBind(std::make_shared<TaPOVWBind>(kLeft, 0));
    // A diagonal needs two binds, one for each of its directions: north-east presses 128 and 129.
    pad.AddBind(std::make_shared<TaPOVNEBind>(kUp, 0));
    pad.AddBind(std::make_shared<TaPOVNEBind>(kRight, 0));
    pad.AddBind(std::make_shared<TaPOVESBind>(kRight, 0));
    pad.AddBind(std::make_shared<TaPOVESBind>(kDown, 0));
    pad.AddBind(std::make_shared<TaPOVSWBind>(kDown, 0));
    pad.AddBind(std::make_shared<TaPOVSWBind>(kLeft, 0));
    pad.AddBind(std::make_shared<TaPOVNWBind>(kLeft, 0));
    pad.AddBind(std::make_shared<TaPOVNWBind>(kUp, 0));
}

}  // namespace

std::unique_ptr<TaVirtualKey> CreateGameInput() {
    TaInputSystem* input = TaInputSystem::GetInstance();
    if (input == nullptr) {
        return nullptr;
    }
    input->CreateDevice(kDeviceKeyboard, 0);
    input->CreateDevice(kDeviceMouse, 0);
    auto* pad = static_cast<TaGamePadDevice*>(input->CreateDevice(kDeviceGamePad, 0));
    if (pad == nullptr) {
        return nullptr;
    }
    // Only this kind of pad gets the direction codes; another device as pad 0 is still attached,
    // with its own buttons alone.
    if (auto* controller = dynamic_cast<TaDI8GamePadDevice*>(pad)) {
        controller->AddExtraButtons(kExtraButtons);
        AddDirectionBinds(*controller);
    }
    auto keys = std::make_unique<TaVirtualKey>();
    keys->AddDevice(input->GetKeyboard());
    keys->AddDevice(pad);
    return keys;
}

// Can be called again after a settings change: the old bindings are cleared first, so a replaced
// key does not go on working beside the new one.
void ApplyKeySettings(TaVirtualKey& keys, const GameSetting& settings) {
    keys.SetRepeatInterval(8);
    keys.ClearBindings();
    for (int i = 0; i < GameSetting::kButtonCount; ++i) {
        // A settings list shorter than the button count leaves the remaining buttons unbound on
        // that device: with 10 key bindings, buttons 10 to 13 get no key.
        if (i < static_cast<int>(settings.keyBindings.size())) {
            keys.Bind(i, 0, settings.keyBindings[i]);
        }
        if (i < static_cast<int>(settings.padBindings.size())) {
            keys.Bind(i, 1, settings.padBindings[i]);
        }
    }
}
