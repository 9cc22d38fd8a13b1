/*
 * Sums floors and kills for every run, and adds the clear bonus only for result kind 1 with at
 * least one turn played. Each bonus is worked out by its own helper, and the total is clamped once
 * at the end.
 */
#include "dungeon/route/RunScore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t kScoreLimit = std::numeric_limits<std::int32_t>::max();

// The reward of a ratio of the run's time or turns to the route's par.
std::int64_t PaceBonus(double ratio) {
    // The upper bounds are inclusive: a ratio of exactly 0.25 still earns the top reward.
    if (ratio <= 0.25) {
        return 1000000;
    }
    if (ratio <= 0.5) {
        return 500000;
    }
    if (ratio <= 0.75) {
        return 100000;
    }
    return ratio <= 1 ? 50000 : 0;
}

std::int64_t MoneyBonus(std::int64_t money) {
    // The brackets join without a drop: 99999 gives 1099999, 100000 gives 1110000, 999999 gives
    // 1199999 and 1000000 gives 1200100.
    if (money <= 99999) {
        return 1000000 + money;
    }
    if (money <= 999999) {
        return 1100000 + money / 10;
    }
    return 1200000 + money / 10000;
}

std::int64_t ItemsBonus(const std::vector<CarriedItemValue>& items) {
    std::int64_t sum = 0;
    for (const CarriedItemValue& item : items) {
        if (!item.container) {
            sum += item.buyPrice;
            continue;
        }
        for (const std::int64_t price : item.contents) {
            // Divided price by price, so each one loses its own fraction: two items of 7 add 1 +
            // 1, not 14 / 4 = 3.
            sum += price / 4;
        }
    }
    return sum;
}

std::int64_t PartyBonus(const RunScoreInput& run) {
    const int members = run.partners;
    if (members <= 0) {
        return 0;
    }
    const int joined = run.partnersJoined;
    // Three partners of whom one joined weigh 2 * 10 + 25 = 45. More joined than present leaves
    // the first term at 0.
    const std::int64_t weight = (members > joined ? (members - joined) * 10 : 0) + std::int64_t{joined} * 25;
    const float alive = static_cast<float>(run.partnersAlive);
    const float factor = static_cast<float>(std::pow(1.15, members)) * alive * alive *
                         static_cast<float>(run.floors) / (static_cast<float>(members) * 33.0f);
    const float bonus = static_cast<float>(weight) * factor;
    // Compared before the cast, because converting a float beyond the integer's range is
    // undefined.
    return bonus >= static_cast<float>(kScoreLimit) ? kScoreLimit : static_cast<std::int64_t>(bonus);
}

std::int64_t ClearBonus(const RunScoreInput& run) {
    const double floors = run.floors;
    std::int64_t bonus = 0;
    // Guards the divisions. With 10 floors par is 1200 seconds and 4000 turns, so 600 seconds is a
    // ratio of 0.5.
    if (floors > 0) {
        bonus += PaceBonus(static_cast<double>(run.playSeconds) / (floors * 120));
        bonus += PaceBonus(run.turns / (floors * 400));
    }
    return bonus + MoneyBonus(run.money) + ItemsBonus(run.items) + PartyBonus(run);
}

}  // namespace

std::int32_t ComputeRunScore(const RunScoreInput& run) {
    std::int64_t score = std::int64_t{5000} * (run.floors - 1) + std::int64_t{50} * run.playerKills +
                         std::int64_t{100} * run.partnerKills;
    if (run.resultKind == 1 && run.turns != 0) {
        score += ClearBonus(run);
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(score, 0, kScoreLimit));
}
