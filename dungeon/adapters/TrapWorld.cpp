#include "dungeon/adapters/TrapWorld.h"

#include <cstring>

#include "action/Action.h"
#include "action/item/DropItemAction.h"
#include "action/item/TagSheets.h"
#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "app/GameManager.h"
#include "dungeon/ActionManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonResources.h"
#include "dungeon/population/FloorPopulation.h"
#include "map/GameObjManager.h"
#include "media/AudioSystem.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"

namespace {

// The effect table's row of the sprite name; −1 for a name it does not hold.
int EffectTypeNamed(std::string_view sprite) {
    for (int type = 0; type < eEffectType::MaxEffect; ++type) {
        if (sprite == eEffectType::kNames[type]) {
            return type;
        }
    }
    return -1;
}

constexpr float kMusicFade = 0;

}  // namespace

bool VisitTrapWorld::IsNormalFloor() const {
    return dungeon_.GetResources()->GetPackage().GetFloorDesc().floorType == eFloorType::Normal;
}

void VisitTrapWorld::Push(CAction* action) {
    dungeon_.GetActions().Push(action);
}

void VisitTrapWorld::PushParallel(CAction* action) {
    dungeon_.GetActions().PushParallel(action);
}

IGameObj* VisitTrapWorld::CreateEffect(std::string_view sprite, const TrapSpritePlace& place) {
    CGameObjManager* objects = dungeon_.GetObjects();
    const int type = EffectTypeNamed(sprite);
    IGameObj* effect = objects != nullptr && type >= 0 ? objects->CreateEffect(type) : nullptr;
    if (effect != nullptr) {
        effect->SetScale(place.scale, place.scale);
        effect->SetPixelPosition(place.x, place.y);
        effect->SetPriority(static_cast<eGameObjPriority>(place.priority));
    }
    return effect;
}

CDungeonCamera* VisitTrapWorld::Camera() {
    return &dungeon_.GetCamera();
}

void VisitTrapWorld::RequestNextFloor() {
    dungeon_.RequestGameFlags(eGameFlags::NextFloor);
}

void VisitTrapWorld::DropItem(CActor& actor, IItemImpl& item) {
    Push(new CDropItemAction(actor.GetCellPosition(), &item, 0));
}

const std::vector<EnemyRow>* VisitTrapWorld::FloorEnemies() const {
    return &dungeon_.GetResources()->GetPackage().GetFloorDesc().enemies;
}

int VisitTrapWorld::MaxEnemyCount() const {
    return dungeon_.GetResources()->GetPackage().GetFloorDesc().maxEnemyCount;
}

int VisitTrapWorld::EradicatedType() const {
    return dungeon_.GetRecord().eradicated_type;
}

CActor* VisitTrapWorld::SpawnEnemy(int type, int rank, int level, TaPoint cell) {
    return population_ != nullptr ? AsActor(population_->SpawnEnemy(type, rank, level, cell)) : nullptr;
}

void VisitTrapWorld::AddEnemyRow(int percent, int type, int level) {
    dungeon_.GetResources()->GetPackage().AddEnemyRow(percent, type, level);
}

void VisitTrapWorld::StopMusic() {
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->StopBgm(kMusicFade);
    }
}

void VisitTrapWorld::PlayFloorMusic(int id) {
    if (AudioSystem* audio = game_.GetAudio()) {
        audio->PlayBgm(id);
    }
}

int VisitTrapWorld::FloorNumber() const {
    return dungeon_.GetRecord().floor_index + 1;
}

bool VisitTrapWorld::CollectsPartners() const {
    const RouteDesc* route = dungeon_.GetRouteDesc();
    return route != nullptr && route->collectPartner;
}

bool VisitTrapWorld::HasRecordedActor(int type) const {
    return game_.GetProgress().FindActorEntry(static_cast<std::int16_t>(type)) != nullptr;
}

void VisitTrapWorld::SpawnPartnerCandidate(int type) {
    if (population_ != nullptr) {
        population_->SpawnPartnerNpc(type, {-1, -1});
    }
}

int VisitTrapWorld::UseTagCharges(IItemImpl& tag, int charges) {
    return UseTagSheets(tag, charges);
}

void VisitTrapWorld::ReleaseKeeper(CActor& actor) {
    if (population_ != nullptr) {
        population_->GetShop().RemoveKeeper(actor);
    }
}
