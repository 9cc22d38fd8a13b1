#include "persist/SuspendGuard.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr std::uint8_t kSlotMask = kSuspendGuardKeys - 1;

std::string GuardKeyPath(int index) {
    std::array<char, 96> path{};
    std::snprintf(path.data(), path.size(), kSuspendGuardKeyPattern, index);
    return path.data();
}

}  // namespace

bool WriteSuspendGuard(platform::IUserKeyStore& keys, Talos::Random::ITalosRandomGenerator& random,
                       std::uint8_t slot, std::uint32_t check) {
    std::array<platform::UserKeyNumber, kSuspendGuardKeys> values;
    for (int i = 0; i < kSuspendGuardKeys; ++i) {
        values[i] = {GuardKeyPath(i), kSuspendGuardValueName,
                     i == (slot & kSlotMask) ? check : random.Next()};
    }
    return keys.SetNumbers(values);
}

std::optional<std::uint32_t> ReadSuspendGuard(platform::IUserKeyStore& keys, std::uint8_t slot) {
    const std::unique_ptr<platform::IUserKey> key = keys.OpenKey(GuardKeyPath(slot & kSlotMask));
    return key ? key->QueryNumber(kSuspendGuardValueName) : std::nullopt;
}
