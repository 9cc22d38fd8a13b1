/*
 * Carries out what a trap does to the running floor and answers what it asks about it. Movement,
 * drops, throws and explosions are wrapped in actions and queued, whereas SpawnEnemy,
 * SpawnPartnerCandidate and BreakWall go straight to the attached population or alterations and do
 * nothing while these are null. Floor facts are read from the resource package, the visit's record
 * and the route at the moment of the call. Music requests are dropped when the game has no audio.
 */
#include "dungeon/adapters/TrapWorld.h"

#include <algorithm>
#include <cstring>

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonResources.h"
#include "dungeon/GameServices.h"
#include "dungeon/population/FloorAlterations.h"
#include "dungeon/population/FloorPopulation.h"
#include "item/model/ItemImpl.h"
#include "map/GameObjManager.h"
#include "media/AudioSystem.h"
#include "rules/action/Action.h"
#include "rules/action/ActionManager.h"
#include "rules/action/fire/DetonateAction.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/action/knockback/BlowOutAction.h"
#include "rules/action/place/SpawnAction.h"
#include "rules/action/place/WarpAction.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"

namespace {

// The effect table's row of the sprite name; −1 for a name it does not hold.
int EffectTypeNamed(std::string_view sprite) {
    // The names are compared exactly, one row after another, and the first match wins. Row 0 is a
    // valid effect, which is why a miss is reported as -1.
    for (int type = 0; type < eEffectType::MaxEffect; ++type) {
        if (sprite == eEffectType::kNames[type]) {
            return type;
        }
    }
    return -1;
}

constexpr float kMusicFade = 0;
// The damage kind of a trap's hit.
constexpr int kTrapHitKind = 11;
// A drug set off by a trap bursts over one cell around with the powder's own attack id.
constexpr int kDrugBlastRadius = 1;
constexpr short kPowderAttackId = 226;

}  // namespace

bool VisitTrapWorld::IsNormalFloor() const {
    // The resources are used without a null test here and in the enemy table methods below, so
    // they must be loaded before a trap asks.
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
    // An unknown sprite name stops here and never reaches the object manager as a negative type.
    // The caller then gets null, as it does without an object manager.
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

void VisitTrapWorld::BreakWall(TaPoint cell) {
    if (alterations_ != nullptr) {
        alterations_->BreakWalls(cell, 0);
    }
}

void VisitTrapWorld::RequestNextFloor() {
    dungeon_.RequestGameFlags(eGameFlags::NextFloor);
}

void VisitTrapWorld::Warp(CActor& actor, TaPoint cell) {
    Push(new CWarpAction(&actor, cell));
}

void VisitTrapWorld::BlowOut(CActor& actor, int direction, int attackId) {
    // The trap has already weighed the victim; the flight hurts at a wall and a floating victim is
    // caught by turbulent air.
    auto* blowOut = new CBlowOutAction(nullptr, &actor, direction, true);
    blowOut->hitKind = kTrapHitKind;
    blowOut->attackId = attackId;
    blowOut->wallDamage = true;
    blowOut->turbulentAir = true;
    Push(blowOut);
}

void VisitTrapWorld::DropItem(CActor& actor, IItemImpl& item) {
    Push(new CDropItemAction(actor.GetCellPosition(), &item, 0));
}

bool VisitTrapWorld::ShedDropItem(CActor& actor, int direction) {
    ActorStatus& status = actor.GetStatus();
    // An actor whose drop was already taken is not rolled again, so it can lose at most one item
    // this way. The flag is set only after a roll gave something; an empty roll leaves the actor
    // able to drop on a later call.
    IItemImpl* item = (status.stateFlags & ActorDropTaken) == 0 ? actor.RollDrop() : nullptr;
    if (item == nullptr) {
        return false;
    }
    status.stateFlags |= ActorDropTaken;
    // A heavy item falls from the actor's own cell, while any other is thrown in the given
    // direction.
    if (item->IsHeavy()) {
        DropItem(actor, *item);
    } else {
        Push(new CThrowAction(&actor, item, direction, -1, nullptr));
    }
    return true;
}

const std::vector<EnemyRow>* VisitTrapWorld::FloorEnemies() const {
    // Points into the package's floor description: it is never null, and the caller does not own
    // it.
    return &dungeon_.GetResources()->GetPackage().GetFloorDesc().enemies;
}

int VisitTrapWorld::MaxEnemyCount() const {
    return dungeon_.GetResources()->GetPackage().GetFloorDesc().maxEnemyCount;
}

int VisitTrapWorld::EradicatedType() const {
    return dungeon_.GetRecord().eradicated_type;
}

CActor* VisitTrapWorld::SpawnEnemy(int type, int rank, int level, TaPoint cell) {
    // The enemy is created during the call, so the trap can use the returned actor at once. The
    // result is null without a population.
    return population_ != nullptr ? AsActor(population_->SpawnEnemy(type, rank, level, cell)) : nullptr;
}

void VisitTrapWorld::AddEnemyRow(int percent, int type, int level) {
    dungeon_.GetResources()->GetPackage().AddEnemyRow(percent, type, level);
}

void VisitTrapWorld::SpawnEnemyAnywhere(int type, int level) {
    // Passes {-1, -1} in place of a cell and queues the spawn, so unlike SpawnEnemy there is no
    // actor to hand back yet.
    PushParallel(new CSpawnAction(type, eActorCategory::Enemy, level, {-1, -1}, false));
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

void VisitTrapWorld::PlayPulse() {
    dungeon_.GetPresentations()->GetAlarm().Play(CPandaemonium::kSummons);
}

int VisitTrapWorld::FloorNumber() const {
    // The record counts floors from 0 and players see them from 1: index 0 is floor 1.
    return dungeon_.GetRecord().floor_index + 1;
}

int VisitTrapWorld::LastFloorNumber() const {
    const RouteDesc* route = dungeon_.GetRouteDesc();
    // Never less than the current floor, so the floors left cannot come out negative. With a route
    // of 5 floors and floor index 6, FloorNumber is 7 and the answer is 7 too; without a route the
    // current floor counts as the last.
    return route != nullptr ? std::max<int>(route->currentFloorCount, FloorNumber()) : FloorNumber();
}

bool VisitTrapWorld::CollectsPartners() const {
    const RouteDesc* route = dungeon_.GetRouteDesc();
    return route != nullptr && route->collectPartner;
}

bool VisitTrapWorld::HasRecordedActor(int type) const {
    // The progress is searched by a 16-bit type, so the type has to fit that range.
    return game_.GetProgress().FindActorEntry(static_cast<std::int16_t>(type)) != nullptr;
}

void VisitTrapWorld::SpawnPartnerCandidate(int type) {
    if (population_ != nullptr) {
        population_->SpawnPartnerNpc(type, {-1, -1});
    }
}

void VisitTrapWorld::ReleaseKeeper(CActor& actor) {
    if (population_ != nullptr) {
        population_->GetShop().RemoveKeeper(actor);
    }
}

bool VisitTrapWorld::Detonate(CActor& actor, TaPoint cell, IItemImpl& drug) {
    CDungeonMap* map = dungeon_.GetMap();
    CCell* centre = map != nullptr ? map->GetCell(cell.x, cell.y) : nullptr;
    // False means that nothing was queued and the drug was not handed to an action, either because
    // there is no map or because it has no such cell.
    if (centre == nullptr) {
        return false;
    }
    Push(new CDetonateAction(&actor, centre, kDrugBlastRadius, kPowderAttackId, &drug, nullptr));
    return true;
}
