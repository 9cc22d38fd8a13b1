#pragma once
// The record of a run's end: the route, the outcome read from the game flags and the cause of the
// end, which the code that ends the run fills in. The route-record entry itself is built and ranked
// by the route records of the progress save, through the builder given to Fill.

#include <cstdint>
#include <string>

// The outcome of a run by its floor-ending requests, tested in this order: GameClear 1, GameOver 0,
// GiveUp 2, Return 3, otherwise −1.
int RunOutcome(std::uint32_t gameFlags);

struct ResultRecord;

// What Fill needs of the route records: the entry built from the run and inserted into the route's
// top ten.
class IRouteResultSink {
public:
    virtual ~IRouteResultSink() = default;
    // Builds the route-record entry from the run and the record and ranks it.
    virtual void InsertResult(const ResultRecord& record) = 0;
};

struct ResultRecord {
    int route = -1;  // route-record number, −1 for none
    int outcome = -1;
    std::int32_t causeKind = 0;
    std::int32_t causeValue = 0;
    std::string cause;

    // An empty record: no route, counters 0, no cause.
    void Init() { *this = ResultRecord{}; }
    // At the start of the leave phase: the outcome and route set, the entry handed to the sink.
    void Fill(std::uint32_t gameFlags, int routeNumber, IRouteResultSink& sink);
};
