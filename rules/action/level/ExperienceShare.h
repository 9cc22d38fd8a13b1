#pragma once
// Who gains what from a kill or a level change: the takers of a level-up (the whole living party
// shares a party member's kill), the experience of the fallen, and the level change each taker's
// gain works out to.

#include <cstdint>
#include <vector>

#include "world/DeadInfo.h"

class CActor;

struct ExpTakerInfo {
    CActor* taker = nullptr;
    // The level change worked out by ComputeExpChanges.
    std::int16_t change = 0;
    // The experience message is logged for this taker.
    bool announce = false;
    // The number of victims, or the level steps of a direct change.
    std::int32_t count = 0;
    std::int32_t experience = 0;
};

// The takers of `value` (experience, or level steps for an actor outside the party) with `count`
// victims: a party member's kill (count > 0) is shared in full by the living player and partners,
// announced only for the killer.
std::vector<ExpTakerInfo> MakeExpTakers(CActor& actor, int value, int count);
// The experience the killer's side earns from the deaths, and the number of victims counted.
int SumVictimExperience(const std::vector<DeadInfo>& deaths, const CActor& killer, int& count);
// The party's rates and the level change of every taker.
void ComputeExpChanges(std::vector<ExpTakerInfo>& takers);
