#pragma once
// The score of an ended run: floors and kills for every run, and for a cleared route a bonus for
// speed, money, carried items and the party brought through.

#include <cstdint>
#include <vector>

// What the player carries: an item's buy price, or for a gap container the buy prices of what it holds.
struct CarriedItemValue {
    std::int64_t buyPrice = 0;
    bool container = false;
    std::vector<std::int64_t> contents;
};

struct RunScoreInput {
    int resultKind = -1;  // 1 cleared
    int floors = 0;       // the last floor's number
    std::uint32_t turns = 0;
    std::uint64_t playSeconds = 0;
    std::uint32_t playerKills = 0;
    std::uint32_t partnerKills = 0;
    std::uint32_t money = 0;
    std::vector<CarriedItemValue> items;
    int partners = 0;        // in the party at the end
    int partnersAlive = 0;   // of them, with hit points left
    int partnersJoined = 0;  // joined during the run
};

// The score, summed in 64 bits and held to 0 .. 2^31 − 1 (a negative price adds nothing below 0).
std::int32_t ComputeRunScore(const RunScoreInput& run);
