// The challenge screen's best time and score over a route's ranking: the time only of a run that
// cleared the route, the score of any run.
#include "ui/flow/RouteBest.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Text.h"
#include "support/Utf8.h"

namespace {

ResultSummary Result(int outcome, std::uint64_t seconds, std::uint32_t score) {
    ResultSummary result;
    result.outcome = outcome;
    result.playTime = seconds;
    result.score = score;
    return result;
}

TEST(RouteBestTest, TheFastestClearAndTheHighestScoreOfAnyRunOrNothing) {
    constexpr int kDefeated = 0, kCleared = 1, kGaveUp = 2;
    struct Case {
        std::vector<ResultSummary> results;
        std::u8string_view time;
        std::u8string_view score;
    };
    const Case cases[] = {
        {{}, u8"", u8""},
        {{Result(kGaveUp, 10, 900), Result(kDefeated, 20, 50)}, u8"", u8"900点"},  // no clear: no time
        {{Result(kCleared, 7200, 400), Result(kCleared, 3725, 300), Result(kGaveUp, 5, 100)},
         u8"1時間 2分 5秒",
         u8"400点"},
    };
    for (const Case& c : cases) {
        RankingView view;
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            view.places[i] = &c.results[i];
        }
        const RouteBest best = FindRouteBest(view);
        EXPECT_EQ(platform::SjisToUtf8(best.time), Utf8(c.time));
        EXPECT_EQ(platform::SjisToUtf8(best.score), Utf8(c.score));
    }
}

}  // namespace
