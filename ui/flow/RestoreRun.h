#pragma once
// What the dungeon's restore computer reaches of the visit beyond the service menus' own: the
// party's health, the recovery it pushes on the action queue and the return to the base.

#include <cstdint>

class IRestoreRun {
public:
    virtual ~IRestoreRun() = default;

    // The floor's partners (the party without the player) above 0 hit points, and at 0.
    virtual int CountLivingPartners() const = 0;
    virtual int CountFallenPartners() const = 0;
    // Pushes the recovery on the action queue: the fee taken from the wallet (not below 0) and the
    // player and every party member back at full hit points, with its effects and sounds.
    virtual void PushRecovery(std::uint32_t fee) = 0;
    // The run returns to the base.
    virtual void RequestReturn() = 0;
};
