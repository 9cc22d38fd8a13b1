#pragma once
// The voice table: for each of the 47 actor types that speak, per situation (eSystemVoiceGroup
// 0..14) the voice numbers of voice.snd that may be played and their weights in percent.

#include <array>
#include <cstdint>
#include <vector>

struct VoiceVariant {
    std::uint16_t voice = 0;
    std::uint8_t weight = 0;
};

struct VoiceTableRow {
    static constexpr int kSituationCount = 15;

    int actorType = -1;
    std::array<std::vector<VoiceVariant>, kSituationCount> situations;
};

inline constexpr int kVoiceTableRows = 47;

// The row of the actor type, or null when the type does not speak.
const VoiceTableRow* FindVoiceTableRow(int actorType);
// Every row, in table order.
const std::array<VoiceTableRow, kVoiceTableRows>& GetVoiceTable();
