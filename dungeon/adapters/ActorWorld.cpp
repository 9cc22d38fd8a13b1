/*
 * Answers an actor's questions about the floor and passes its requests on to the map, objects,
 * shop, log and sound. Cell questions go through CellAt, which gives null both without a map and
 * off its edge, so their callers need one check for both. Map, object manager, menus and shop are
 * fetched or tested on use and have a neutral answer when absent. The floor description and drop
 * tables are different: they are read straight from the visit's resources, which must exist by
 * then.
 */
#include "dungeon/adapters/ActorWorld.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorSides.h"
#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"
#include "dungeon/population/Shop.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "landform/LandformObjects.h"
#include "map/Cell.h"
#include "media/AudioSystem.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

const CCell* VisitActorWorld::CellAt(TaPoint cell) const {
    const CDungeonMap* map = dungeon_.GetMap();
    return map != nullptr ? map->GetCell(cell.x, cell.y) : nullptr;
}

int VisitActorWorld::LandformKindAt(TaPoint cell) const {
    const CCell* found = CellAt(cell);
    const CLandform* landform =
        found != nullptr ? AsLandform(found->GetOccupant(eGameObjType::Landform)) : nullptr;
    // -1 stands for no landform, so it must not be used as a real kind.
    return landform != nullptr ? landform->GetKind() : -1;
}

CActor* VisitActorWorld::ActorAt(TaPoint cell) const {
    const CCell* found = CellAt(cell);
    // The cast is unchecked and relies on the Actor slot holding nothing but CActor objects.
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
    // Stairs are kept as an item whose content has the Stair category, so they are found in the
    // cell's item slot and not among the landforms.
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
    // Nearness is judged from the player's cell, whichever actor is asking; without a map or a
    // player nothing is in sight.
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

int VisitActorWorld::GetMoney() const {
    // Money is unsigned 32-bit and the result a signed int, so larger sums are capped: 3000000000
    // is reported as 2147483647 instead of turning negative.
    return static_cast<int>(std::min<std::uint32_t>(game_.GetProgress().head.money, 0x7FFFFFFF));
}

void VisitActorWorld::SpendMoney(int amount) {
    std::uint32_t& money = game_.GetProgress().head.money;
    // Takes at most what is there, since the unsigned sum would otherwise wrap: spending 250 out
    // of 100 leaves 0. A negative amount changes nothing, so this cannot be used to give money.
    money = amount >= 0 ? money - std::min(money, static_cast<std::uint32_t>(amount)) : money;
}

std::string VisitActorWorld::GetDisguiseName() const {
    const CGameObjManager* objects = dungeon_.GetObjects();
    return objects != nullptr ? objects->GetMimicName() : std::string{};
}

int VisitActorWorld::GetDisguiseImage() const {
    const CGameObjManager* objects = dungeon_.GetObjects();
    return objects != nullptr ? objects->GetMimicSprite() : 0;
}

int VisitActorWorld::GetFloorFlags() const {
    return dungeon_.GetRecord().floor_flags;
}

void VisitActorWorld::RaiseFloorFlags(int bits) {
    std::uint16_t& flags = dungeon_.GetRecord().floor_flags;
    // Bits are only added, never cleared: 0x0001 raised by 0x0004 gives 0x0005. The record keeps
    // 16 bits, so higher ones are dropped.
    flags = static_cast<std::uint16_t>(flags | (bits & 0xFFFF));
}

bool VisitActorWorld::IsBossFloor() const {
    const CDungeonMap* map = dungeon_.GetMap();
    return map != nullptr && map->GetFloorType() == eFloorType::Boss;
}

bool VisitActorWorld::IsStrongholdFloor() const {
    const CDungeonMap* map = dungeon_.GetMap();
    return map != nullptr && map->GetFloorType() == eFloorType::Stronghold;
}

std::vector<CActor*> VisitActorWorld::GetActors() const {
    // The caller gets a list of its own and may place or remove actors while walking it; the
    // pointers are still those of the object manager's actors.
    std::vector<CActor*> actors;
    if (const CGameObjManager* objects = dungeon_.GetObjects()) {
        for (IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
            actors.push_back(static_cast<CActor*>(object));
        }
    }
    return actors;
}

bool VisitActorWorld::AnyActor(const std::function<bool(const CActor&)>& test) const {
    const CGameObjManager* objects = dungeon_.GetObjects();
    if (objects == nullptr) {
        return false;
    }
    const GameObjList& actors = objects->GetObjects(eGameObjType::Actor);
    // Stops at the first actor that passes, so the test should not count on seeing them all.
    return std::any_of(actors.begin(), actors.end(),
                       [&](const IGameObj* object) { return test(*static_cast<const CActor*>(object)); });
}

bool VisitActorWorld::AnyPlayerSideActor(const std::function<bool(const CActor&)>& test) const {
    const CGameObjManager* objects = dungeon_.GetObjects();
    if (objects == nullptr) {
        return false;
    }
    const std::vector<CActor*>& side = ActorSides::Of(objects->GetObjects(eGameObjType::Actor)).playerSide;
    return std::any_of(side.begin(), side.end(), [&](const CActor* actor) { return test(*actor); });
}

int VisitActorWorld::PlayVoice(int id) {
    AudioSystem* audio = game_.GetAudio();
    // -1 tells the caller that no voice was started because there is no audio.
    return audio != nullptr ? audio->PlayVoice(id) : -1;
}

const ItemRowRefs* VisitActorWorld::GetFloorDropTable(int group) const {
    // An out-of-range group gives null rather than an index past the package's tables.
    if (group < 0 || group >= kSpawnGroupCount) {
        return nullptr;
    }
    return &dungeon_.GetResources()->GetPackage().GetFloorDropTable(group);
}

DropContext VisitActorWorld::GetDropContext() {
    DungeonPackage& package = dungeon_.GetResources()->GetPackage();
    DropContext context;
    // The record counts floors from 0 while the drop rules take a number from 1, so index 4
    // becomes floor 5.
    context.floorNumber = dungeon_.GetRecord().floor_index + 1;
    context.random = &GetRandom();
    // Captures the package by reference, so the context must be used while the visit's resources
    // are still loaded and not be stored beyond them.
    context.isItemUnavailable = [&package](int category, int kind) {
        return package.IsItemUnavailable(category, kind);
    };
    return context;
}

void VisitActorWorld::DropItem(IItemImpl& item, TaPoint cell) {
    CDungeonMap* map = dungeon_.GetMap();
    TaPoint at = cell;
    // The search writes the accepted cell into at, which may differ from the one asked for. With
    // no map or no accepting cell the base class disposes of the item, so the caller must not
    // touch it afterwards.
    if (map == nullptr || !map->FindItemDropCell(at, &item, cell)) {
        IActorWorld::DropItem(item, cell);
        return;
    }
    map->PlaceItem(at, &item, 0);
}

bool VisitActorWorld::FindFreeLandform(int kind, TaPoint& cell) const {
    const CGameObjManager* objects = dungeon_.GetObjects();
    if (objects == nullptr) {
        return false;
    }
    for (IGameObj* object : objects->GetObjects(eGameObjType::Landform)) {
        const CLandform* landform = AsLandform(object);
        // The map check is needed besides the actor check, because ActorAt also gives null for a
        // cell off the map. The first match in list order wins, and the caller's cell is left
        // untouched when there is none.
        if (landform != nullptr && landform->GetKind() == kind &&
            ActorAt(landform->GetCellPosition()) == nullptr && IsOnMap(landform->GetCellPosition())) {
            cell = landform->GetCellPosition();
            return true;
        }
    }
    return false;
}

void VisitActorWorld::RemoveLandformAt(TaPoint cell) {
    const CCell* found = CellAt(cell);
    if (IGameObj* landform = found != nullptr ? found->GetOccupant(eGameObjType::Landform) : nullptr) {
        // A landform found here came from a cell of the map, so the map is known to exist.
        dungeon_.GetMap()->DestroyLandformObject(*landform);
    }
}

void VisitActorWorld::PlaceActor(CActor& actor, TaPoint cell) {
    // Only a cell on the map can take the actor into its occupant slot; any other case is left to
    // the base class.
    if (CDungeonMap* map = dungeon_.GetMap(); map != nullptr && CellAt(cell) != nullptr) {
        map->PlaceObject(cell.x, cell.y, actor);
        return;
    }
    IActorWorld::PlaceActor(actor, cell);
}

int VisitActorWorld::GetUnpaidTotal() const {
    // Before AttachShop, or on a floor without a shop, nothing is owed.
    return shop_ != nullptr ? shop_->GetUnpaidTotal() : 0;
}

void VisitActorWorld::ReleaseGuard(CActor& guard) {
    if (shop_ != nullptr) {
        shop_->RemoveKeeper(guard);
    }
}

void VisitActorWorld::ShowPartnerFace(CActor& partner, float seconds, int lost) {
    if (DungeonMenus* menus = dungeon_.GetMenus()) {
        FacecutStrip& faces = menus->GetFaceStrip();
        // The strip is keyed by the partner's type, so the face and the damage must be given the
        // same one to land on the same portrait.
        faces.ShowFace(partner.GetStatus().type, seconds);
        faces.AddRecentDamage(partner.GetStatus().type, lost);
    }
}
