/*
 * One pass over a ranking's places picks the fastest cleared result and the highest score, and
 * each one found becomes a text.
 */
#include "ui/flow/RouteBest.h"

#include <cstdio>

#include "ui/flow/CrossMenu.h"

namespace {

constexpr int kCleared = 1;

}  // namespace

RouteBest FindRouteBest(const RankingView& ranking) {
    RouteBest best;
    const ResultSummary* fastest = nullptr;
    const ResultSummary* highest = nullptr;
    for (const ResultSummary* result : ranking.places) {
        if (result == nullptr) {
            continue;
        }
        // The strict comparison here and below keeps the earlier place on a tie, and the null test
        // lets a first score of 0 count.
        if (highest == nullptr || result->score > highest->score) {
            highest = result;
        }
        if (result->outcome == kCleared && (fastest == nullptr || result->playTime < fastest->playTime)) {
            fastest = result;
        }
    }
    if (fastest != nullptr) {
        best.time = FormatPlayTime(fastest->playTime);
    }
    if (highest != nullptr) {
        char score[32];
        std::snprintf(score, sizeof score, "%lu点", static_cast<unsigned long>(highest->score));
        best.score = score;
    }
    return best;
}
