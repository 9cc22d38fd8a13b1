#include "dungeon/route/ResultRecord.h"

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
    for (const Rule& rule : kRules) {
        if ((gameFlags & rule.flag) != 0) {
            return rule.outcome;
        }
    }
    return -1;
}

void ResultRecord::Fill(std::uint32_t gameFlags, int routeNumber, IRouteResultSink& sink) {
    outcome = RunOutcome(gameFlags);
    route = routeNumber;
    sink.InsertResult(*this);
}
