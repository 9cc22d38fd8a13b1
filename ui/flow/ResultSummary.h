#pragma once
// What the result screen shows of an ended run: where and how it ended, its counts, its score, the
// message and a summary of the player and the party.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/draw/ItemRecord.h"

// A party member as the result screen shows it: the player with its three worn pieces, a partner
// with its tactic and its amulet alone.
struct MemberSummary {
    enum eWorn { kWeapon = 0, kShield = 1, kAmulet = 2 };

    std::int16_t actorType = -1;  // a partner's type 11 is recorded as 19
    std::uint8_t level = 0;
    std::uint8_t powerByte = 0;   // maximum power in the high nibble, power in the low, each at most 15
    std::uint8_t satiety = 0;     // the player's, low byte
    std::uint8_t maxSatiety = 0;  // the player's, low byte
    std::uint16_t hitPoints = 0;
    std::uint16_t maxHitPoints = 0;
    std::uint32_t experience = 0;
    std::uint8_t tactic = 0;  // a partner's, from its registry entry
    std::array<ItemRecord, 3> worn{};
};

struct ResultSummary {
    std::int16_t route = -1;
    std::int16_t floors = 0;
    std::uint32_t turns = 0;
    std::uint64_t playTime = 0;
    std::uint32_t score = 0;
    std::uint32_t money = 0;
    std::int32_t outcome = 0;  // 0 defeated, 1 cleared, 2 gave up, 3 returned, −1 otherwise
    std::uint8_t partnersJoined = 0;
    std::uint16_t solo = 0;
    std::uint32_t constant = 0;  // the writing program's version: major << 16 | minor
    std::uint32_t loads = 0;
    std::string message;  // Shift-JIS
    MemberSummary player;
    std::vector<MemberSummary> partners;

    // The amulet of the player when the type is the player's, else of the partner of that type
    // (type 11 is looked for as 19); null when no one of the type is summed up.
    const ItemRecord* FindAmuletSummary(int actorType) const;
};
