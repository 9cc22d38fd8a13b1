#pragma once
// SDL's hat positions (direction bits) as angles of ours: hundredths of a degree clockwise from
// north, kHatCentred when centred.

#include <SDL.h>

#include <array>

#include "platform/Input.h"

namespace platform {

struct HatDirection {
    Uint8 bits;
    int angle;
};

inline constexpr std::array<HatDirection, 8> kHatDirections{{
    {SDL_HAT_UP, 0},
    {SDL_HAT_RIGHTUP, 4500},
    {SDL_HAT_RIGHT, 9000},
    {SDL_HAT_RIGHTDOWN, 13500},
    {SDL_HAT_DOWN, 18000},
    {SDL_HAT_LEFTDOWN, 22500},
    {SDL_HAT_LEFT, 27000},
    {SDL_HAT_LEFTUP, 31500},
}};

// The angle of a hat position; kHatCentred for the centre and for opposite bits together.
inline int HatAngle(Uint8 bits) {
    for (const HatDirection& direction : kHatDirections) {
        if (direction.bits == bits) {
            return direction.angle;
        }
    }
    return kHatCentred;
}

// The hat position of an angle; centred for any angle that is not one of the eight directions.
inline Uint8 HatBits(int angle) {
    for (const HatDirection& direction : kHatDirections) {
        if (direction.angle == angle) {
            return direction.bits;
        }
    }
    return SDL_HAT_CENTERED;
}

}  // namespace platform
