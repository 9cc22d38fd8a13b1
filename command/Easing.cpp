/*
 * Picks an easing curve by number; a kind other than 1 to 3 runs linearly.
 */
#include "command/Easing.h"

namespace Easing {

float ByKind(int kind, float t) {
    switch (kind) {
        case 1:
            return Smoothstep(t);
        case 2:
            return EaseIn(t);
        case 3:
            return EaseOut(t);
        default:
            return Linear(t);
    }
}

}  // namespace Easing
