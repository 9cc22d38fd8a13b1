/*
 * Makes one actor from the stored values and, when its cell is seen, reveals it by a delayed
 * command. Execute checks the ranges, Create chooses between the installed spawner and the map,
 * and Show runs at kAppearTime. The spawner is shared by all spawn actions and replaced through
 * SetEnemySpawner, where an empty function brings back creation by the map.
 */
#include "rules/action/place/SpawnAction.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "talos/System/Delegator.h"

namespace {

// The creation value the spawned actors are made with.
constexpr int kCreationValue = 1;
constexpr int kTypeCount = 93;
constexpr int kCategoryCount = 5;

EnemySpawner& InstalledSpawner() {
    // Built on first use, so it exists even if a spawner is installed while other statics are
    // still being initialised.
    static EnemySpawner spawner;
    return spawner;
}

void Show(IGameObj* object) {
    object->SetVisible(true);
}

}  // namespace

void SetEnemySpawner(EnemySpawner spawner) {
    InstalledSpawner() = std::move(spawner);
}

CSpawnAction::CSpawnAction(int type, int category, int level, TaPoint position, bool keepTactics)
    : type_(type), category_(category), level_(level), position_(position), keepTactics_(keepTactics) {}

IGameObj* CSpawnAction::Create(CDungeonMap& map) const {
    const bool hostile = category_ == eActorCategory::Enemy || category_ == eActorCategory::Boss;
    if (hostile && InstalledSpawner()) {
        // The spawner takes the type first, the map's CreateActor the creation value first.
        return InstalledSpawner()(type_, kCreationValue, level_, position_);
    }
    return map.CreateActor(kCreationValue, type_, category_, level_, position_, 0);
}

bool CSpawnAction::Execute() {
    ClearCommands();
    CDungeonMap* map = GetActorWorld().GetMap();
    // A type or category outside the tables makes nothing.
    if (map == nullptr || type_ < 0 || type_ >= kTypeCount || category_ < 0 || category_ >= kCategoryCount) {
        return false;
    }
    IGameObj* made = Create(*map);
    spawned_ = made != nullptr && made->GetObjType() == static_cast<int>(eGameObjType::Actor)
                   ? static_cast<CActor*>(made)
                   : nullptr;
    if (spawned_ == nullptr) {
        return false;
    }
    if (keepTactics_) {
        spawned_->GetStatus().stateFlags |= ActorKeepTactics;
        spawned_->GetStatus().tactics = kSummonedTactics;
    }
    // False here means only that nothing is presented: the actor exists, is not hidden and is
    // returned by GetSpawned.
    if (!IsSeen(*spawned_)) {
        return false;
    }
    spawned_->SetVisible(false);
    PushTargetEffect(Commands(), spawned_, 0, true);
    Append(new CCmdCallFunction(RunnableFunctoin<IGameObj*>::Create(&Show, spawned_), kAppearTime));
    return true;
}
