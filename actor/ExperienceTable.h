#pragma once
// The experience an actor needs to be at each level, and the caps of both.

#include <algorithm>
#include <array>
#include <cstdint>

inline constexpr int kMaxActorLevel = 99;
inline constexpr std::uint32_t kMaxActorExperience = 2660000;

// Entry n - 1: the experience needed to be at level n.
inline constexpr std::array<std::uint32_t, kMaxActorLevel> kLevelExperience = {
    0,       5,       15,      30,      50,      75,      100,     140,     200,     300,     450,
    600,     900,     1300,    1800,    2300,    2800,    3500,    4200,    5000,    6000,    7000,
    8000,    10000,   13000,   16000,   20000,   25000,   30000,   36000,   42000,   48000,   54000,
    60000,   70000,   80000,   90000,   105000,  120000,  135000,  150000,  170000,  190000,  210000,
    230000,  260000,  290000,  320000,  350000,  390000,  420000,  450000,  480000,  510000,  540000,
    570000,  600000,  640000,  680000,  720000,  760000,  800000,  840000,  880000,  920000,  960000,
    1000000, 1040000, 1080000, 1120000, 1160000, 1200000, 1250000, 1300000, 1350000, 1400000, 1450000,
    1500000, 1550000, 1600000, 1650000, 1700000, 1750000, 1800000, 1850000, 1900000, 1950000, 2000000,
    2060000, 2120000, 2180000, 2240000, 2300000, 2360000, 2420000, 2480000, 2540000, 2600000, 2660000,
};
static_assert(kLevelExperience.back() == kMaxActorExperience);

// The experience at which `level` begins; the level is held to the table first, since a saved or
// scripted level may lie outside it.
inline std::uint32_t ExperienceOfLevel(int level) {
    return kLevelExperience[static_cast<std::size_t>(std::clamp(level, 1, kMaxActorLevel) - 1)];
}
