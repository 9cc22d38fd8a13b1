#pragma once
// What the route screens reach of a visit: the run's route table as route records, the progress
// record, the actors' names, the status panel and the departure for a route's dungeon.
//
// Game thread only.

#include "ui/flow/RouteBook.h"

class CDungeon;
class HeadupDisplay;
class IGameServices;

class RouteBookRun final : public IRouteBook {
public:
    // All three outlive this.
    RouteBookRun(IGameServices& game, CDungeon& dungeon, HeadupDisplay& statusPanel)
        : game_(game), dungeon_(dungeon), statusPanel_(statusPanel) {}

    std::optional<RouteInfo> FindRoute(int index) const override;
    int GetBeginId() const override;
    int GetRouteEnd() const override;
    GameData& GetProgress() override;
    std::string_view GetActorName(int type) const override;
    void SetStatusPanelHidden(bool hidden) override;
    void SetOut(int index) override;

private:
    IGameServices& game_;
    CDungeon& dungeon_;
    HeadupDisplay& statusPanel_;
};
