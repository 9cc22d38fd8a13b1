#pragma once
// The guard of the suspend save: eight values of the current user's key store, outside the save
// folder. One of them, chosen by the save's guard slot, holds the check value of the save's body;
// the seven others hold fresh random numbers, so nothing marks which one is meant.

#include <cstdint>
#include <optional>

#include "platform/UserKeyStore.h"
#include "talos/Random/RandomGenerator.h"

inline constexpr int kSuspendGuardKeys = 8;
inline constexpr const char* kSuspendGuardKeyPattern = "SOFTWARE\\MOSSGATE\\Hollowmere5Trial\\Save%d";
inline constexpr const char* kSuspendGuardValueName = "value";

// Creates or opens keys 0 … 7 in turn and sets each one's value: the check value in key `slot & 7`, a
// draw of the random generator in the others. Stops at the first key that cannot be created or set
// (the keys before it keep their new values, those after it their old ones); true when all eight
// were written.
bool WriteSuspendGuard(platform::IUserKeyStore& keys, Talos::Random::ITalosRandomGenerator& random,
                       std::uint8_t slot, std::uint32_t check);
// The value kept in key `slot & 7`; nothing when the key or its value is missing or unreadable.
std::optional<std::uint32_t> ReadSuspendGuard(platform::IUserKeyStore& keys, std::uint8_t slot);
