/*
 * Decides from a pad's current axes or first hat whether a bind's button reads down.
 */
#include "talos/InputSystem/GamePadKeyBind.h"

#include "talos/InputSystem/GamePadDevice.h"

namespace Talos::InputSystem {
namespace {

float AxisOf(TaGamePadDevice& pad, eGamePadAxis axis) {
    switch (axis) {
        case eGamePadAxis::X:
            return pad.GetX();
        case eGamePadAxis::Y:
            return pad.GetY();
        case eGamePadAxis::Z:
            return pad.GetZ();
    }
    return 0.0f;
}

}  // namespace

bool TaAxisBind::Evaluate(TaGamePadDevice& pad) const {
    const float value = AxisOf(pad, axis_);
    // The sign test keeps a plus bind with threshold -0.5 false at rest.
    return plus_ ? value > threshold_ && value > 0.0f : value < threshold_ && value < 0.0f;
}

bool TaPOVBind::Evaluate(TaGamePadDevice& pad) const {
    const int pov = pad.GetPov();
    // Without the first test, a window around 0 would accept the centred value -1.
    return pov >= 0 && centre_ - tolerance_ <= pov && pov <= centre_ + tolerance_;
}

}  // namespace Talos::InputSystem
