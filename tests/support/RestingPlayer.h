#pragma once
// Holds the attack and dash buttons down through a device of the test's own, which has the player
// rest turn after turn, or one direction button, which walks it. The requests a test raises for the
// stairs or a menu are then read as in play: once the player has decided its turn. The device must outlive
// the game whose keys it is bound to: make it before the game (or the play driver) and let it go after.

#include <memory>
#include <set>

#include "rules/behavior/PlayerController.h"
#include "support/ScriptedButtons.h"
#include "talos/InputSystem/VirtualKey.h"

class RestingPlayer {
public:
    // On the game thread, or anywhere when no game loop runs: binds the buttons to the device once
    // for these keys, lets them go and holds them down, updating the keys each time, so that a run controller
    // driven without the loop sees them too.
    void Hold(Talos::InputSystem::TaVirtualKey& keys) {
        if (!IsBoundTo(keys)) {
            keys.AddDevice(device_.get());
            const int position = keys.GetDeviceCount() - 1;
            for (const int button : kBound) {
                keys.Bind(button, position, button);
            }
        }
        // A floor's beginning has the keys ignored until every button is up: let go once first.
        device_->down.clear();
        keys.Update();
        device_->down = {kButtons[0], kButtons[1]};
        keys.Update();
    }

    // On the game thread: lets the buttons go from the next frame on.
    void Release() { device_->down.clear(); }
    // On the game thread, after Hold: holds one button alone from the next frame on (a direction
    // walks the player that way) until Release.
    void Press(int button) { device_->down = {button}; }
    // The same with several buttons held together (dash and a direction run the player).
    void Press(std::set<int> buttons) { device_->down = std::move(buttons); }

    // On the game thread, after Hold: from the next frame on only this button is held (a press).
    void HoldOnly(Talos::InputSystem::TaVirtualKey& keys, int button) {
        for (int position = 0; position < keys.GetDeviceCount(); ++position) {
            if (keys.GetDevice(position) == device_.get()) {
                keys.Bind(button, position, button);
            }
        }
        device_->down = {button};
    }

private:
    bool IsBoundTo(const Talos::InputSystem::TaVirtualKey& keys) const {
        for (int position = 0; position < keys.GetDeviceCount(); ++position) {
            if (keys.GetDevice(position) == device_.get()) {
                return true;
            }
        }
        return false;
    }

    static constexpr int kButtons[2] = {CPlayerController::Attack, CPlayerController::Dash};
    static constexpr int kBound[6] = {CPlayerController::Up,     CPlayerController::Right,
                                      CPlayerController::Down,   CPlayerController::Left,
                                      CPlayerController::Attack, CPlayerController::Dash};

    // Held by pointer: a device's destructor may throw, which a fixture's may not.
    std::unique_ptr<ScriptedButtons> device_ = std::make_unique<ScriptedButtons>();
};
