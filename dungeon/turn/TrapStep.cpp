/*
 * Finds the trap under an actor by going from its position to the cell, the item there and that
 * item's content, with null at any stage giving null.
 */
#include "dungeon/turn/TrapStep.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "script/enums/ItemEnums.h"

CItem* TrapUnder(const CActor& actor) {
    CDungeonMap* map = GetActorWorld().GetMap();
    const TaPoint at = actor.GetCellPosition();
    const CCell* cell = map != nullptr ? map->GetCell(at.x, at.y) : nullptr;
    // An empty cell gives null through the cast too.
    auto* item = cell != nullptr ? dynamic_cast<CItem*>(cell->GetOccupant(eGameObjType::Item)) : nullptr;
    const IItemImpl* content = item != nullptr ? item->Content() : nullptr;
    return content != nullptr && content->Category() == eItemCategory::Trap ? item : nullptr;
}
