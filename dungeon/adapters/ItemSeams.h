#pragma once
// The item actions' and the fire's services over the visit, installed for the adapter's lifetime:
// the actions an item action starts beside the running one (the drops of used-up, thrown and
// scattered items), the event action of an actor's use or equip event (set by the floor's scripts),
// a paper tag's sheets that fire burns and that a floor script sets, and the walls a blast breaks
// on an ordinary floor.
//
// Game thread only.

#include <memory>

#include "dungeon/script/objects/ItemSupply.h"

class CActionManager;
class CFloorAlterations;
class IEventHost;
class ScopedItemActionServices;

class VisitItemSeams final : public ITagCharges {
public:
    // The queue, the alterations and the event host outlive this (no host: no object events fire).
    VisitItemSeams(CActionManager& actions, CFloorAlterations& alterations, IEventHost* events);
    VisitItemSeams(const VisitItemSeams&) = delete;
    VisitItemSeams& operator=(const VisitItemSeams&) = delete;
    // The plain services put back.
    ~VisitItemSeams() override;

    // Nothing for an item that is no paper tag.
    void SetCharges(IItemImpl& tag, int charges) override;

private:
    std::unique_ptr<ScopedItemActionServices> itemActions_;
};
