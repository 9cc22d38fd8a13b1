/*
 * Carries out what spell cards ask of the floor. Room changes go to the floor population and its
 * alterations, which arrive through Attach; until then those requests do nothing and the shop
 * questions answer no. Actions and the floor change are queued or flagged on the visit rather than
 * carried out here, and the rest reads or writes the run record and the package.
 */
#include "dungeon/adapters/CardWorld.h"

#include "actor/Actor.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonResources.h"
#include "dungeon/GameServices.h"
#include "dungeon/population/FloorAlterations.h"
#include "dungeon/population/FloorPopulation.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "media/AudioSystem.h"
#include "rules/action/ActionManager.h"
#include "rules/action/place/WarpAction.h"
#include "rules/character/Guard.h"
#include "script/enums/DungeonEnums.h"

namespace {

constexpr std::uint8_t kNoMonsterHouse = 0xFF;

}  // namespace

void VisitCardWorld::Attach(CFloorPopulation* population, CFloorAlterations* alterations) {
    population_ = population;
    alterations_ = alterations;
}

void VisitCardWorld::MergeIntoOneRoom() {
    if (alterations_ != nullptr) {
        alterations_->MergeIntoOneRoom();
    }
}

IItemImpl* VisitCardWorld::MakeFloorTrap() {
    const DungeonPackage& package = dungeon_.GetResources()->GetPackage();
    // The draw is weighted and uses the game's own generator, so it advances the random sequence
    // shared with the rest of the game.
    const ItemSpawnRow* row = PickWeighted(package.GetFloorDropTable(SpawnTraps), game_.GetRandom());
    CDungeonItemManager* items = GetDungeonItemManager();
    // Null when the list yields no row or there is no item manager; the caller has to be ready for
    // no trap.
    return row != nullptr && items != nullptr ? items->CreateItemFromRecord(*row) : nullptr;
}

void VisitCardWorld::StopVoice(int id) {
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->StopSound(AudioSystem::kVoices, id);
    }
}

void VisitCardWorld::Push(CAction* action) {
    dungeon_.GetActions().Push(action);
}

void VisitCardWorld::RequestNextFloor() {
    dungeon_.RequestGameFlags(eGameFlags::NextFloor);
}

void VisitCardWorld::SetEradicatedType(int type) {
    // The record holds 16 bits, so the type has to fit a signed 16-bit value to be read back
    // unchanged.
    dungeon_.GetRecord().eradicated_type = static_cast<std::int16_t>(type);
}

void VisitCardWorld::ReleaseGuard(CActor& guard) {
    if (population_ != nullptr) {
        population_->GetShop().RemoveKeeper(guard);
    }
}

void VisitCardWorld::PushWarp(CActor& actor, const TaPoint* cell) {
    // A null cell means no chosen destination, which selects the constructor that takes the actor
    // alone. A given cell is dereferenced now, not when the action runs.
    Push(cell != nullptr ? new CWarpAction(&actor, *cell) : new CWarpAction(&actor));
}

bool VisitCardWorld::CanMakeMonsterHouse() const {
    return dungeon_.GetResources()->GetPackage().CanHaveMonsterHouse();
}

int VisitCardWorld::MonsterHouseMarker() const {
    const std::uint8_t row = dungeon_.GetRecord().monster_house_row;
    // 0xFF in the record means no monster house and becomes -1; any other row, 0 included, is
    // passed on as it is.
    return row == kNoMonsterHouse ? -1 : row;
}

void VisitCardWorld::MakeMonsterHouse(int room) {
    if (population_ != nullptr) {
        population_->MakeMonsterHouse(room);
    }
}

bool VisitCardWorld::HasShop() const {
    return population_ != nullptr && population_->GetShop().HasRoom();
}

bool VisitCardWorld::CanMakeShop(int room) const {
    return population_ != nullptr && population_->CanMakeShop(room);
}

void VisitCardWorld::MakeShopRoom(int room) {
    if (population_ != nullptr) {
        population_->MakeShopRoom(room);
    }
}

bool VisitCardWorld::IsOnGuardDuty(const CActor& actor) const {
    // The leading colons reach the free function; without them the method would call itself
    // without end.
    return ::IsOnGuardDuty(actor);
}
