#pragma once
// The route-selection event of the base: it opens the route menu, unless the shop's bill is unpaid,
// when a notice refuses to let the player leave.

#include "rules/event/EventImpl.h"

class RouteSelectEvent final : public IEventImpl {
public:
    RouteSelectEvent(IEventHost& host, IGameObj* object, const EventRecord& record, int argument)
        : IEventImpl(host, object, record), argument_(argument) {}

    bool Begin() override { return true; }
    void Start() override;
    // The route menu closed, or the notice acknowledged (and closed).
    bool IsFinished(float dt) override;

private:
    int argument_;
    bool refused_ = false;
};
