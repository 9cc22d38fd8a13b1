#pragma once
// The process-wide state that outlives the scenes: the start flags word, which tells a new dungeon
// scene whether it reads the saves, and where a run that ended goes next. The flags are set on the
// window thread before the game thread starts, everything is used on the game thread after. Nothing
// here is saved.

#include <array>
#include <cstdint>
#include <vector>

// A prize of a route's clear waiting to be sent to storage.
struct RewardItem {
    std::int16_t category = 0;  // eItemCategory
    std::int16_t kind = 0;
    std::int16_t rank = 0;  // weapons and shields are raised to it; the stage of the name shown
    std::int16_t levelBonus = 0;
    std::uint8_t extra = 0;  // added to a tag's count, a container's capacity
};

struct CarryOver {
    // Bits of startFlags.
    static constexpr std::uint32_t kLoadSavesOnStart = 0x1;   // cleared by the dungeon scene
    static constexpr std::uint32_t kSkipOpening = 0x2;        // cleared by the title scene
    static constexpr std::uint32_t kBonusPrizeGranted = 0x4;  // the last clear's bonus prizes were added

    // The game's one instance.
    static CarryOver& Instance();

    // Every field at its reset value.
    void Reset() { *this = CarryOver{}; }

    bool IsSet(std::uint32_t bit) const { return (startFlags & bit) != 0; }
    void Set(std::uint32_t bit) { startFlags |= bit; }
    void Clear(std::uint32_t bit) { startFlags &= ~bit; }

    std::uint32_t startFlags = 0;
    std::int16_t endedDungeon = -1;  // the dungeon index of the run that ended last
    std::int16_t nextDungeon = 0;    // where the visit goes when it leaves
    // The floor index the next visit begins on (the warp service's), 0 for the first floor.
    std::uint16_t startFloorIndex = 0;
    // The selections the route selection menu remembers, −1 where none was made.
    std::array<std::int16_t, 10> menuMemory = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<RewardItem> rewards;  // prizes waiting for delivery
    // The route chosen last at each entry point of the home base (by the number of its bit), -1 for
    // none yet.
    std::array<std::int16_t, 10> lastRouteChoice = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};
