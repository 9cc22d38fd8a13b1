#pragma once
// The record of an ended run: where and how it ended, its score, the message of the result screen and
// a summary of the player and the party. The route rankings keep the best ten of each route.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/route/RunScore.h"
#include "ui/draw/ItemRecord.h"

// The outcome of a run by its floor-ending requests, tested in this order: GameClear 1, GameOver 0,
// GiveUp 2, Return 3, otherwise −1.
int RunOutcome(std::uint32_t gameFlags);

// A party member as the result screen shows it: the player with its three worn pieces, a partner
// with its tactic and its amulet alone.
struct MemberSummary {
    enum eWorn { kWeapon = 0, kShield = 1, kAmulet = 2 };

    std::int16_t actorType = -1;  // a partner's type 11 is recorded as 19
    std::uint8_t level = 0;
    std::uint8_t powerByte = 0;  // maximum power in the high nibble, power in the low, each at most 15
    std::uint8_t satiety = 0;     // the player's, low byte
    std::uint8_t maxSatiety = 0;  // the player's, low byte
    std::uint16_t hitPoints = 0;
    std::uint16_t maxHitPoints = 0;
    std::uint32_t experience = 0;
    std::uint8_t tactic = 0;  // a partner's, from its registry entry
    std::array<ItemRecord, 3> worn{};
};

// What caused the player's defeat, as recorded when it fell.
struct DefeatCause {
    int kind = 0;   // the fatal hit's damage kind
    int index = 0;  // its attack id, orb kind or turn count, by kind
    std::string killer;
    std::string attackName;  // of the attack id; empty when it has none
};

// The run's state at its end, as the run controller hands it over.
struct RunEnd {
    int routeIndex = -1;
    std::string routeName;
    std::string floorPrefix;
    RunScoreInput score;
    std::uint32_t loads = 0;
    bool skinDive = false;
    std::string clearMessage;
    DefeatCause cause;
    MemberSummary player;
    std::vector<MemberSummary> partners;
};

struct ResultRecord {
    static constexpr std::uint32_t kBuiltMark = 0x20000;
    static constexpr std::size_t kMessageBytes = 255;  // and the terminating zero
    static constexpr std::size_t kMaxPartners = 32;

    std::int16_t route = -1;
    std::int16_t floors = 0;
    std::uint32_t turns = 0;
    std::uint64_t playTime = 0;
    std::uint32_t score = 0;
    std::uint32_t money = 0;
    std::int32_t outcome = 0;  // 0 defeated, 1 cleared, 2 gave up, 3 returned, −1 otherwise
    std::uint8_t partnersJoined = 0;
    std::uint16_t solo = 0;
    std::uint32_t constant = 0;
    std::uint32_t loads = 0;
    std::string message;  // Shift-JIS, at most kMessageBytes
    MemberSummary player;
    std::vector<MemberSummary> partners;

    // From the run's end: the counts, the score and the message; turns are the run's + 1, at most 32
    // party summaries and no more joined partners than summaries.
    void Build(int outcome, const RunEnd& run);
    // The amulet of the player when the type is the player's, else of the partner of that type
    // (type 11 is looked for as 19); null when no one of the type is summed up.
    const ItemRecord* FindAmuletSummary(int actorType) const;
};

// The result screen's message of a run that ended with the outcome, cut to kMessageBytes on a whole
// character.
std::string BuildResultMessage(int outcome, const RunEnd& run);
