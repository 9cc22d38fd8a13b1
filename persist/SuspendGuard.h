#pragma once
// The guard of the suspend save: eight values of the current user's key store, outside the save
// folder. One of them, chosen by the save's guard slot, holds the check value of the save's body;
// the seven others hold fresh random numbers, so nothing marks which one is meant. The store is one
// file, written once for all eight.

#include <cstdint>
#include <optional>

#include "platform/UserKeyStore.h"
#include "talos/Random/RandomGenerator.h"

inline constexpr int kSuspendGuardKeys = 8;
inline constexpr const char* kSuspendGuardKeyPattern = "SOFTWARE\\MOSSGATE\\Hollowmere5Trial\\Save%d";
inline constexpr const char* kSuspendGuardValueName = "value";
// The file of the game's key store below the user's configuration folder.
inline constexpr const char* kUserKeyStoreFile = "MOSSGATE/Hollowmere5Trial/keys";

// Sets the values of keys 0 … 7 (creating the keys) in one write of the store: the check value in
// key `slot & 7`, a draw of the random generator in the others, drawn in the keys' order. True when
// all eight were written; otherwise every key keeps its old value.
bool WriteSuspendGuard(platform::IUserKeyStore& keys, Talos::Random::ITalosRandomGenerator& random,
                       std::uint8_t slot, std::uint32_t check);
// The value kept in key `slot & 7`; nothing when the key or its value is missing or unreadable.
std::optional<std::uint32_t> ReadSuspendGuard(platform::IUserKeyStore& keys, std::uint8_t slot);
