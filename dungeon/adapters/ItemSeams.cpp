/*
 * Installs callbacks that join the item actions and the fire to the visit's action queue, floor
 * alterations and event host, and serves as the installed tag charges itself. The constructor puts
 * all three in place and the destructor takes them out again.
 */
#include "dungeon/adapters/ItemSeams.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "dungeon/population/FloorAlterations.h"
#include "rules/action/ActionManager.h"
#include "rules/action/EventAction.h"
#include "rules/action/fire/FireServices.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/TagSheets.h"
#include "rules/event/EventImpl.h"
#include "rules/items/tag/TagImpl.h"

namespace {

CTagImpl* AsTag(IItemImpl& item) {
    return dynamic_cast<CTagImpl*>(&item);
}

}  // namespace

VisitItemSeams::VisitItemSeams(CActionManager& actions, CFloorAlterations& alterations, IEventHost* events) {
    ItemActionServices services;
    services.pushParallel = [&actions](CAction* action) { return actions.PushParallel(action); };
    services.isHeavy = [] { return (GetActorWorld().GetFloorFlags() & IActorWorld::kHeavyGravity) != 0; };
    services.pushObjectEvent = [&actions, events](CActor& actor, const EventRecord& record) {
        std::unique_ptr<IEventImpl> event = events != nullptr ? events->MakeEvent(record, &actor) : nullptr;
        // Without a host, or when the host makes no event for the record, this answers false and
        // pushes nothing.
        return event != nullptr && actions.Push(new CEventAction(&actor, std::move(event), nullptr));
    };
    itemActions_ = std::make_unique<ScopedItemActionServices>(std::move(services));
    FireServices& fire = GetFireServices();
    fire.useTagCharges = UseTagSheets;
    fire.breakWalls = [&alterations](CDungeonMap&, TaPoint cell, int radius) {
        alterations.BreakWalls(cell, radius);
    };
    InstallTagCharges(this);
}

VisitItemSeams::~VisitItemSeams() {
    // The item action services go last, since members are destroyed after this body has run.
    InstallTagCharges(nullptr);
    GetFireServices() = FireServices();
}

void VisitItemSeams::SetCharges(IItemImpl& item, int charges) {
    if (CTagImpl* tag = AsTag(item)) {
        // Taking off the maximum first makes this set the count, not raise it: 2 charges set to 3
        // end as 3, not 5.
        tag->UseCharges(CTagImpl::kMaxCharges);
        tag->AddCharges(charges);
    }
}
