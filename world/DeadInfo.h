#pragma once
// The record of one death, registered with the turn manager when its hit is shown.

#include <cstdint>

class IGameObj;

struct DeadInfo {
    IGameObj* victim = nullptr;
    IGameObj* killer = nullptr;
    float time = 0;
    std::uint8_t visible = 0;
    std::int32_t attackKind = -1;
    std::int16_t attackId = -1;
    std::uint8_t flags = 0;
    // Set: the death stands, nothing revives the victim.
    std::uint8_t forced = 0;
};
