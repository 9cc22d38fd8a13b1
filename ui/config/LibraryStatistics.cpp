/*
 * Adds route records into one set of figures and formats figures as text. Single records go
 * through Sum too, so they get the same limits as the total.
 */
#include "ui/config/LibraryStatistics.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

namespace {

// The value is capped while still unsigned, so a huge one cannot turn negative in the cast. Both
// operands are then at most the cap and their sum fits easily; 999,999,990 plus 20 ends at
// 999,999,999.
void Add(std::int64_t& sum, std::uint64_t value) {
    sum = std::min<std::int64_t>(
        sum + static_cast<std::int64_t>(std::min<std::uint64_t>(value, LibraryStatistics::kCounterCap)),
        LibraryStatistics::kCounterCap);
}

}  // namespace

LibraryStatistics LibraryStatistics::Sum(std::span<const PlayerRecord> records) {
    LibraryStatistics sum;
    for (const PlayerRecord& record : records) {
        // Compares against the room left before adding, because the unsigned sum itself would wrap
        // round. Play time has no counter cap and stops at UINT64_MAX.
        sum.playSeconds =
            record.play_time > UINT64_MAX - sum.playSeconds ? UINT64_MAX : sum.playSeconds + record.play_time;
        Add(sum.turns, record.turn_count);
        Add(sum.challenges, record.challenge_count);
        Add(sum.clears, record.clear_count);
        Add(sum.money, record.total_money);
        Add(sum.theftAttempts, record.robber_count);
        Add(sum.theftSuccesses, record.robber_success_count);
        Add(sum.shopDamage, record.robber_total_money);
        Add(sum.sweetsEaten, record.food_use_count);
        Add(sum.revivals, record.revive_count);
        Add(sum.playerDefeats, record.player_kill_count);
        Add(sum.partnerDefeats, record.partner_kill_count);
    }
    return sum;
}

std::int64_t LibraryStatistics::TotalDefeats() const {
    return std::min(playerDefeats + partnerDefeats, kCounterCap);
}

std::string FormatThousands(std::int64_t value) {
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose positive
    // counterpart does not fit the signed type.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits;
    int count = 0;
    do {
        // The comma is set only when a further digit follows, so 123456 becomes "123,456" without
        // a leading comma.
        if (count > 0 && count % 3 == 0) {
            digits.insert(digits.begin(), ',');
        }
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++count;
    } while (magnitude != 0);
    return negative ? "-" + digits : digits;
}

std::string FormatLibraryPlayTime(std::uint64_t seconds) {
    constexpr std::uint64_t kYear = 31536000;
    char text[96];
    // A year is a whole number of days, so the smaller units can be taken from the full count:
    // 31626061 seconds give 1 of each unit.
    std::snprintf(text, sizeof text, "%" PRIu64 "年 %d日 %d時間 %d分 %d秒", seconds / kYear,
                  static_cast<int>(seconds % kYear / 86400), static_cast<int>(seconds % 86400 / 3600),
                  static_cast<int>(seconds % 3600 / 60), static_cast<int>(seconds % 60));
    return text;
}

std::string FormatTheftRate(std::int64_t successes, std::int64_t attempts) {
    // Integer division cuts off rather than rounds: 2 of 3 gives 6666, shown as 66.66.
    const std::int64_t hundredths = attempts > 0 ? successes * 10000 / attempts : 0;
    char text[48];
    std::snprintf(text, sizeof text, "%.2f％", static_cast<double>(hundredths) * 0.01);
    return text;
}
