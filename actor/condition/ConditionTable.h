#pragma once
// The rules every condition kind shares: its attribute bits, its applied message and its icon row.

#include <cstdint>

enum eConditionAttribute : std::uint32_t {
    ConditionAilment = 0x01,
    ConditionConvertible = 0x02,  // the Convert seal turns the attack into damage
    ConditionCursable = 0x04,     // redirected to the CounterCurse holder when aimed at the player
    ConditionRepeatable = 0x20,   // may be applied again while active
    ConditionBossImmune = 0x40,
};

// The attribute word of a type; 0 outside 0..43.
std::uint32_t GetConditionAttributes(int type);
bool IsAilment(int type);
// The applied message (a format taking the display name); null for none or outside the range.
const char* GetConditionMessage(int type);
// The line of the condition taking several actors at once ("みんな…"); null for none.
const char* GetConditionGroupMessage(int type);
// The row of the condition icon table; −1 for none.
int GetConditionIconIndex(int type);

// The condition icon table's rows.
struct ConditionIconRow {
    std::int16_t x, y, width, height;
    std::uint8_t fps, frames, perRow;
    std::uint16_t scale;  // 1/4096
    std::int16_t offsetX, offsetY;
    std::uint8_t texture, blend;
};
inline constexpr int kConditionIconRows = 31;
inline constexpr int kHungerIconRow = 15;
const ConditionIconRow& GetConditionIconRow(int row);
