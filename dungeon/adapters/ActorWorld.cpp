#include "dungeon/adapters/ActorWorld.h"

#include "actor/Actor.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "script/enums/ItemEnums.h"

const CCell* VisitActorWorld::CellAt(TaPoint cell) const {
    const CDungeonMap* map = dungeon_.GetMap();
    return map != nullptr ? map->GetCell(cell.x, cell.y) : nullptr;
}

int VisitActorWorld::LandformKindAt(TaPoint cell) const {
    const CCell* found = CellAt(cell);
    const CLandform* landform =
        found != nullptr ? AsLandform(found->GetOccupant(eGameObjType::Landform)) : nullptr;
    return landform != nullptr ? landform->GetKind() : -1;
}

CActor* VisitActorWorld::ActorAt(TaPoint cell) const {
    const CCell* found = CellAt(cell);
    return found != nullptr ? static_cast<CActor*>(found->GetOccupant(eGameObjType::Actor)) : nullptr;
}

bool VisitActorWorld::IsOnMap(TaPoint cell) const {
    return CellAt(cell) != nullptr;
}

int VisitActorWorld::RoomIndexAt(TaPoint cell) const {
    const CCell* found = CellAt(cell);
    return found != nullptr ? found->GetRoomIndex() : -1;
}

bool VisitActorWorld::HasStairsAt(TaPoint cell) const {
    const CCell* found = CellAt(cell);
    const auto* item =
        found != nullptr ? static_cast<const CItem*>(found->GetOccupant(eGameObjType::Item)) : nullptr;
    return item != nullptr && item->Content() != nullptr &&
           item->Content()->Category() == eItemCategory::Stair;
}

CActor* VisitActorWorld::GetPlayer() const {
    const CDungeonMap* map = dungeon_.GetMap();
    return map != nullptr ? static_cast<CActor*>(map->GetPlayer()) : nullptr;
}

CDungeonMap* VisitActorWorld::GetMap() const {
    return dungeon_.GetMap();
}

bool VisitActorWorld::IsMissEnabled() const {
    return dungeon_.GetResources()->GetPackage().GetFloorDesc().miss;
}

bool VisitActorWorld::IsInSight(TaPoint cell) const {
    const CDungeonMap* map = dungeon_.GetMap();
    const CActor* player = GetPlayer();
    return map != nullptr && player != nullptr && map->IsNear(player->GetCellPosition(), cell, 1);
}

void VisitActorWorld::WriteLog(const std::string& text) {
    game_.GetMessageLog().AddMessage(text);
}

float VisitActorWorld::GetGameSpeed() const {
    return game_.GetSettings().gameSpeed;
}

Talos::Random::ITalosRandomGenerator& VisitActorWorld::GetRandom() {
    return game_.GetRandom();
}

bool VisitActorWorld::AllowsItemDrops() const {
    return dungeon_.GetResources()->GetPackage().GetFloorDesc().dropItem;
}
