#pragma once
// The guard of the suspend save: eight values of the current user's key store, outside the save
// folder. One of them, chosen by the save's guard slot, holds the check value of the save's body;
// the seven others hold fresh random numbers, so nothing marks which one is meant. The store is one
// file, written once for all eight.
//
// The guard changes in two phases around the replacement of the save, so that a crash at any point
// leaves a save that its guard accepts: first the new values are stored as pending beside the
// current ones, then the save is replaced, then the pending values are made current.

#include <array>
#include <cstdint>
#include <optional>

#include "platform/UserKeyStore.h"
#include "talos/Random/RandomGenerator.h"

inline constexpr int kSuspendGuardKeys = 8;
inline constexpr const char* kSuspendGuardKeyPattern = "SOFTWARE\\MOSSGATE\\Hollowmere5Trial\\Save%d";
inline constexpr const char* kSuspendGuardValueName = "value";
inline constexpr const char* kSuspendGuardPendingName = "pending";
// The file of the game's key store below the user's configuration folder.
inline constexpr const char* kUserKeyStoreFile = "MOSSGATE/Hollowmere5Trial/keys";

// The eight values of one phase of the guard, in the keys' order.
using SuspendGuardValues = std::array<std::uint32_t, kSuspendGuardKeys>;

// What one key of the guard holds: the current value and the pending one (each missing when the key
// or its value is missing or unreadable).
struct SuspendGuardSlot {
    std::optional<std::uint32_t> current;
    std::optional<std::uint32_t> pending;
};

// Stores the pending values of keys 0 … 7 (creating the keys) in one write of the store: the check
// value in key `slot & 7`, a draw of the random generator in the others, drawn in the keys' order.
// The current values stay. The values written, or nothing when the store cannot be written (every
// key then keeps its old values).
std::optional<SuspendGuardValues> StageSuspendGuard(platform::IUserKeyStore& keys,
                                                    Talos::Random::ITalosRandomGenerator& random,
                                                    std::uint8_t slot, std::uint32_t check);
// Makes the values current in one write of the store; false when it cannot be written.
bool CommitSuspendGuard(platform::IUserKeyStore& keys, const SuspendGuardValues& values);
// Makes the eight pending values current; false when one is missing or the store cannot be written.
bool CommitPendingSuspendGuard(platform::IUserKeyStore& keys);
// The values kept in key `slot & 7`.
SuspendGuardSlot ReadSuspendGuard(platform::IUserKeyStore& keys, std::uint8_t slot);
