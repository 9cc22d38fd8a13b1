/*
 * Keeps a check value in one of eight user keys and random numbers in the rest, under a pending
 * and a current name. Staging writes the pending set, and committing writes the same numbers as
 * current, either from the returned array or by reading the pending set back.
 */
#include "persist/SuspendGuard.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Works as a mask because the key count is a power of two: slot 13 selects key 5.
constexpr std::uint8_t kSlotMask = kSuspendGuardKeys - 1;

std::string GuardKeyPath(int index) {
    std::array<char, 96> path{};
    std::snprintf(path.data(), path.size(), kSuspendGuardKeyPattern, index);
    return path.data();
}

// Gathers all eight numbers first so that the store gets them in a single call.
bool WriteGuardValues(platform::IUserKeyStore& keys, const char* name, const SuspendGuardValues& values) {
    std::array<platform::UserKeyNumber, kSuspendGuardKeys> numbers;
    for (int i = 0; i < kSuspendGuardKeys; ++i) {
        numbers[i] = {GuardKeyPath(i), name, values[i]};
    }
    return keys.SetNumbers(numbers);
}

std::optional<std::uint32_t> QueryGuardValue(platform::IUserKeyStore& keys, int index, const char* name) {
    const std::unique_ptr<platform::IUserKey> key = keys.OpenKey(GuardKeyPath(index));
    return key ? key->QueryNumber(name) : std::nullopt;
}

}  // namespace

std::optional<SuspendGuardValues> StageSuspendGuard(platform::IUserKeyStore& keys,
                                                    Talos::Random::ITalosRandomGenerator& random,
                                                    std::uint8_t slot, std::uint32_t check) {
    SuspendGuardValues values{};
    for (int i = 0; i < kSuspendGuardKeys; ++i) {
        // The generator is not called for the check's key, so one staging consumes seven draws.
        values[i] = i == (slot & kSlotMask) ? check : random.Next();
    }
    if (!WriteGuardValues(keys, kSuspendGuardPendingName, values)) {
        return std::nullopt;
    }
    return values;
}

bool CommitSuspendGuard(platform::IUserKeyStore& keys, const SuspendGuardValues& values) {
    return WriteGuardValues(keys, kSuspendGuardValueName, values);
}

bool CommitPendingSuspendGuard(platform::IUserKeyStore& keys) {
    SuspendGuardValues values{};
    for (int i = 0; i < kSuspendGuardKeys; ++i) {
        const std::optional<std::uint32_t> pending = QueryGuardValue(keys, i, kSuspendGuardPendingName);
        if (!pending) {
            // Nothing has been written yet, so an incomplete pending set leaves the current values
            // as they were.
            return false;
        }
        values[i] = *pending;
    }
    return CommitSuspendGuard(keys, values);
}

SuspendGuardSlot ReadSuspendGuard(platform::IUserKeyStore& keys, std::uint8_t slot) {
    return {QueryGuardValue(keys, slot & kSlotMask, kSuspendGuardValueName),
            QueryGuardValue(keys, slot & kSlotMask, kSuspendGuardPendingName)};
}
