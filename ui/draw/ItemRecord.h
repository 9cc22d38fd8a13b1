#pragma once
// The stored form of an item that the run's result record keeps for the result screens: enough to
// draw the item's icon, marks, level and name after the item itself is gone.

#include <array>
#include <cstdint>

struct ItemRecord {
    static constexpr std::uint16_t kInUse = 0x8000;
    static constexpr int kSealRoom = 20;

    std::int16_t category = 0;  // eItemCategory
    std::int16_t kind = 0;
    std::uint16_t flags = 0;  // the item's flags in the low byte; kInUse while the record holds an item
    std::array<std::int16_t, kSealRoom> seals{};
    std::uint8_t stage = 0;  // rank stage of the kind's name
    std::uint8_t level = 0;
    std::int8_t correction = 0;
    std::uint8_t sealSlots = 0;  // the item's seal capacity

    bool InUse() const { return (flags & kInUse) != 0; }
    std::uint8_t ItemFlags() const { return static_cast<std::uint8_t>(flags & 0xFF); }
};
