#pragma once
// The play statistics the game library shows: the route records added up or one of them, and the
// texts of their figures. Sums are taken in 64 bits and every counter is held at 999,999,999, so
// that many records never wrap into a wrong or negative figure.

#include <cstdint>
#include <span>
#include <string>

#include "persist/GameData.h"

struct LibraryStatistics {
    static constexpr std::int64_t kCounterCap = 999999999;

    std::uint64_t playSeconds = 0;
    std::int64_t turns = 0;
    std::int64_t challenges = 0;
    std::int64_t clears = 0;
    std::int64_t money = 0;
    std::int64_t theftAttempts = 0;
    std::int64_t theftSuccesses = 0;
    std::int64_t shopDamage = 0;
    std::int64_t sweetsEaten = 0;
    std::int64_t revivals = 0;
    std::int64_t playerDefeats = 0;
    std::int64_t partnerDefeats = 0;

    // The records added up field by field.
    static LibraryStatistics Sum(std::span<const PlayerRecord> records);
    static LibraryStatistics Of(const PlayerRecord& record) { return Sum({&record, 1}); }
    // The player's and the partners' defeats, held at the cap.
    std::int64_t TotalDefeats() const;
};

// "1,234,567": a "," every three digits from the right, a leading "-" for a negative number.
std::string FormatThousands(std::int64_t value);
// "%d年 %d日 %d時間 %d分 %d秒" (a year of 365 days).
std::string FormatLibraryPlayTime(std::uint64_t seconds);
// The share of successful thefts in hundredths of a percent, "0.00％" without attempts.
std::string FormatTheftRate(std::int64_t successes, std::int64_t attempts);
