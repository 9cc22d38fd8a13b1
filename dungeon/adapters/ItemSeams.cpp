#include "dungeon/adapters/ItemSeams.h"

#include "action/fire/FireServices.h"
#include "action/item/ItemActionServices.h"
#include "actor/ActorWorld.h"
#include "dungeon/ActionManager.h"
#include "dungeon/population/FloorAlterations.h"
#include "item/kinds/tag/TagImpl.h"

namespace {

CTagImpl* AsTag(IItemImpl& item) {
    return dynamic_cast<CTagImpl*>(&item);
}

}  // namespace

VisitItemSeams::VisitItemSeams(CActionManager& actions, CFloorAlterations& alterations) {
    ItemActionServices services;
    services.pushParallel = [&actions](CAction* action) { return actions.PushParallel(action); };
    services.isHeavy = [] { return (GetActorWorld().GetFloorFlags() & IActorWorld::kHeavyGravity) != 0; };
    itemActions_ = std::make_unique<ScopedItemActionServices>(std::move(services));
    FireServices& fire = GetFireServices();
    fire.useTagCharges = [](IItemImpl& item, int n) {
        CTagImpl* tag = AsTag(item);
        return tag != nullptr ? tag->UseCharges(n) : -1;
    };
    fire.breakWalls = [&alterations](CDungeonMap&, TaPoint cell, int radius) {
        alterations.BreakWalls(cell, radius);
    };
    InstallTagCharges(this);
}

VisitItemSeams::~VisitItemSeams() {
    InstallTagCharges(nullptr);
    GetFireServices() = FireServices();
}

void VisitItemSeams::SetCharges(IItemImpl& item, int charges) {
    if (CTagImpl* tag = AsTag(item)) {
        tag->UseCharges(CTagImpl::kMaxCharges);
        tag->AddCharges(charges);
    }
}
