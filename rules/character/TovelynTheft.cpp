/*
 * Takes one item from a theft's victim and sends the thief off with it. TakeFrom picks the source
 * by the victim's category and returns an item or null; WarpAway accepts null, so the result can
 * be passed straight on. The warp is queued before the parallel drop, and both use the same room
 * cell when one was found.
 */
#include "rules/character/TovelynTheft.h"

#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/status/ActorStatus.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/place/WarpAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/items/ItemLoss.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"

namespace tovelyn_theft {

namespace {

constexpr float kDropDelay = 0.2f;

std::uint32_t Draw() {
    return GetActorWorld().GetRandom().Next();
}

IItemImpl* TakeFromBag(CActor& player) {
    if (player.HasOrb(SlotShield, eOrbType::GuardSteal)) {
        return nullptr;
    }
    const std::vector<IItemImpl*> loose = LooseBagItems(player);
    if (loose.empty()) {
        return nullptr;
    }
    // An empty bag has already returned, since a remainder by zero is undefined. With 3 loose
    // items, a draw of 7 removes index 1.
    return player.Inventory().Remove(loose[Draw() % loose.size()]);
}

IItemImpl* TakeSeal(CActor& partner) {
    if (partner.HasOrb(SlotAmulet, eOrbType::GuardSkillSteal)) {
        return nullptr;
    }
    return TakeSealAsOrb(partner);
}

}  // namespace

IItemImpl* TakeFrom(CActor& victim) {
    switch (victim.GetStatus().category) {
        case eActorCategory::Player:
            return TakeFromBag(victim);
        case eActorCategory::Friend:
            return TakeSeal(victim);
        default:
            // The flag is tested but not set here; while it is set, RollDrop is not called.
            return (victim.GetStatus().stateFlags & ActorStartledDrop) != 0 ? nullptr : victim.RollDrop();
    }
}

void WarpAway(CActor& thief, IItemImpl* loot) {
    CDungeonMap* map = GetActorWorld().GetMap();
    // Read only when found is true, so the -1, -1 never reaches an action.
    TaPoint landing{-1, -1};
    const bool found = map != nullptr && map->PickRandomRoomPlace(landing, &thief, RPWithoutTreasure);
    QueueBehaviorAction(found ? new CWarpAction(&thief, landing) : new CWarpAction(&thief));
    if (loot == nullptr) {
        return;
    }
    // Without a room cell she lands somewhere at random; the loot falls where she then stands.
    const TaPoint at = found ? landing : thief.GetCellPosition();
    PushItemActionParallel(new CDropItemAction(at, loot, kDropDelay));
}

}  // namespace tovelyn_theft
