/*
 * Reduces a run's ending flags to one outcome number and fills the result record from the run's
 * final state. Build starts from a blank record, then derives the partner counts, the score and
 * the message, each of which depends on the outcome or on values already limited.
 */
#include "dungeon/route/ResultRecord.h"

#include <algorithm>

#include "script/enums/DungeonEnums.h"

int RunOutcome(std::uint32_t gameFlags) {
    struct Rule {
        std::uint32_t flag;
        int outcome;
    };
    static constexpr Rule kRules[] = {{eGameFlags::GameClear, 1},
                                      {eGameFlags::GameOver, 0},
                                      {eGameFlags::GiveUp, 2},
                                      {eGameFlags::Return, 3}};
    // The first match wins: with both GameClear and GameOver set the outcome is 1.
    for (const Rule& rule : kRules) {
        if ((gameFlags & rule.flag) != 0) {
            return rule.outcome;
        }
    }
    return -1;
}

void ResultRecord::Build(int runOutcome, const RunEnd& run) {
    *this = ResultRecord{};
    route = static_cast<std::int16_t>(run.routeIndex);
    floors = static_cast<std::int16_t>(run.score.floors);
    // The largest count stays as it is, since adding 1 would wrap it to 0.
    turns = run.score.turns == UINT32_MAX ? UINT32_MAX : run.score.turns + 1;
    playTime = run.score.playSeconds;
    money = run.score.money;
    outcome = runOutcome;
    solo = run.skinDive ? 1 : 0;
    constant = kBuiltMark;
    loads = run.loads;
    player = run.player;
    const std::size_t partnerCount = std::min(run.partners.size(), kMaxPartners);
    partners.assign(run.partners.begin(), run.partners.begin() + static_cast<std::ptrdiff_t>(partnerCount));
    // With 40 joined and 50 summaries, 32 are kept and 32 counted; a negative count becomes 0.
    partnersJoined = static_cast<std::uint8_t>(
        std::min<std::size_t>(static_cast<std::size_t>(std::max(run.score.partnersJoined, 0)),
                              std::min<std::size_t>(partnerCount, 255)));
    RunScoreInput scored = run.score;
    scored.resultKind = runOutcome;
    // The score is worked out from the raised turn count, the same one the record shows.
    scored.turns = turns;
    score = static_cast<std::uint32_t>(ComputeRunScore(scored));
    message = BuildResultMessage(runOutcome, run);
}
