#pragma once
// The record of an ended run: what the result screen shows of it, built from the run's state at its
// end. The route rankings keep the best ten of each route.

#include <cstdint>
#include <string>
#include <vector>

#include "dungeon/route/RunScore.h"
#include "ui/flow/ResultSummary.h"

// The outcome of a run by its floor-ending requests, tested in this order: GameClear 1, GameOver 0,
// GiveUp 2, Return 3, otherwise −1.
int RunOutcome(std::uint32_t gameFlags);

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

struct ResultRecord : ResultSummary {
    static constexpr std::uint32_t kBuiltMark = 0x20000;
    static constexpr std::size_t kMessageBytes = 255;  // of the message, and the terminating zero
    static constexpr std::size_t kMaxPartners = 32;

    // From the run's end: the counts, the score and the message; turns are the run's + 1, at most 32
    // party summaries and no more joined partners than summaries.
    void Build(int outcome, const RunEnd& run);
};

// The result screen's message of a run that ended with the outcome, cut to kMessageBytes on a whole
// character.
std::string BuildResultMessage(int outcome, const RunEnd& run);
