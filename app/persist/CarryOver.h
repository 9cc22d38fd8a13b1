#pragma once
// The process-wide state that outlives the scenes: the start flags word, which tells a new dungeon
// scene whether it reads the saves. Set on the window thread before the game thread starts, used
// on the game thread after.

#include <cstdint>

struct CarryOver {
    // Bits of startFlags.
    static constexpr std::uint32_t kLoadSavesOnStart = 0x1;  // cleared by the dungeon scene
    static constexpr std::uint32_t kSkipOpening = 0x2;       // cleared by the title scene

    // The game's one instance.
    static CarryOver& Instance();

    // Every field at its reset value.
    void Reset() { startFlags = 0; }

    bool IsSet(std::uint32_t bit) const { return (startFlags & bit) != 0; }
    void Set(std::uint32_t bit) { startFlags |= bit; }
    void Clear(std::uint32_t bit) { startFlags &= ~bit; }

    std::uint32_t startFlags = 0;
};
