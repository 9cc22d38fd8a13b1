/*
 * Supplies the trap services that work without a dungeon run, and the switch between them and an
 * installed set.
 */
#include "rules/items/trap/TrapWorld.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "item/model/Wallet.h"
#include "map/DungeonMap.h"
#include "rules/action/Action.h"
#include "rules/action/item/TagSheets.h"
#include "rules/items/drug/LevelChange.h"
#include "script/enums/MapEnums.h"

namespace {

ITrapWorld fallback;
ITrapWorld* installed = nullptr;

}  // namespace

bool ITrapWorld::IsFixedMap() const {
    const CDungeonMap* map = GetActorWorld().GetMap();
    return map != nullptr && map->GetMapType() == eMapType::FixedMap;
}

bool ITrapWorld::IsNormalFloor() const {
    return !GetActorWorld().IsBossFloor();
}

void ITrapWorld::Warp(CActor& actor, TaPoint cell) {
    if (CDungeonMap* map = GetActorWorld().GetMap()) {
        map->PlaceObject(cell.x, cell.y, actor);
    }
}

// The leading :: reaches the free function; without it the name would find this method again and
// recurse without end.
void ITrapWorld::PushLevelChange(CActor& actor, int amount) {
    ::PushLevelChange(actor, amount);
}

void ITrapWorld::RaiseLevel(CActor* actor) {
    if (actor != nullptr) {
        ::RaiseLevel(*actor);
    }
}

// The flags are read before the bit is raised, so the first call for a bit returns true and a
// repeat returns false.
bool ITrapWorld::TakeFloorStateBit(int bit) {
    IActorWorld& world = GetActorWorld();
    const bool clear = (world.GetFloorFlags() & bit) == 0;
    world.RaiseFloorFlags(bit);
    return clear;
}

void ITrapWorld::EarnMoney(int amount) {
    ::EarnMoney(amount);
}

int ITrapWorld::UseTagCharges(IItemImpl& tag, int charges) {
    return UseTagSheets(tag, charges);
}

// Ownership came with the pointer, so the dropped action is deleted here and the caller must not
// use it afterwards.
void ITrapWorld::Push(CAction* action) {
    delete action;
}

void ITrapWorld::PushParallel(CAction* action) {
    delete action;
}

ITrapWorld& GetTrapWorld() {
    return installed != nullptr ? *installed : fallback;
}

// The pointer is only borrowed: pass null before destroying the installed object.
void SetTrapWorld(ITrapWorld* world) {
    installed = world;
}
