#pragma once
// What the route ranking reads of the visit: the route's description from the visit's route table
// with its cleared flag from the progress record, and its ten best results from the game's rankings.

#include "ui/flow/RankingRun.h"

class CDungeon;
class IGameServices;

class VisitRankingRun final : public IRankingRun {
public:
    VisitRankingRun(IGameServices& game, const CDungeon& dungeon) : game_(game), dungeon_(dungeon) {}

    RankingView GetRanking(int dungeon) const override;

private:
    IGameServices& game_;
    const CDungeon& dungeon_;
};
