#pragma once
// The best of a route's results as the challenge screen shows them: the shortest time of a run that
// cleared it and the highest score of any run; an empty text where there is none.

#include <string>

#include "ui/flow/RankingRun.h"

struct RouteBest {
    std::string time;
    std::string score;
};

RouteBest FindRouteBest(const RankingView& ranking);
