/*
 * Answers the Dungeon script functions from the live visit: run queries and flag changes go to the
 * dungeon, game speed, fade and scene change to the game services, and item questions to the item
 * managers or the carried party's snapshots. The run and item classes keep no copy of that state,
 * so an answer reflects the moment of the call.
 */
#include "dungeon/run/VisitScriptWorld.h"

#include "actor/Actor.h"
#include "dungeon/Dungeon.h"
#include "dungeon/GameServices.h"
#include "dungeon/run/PartyCarry.h"
#include "item/carry/Inventory.h"
#include "item/carry/StorageItemManager.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "talos/SceneController/SceneController.h"

DungeonStatistics& VisitScriptRun::GetRecord() {
    return dungeon_.GetRecord();
}

std::uint32_t VisitScriptRun::GetGameFlags() const {
    return dungeon_.GetGameFlags();
}

void VisitScriptRun::SetGameFlags(std::uint32_t bits) {
    dungeon_.RequestGameFlags(bits);
}

void VisitScriptRun::ClearGameFlags(std::uint32_t bits) {
    dungeon_.ClearGameFlags(bits);
}

float VisitScriptRun::GetGameSpeed() const {
    return game_.GetSettings().gameSpeed;
}

const RouteDesc* VisitScriptRun::FindRoute(int dungeonIndex) const {
    return dungeon_.GetRoutes().Find(dungeonIndex);
}

int VisitScriptRun::GetEradicatedActorType() const {
    return dungeon_.GetRecord().eradicated_type;
}

void VisitScriptRun::PlayPandaemonium() {
    dungeon_.GetPresentations()->GetAlarm().Play(CPandaemonium::kMonsterHouse);
}

void VisitScriptRun::PlayDungeonEffect(int effect, int variant) {
    // The scripts number the effects from 1; the record keeps the effect's index + 1, which is the
    // script's number for an effect that exists and 0 for any other.
    CDungeonEffect& playing = dungeon_.GetPresentations()->GetDungeonEffect();
    // The variant is set only once Play has accepted the effect, so a refused number leaves it
    // untouched.
    if (playing.Play(effect - 1)) {
        playing.SetVariant(variant);
    }
}

void VisitScriptRun::StopDungeonEffect() {
    dungeon_.GetPresentations()->GetDungeonEffect().Stop();
}

void VisitScriptRun::GotoDungeon(int dungeonIndex) {
    game_.GetFade().Start(ScreenFade::kCovered, 0, 0, 0, 0);
    // Stored before the scene change, because a new dungeon scene visits the dungeon in the
    // progress record. The cast keeps 16 bits: 12 stays 12, −1 becomes 65535.
    game_.GetProgress().head.dungeon_index = static_cast<std::uint16_t>(dungeonIndex);
    game_.GetSceneController()->ChangeScene(VisitRun::kDungeonScene);
}

IItemImpl* VisitScriptItems::MakeItem(int category, int kind) {
    return GetDungeonItemManager()->CreateItem(category, kind);
}

bool VisitScriptItems::BagHolds(const IGameObj& player, int category, int kind, bool inContainers) const {
    // The type test must come first: static_cast checks nothing at run time, and && skips it for
    // an object that is no actor.
    return player.GetObjType() == static_cast<int>(eGameObjType::Actor) &&
           static_cast<const CActor&>(player).Inventory().HasItem(category, kind, inContainers, -1);
}

bool VisitScriptItems::SnapshotHolds(int category, int kind, bool inContainers) const {
    const std::vector<MemberSnapshot>& snapshots = GetPartyCarry().GetSnapshots();
    // front() is undefined on an empty vector, so without snapshots the answer is false before it
    // is reached.
    return !snapshots.empty() && ListHoldsItem(snapshots.front().items, category, kind, inContainers);
}

bool VisitScriptItems::StorageHolds(int category, int kind, bool inContainers) const {
    return GetStorageItemManager()->HasItem(category, kind, inContainers);
}

void VisitScriptItems::AddToStorage(int category, int kind) {
    GetStorageItemManager()->AddNewItem(category, kind);
}
